// The terrain on small fixture maps: tiles and their bodies, the objects of the
// catalogue, obstacle merging, crows, boss slots and the revive clearing.
#include <gtest/gtest.h>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <map>
#include <new>
#include <string>
#include <vector>

#include "SceneLogic/DeathBox.h"
#include "SceneLogic/PhysicsScene.h"
#include "SceneLogic/StageModeAI.h"
#include "SceneLogic/TerrainInfinity.h"
#include "SceneLogic/TerrainStage.h"
#include "SceneLogic/TileBase.h"
#include "UserEvent.h"
#include "WorldTestFixture.h"
#include "data/ColumnWord.h"
#include "data/GlobalData.h"
#include "foundation/ParamEvent.h"
#include "platform/DrawNode.h"
#include "platform/EventDispatcher.h"
#include "units/tagPARABOLA_NODE.h"
#include "objects/Crow.h"
#include "objects/NpcBase.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/Scene.h"

namespace
{
// The file index of an NPC type (the inverse of StageConfigData::aNpcTypes).
int fileIndex(int type)
{
    // A linear search that returns the first match, so an NPC type listed twice would resolve to
    // its lower index.
    for (int i = 0; i < StageConfigData::s_numOfTypes; ++i)
    {
        if (StageConfigData::aNpcTypes[i] == type)
            return i;
    }
    // object() adds this to 2000 as unsigned, so an unlisted type would wrap to code 1999. Types
    // without a table entry of their own need a literal code, as the versus test writes for 8 and
    // 12.
    return -1;
}

// File value of an object of NPC type `type` (or a boss slot 2048).
unsigned object(int type, unsigned y, int offset = 0)
{
    return ColumnWord::make(2000 + unsigned(fileIndex(type)), y, offset);
}

// Kind 0 is a gap and gives the plain word 0, without going through ColumnWord; kinds 1 to 3 are
// ground of rising height.
unsigned ground(int kind)
{
    static const unsigned kY[4] = {0, 60, 145, 230};
    return kind ? ColumnWord::make(1, kY[kind], 0) : 0;
}

// Surface height in px of a ground kind. It must stay equal to the heights that ground() writes,
// or the resting check compares against the wrong level.
float top(int kind)
{
    static const float kTop[4] = {0, 60, 145, 230};
    return kTop[kind];
}

// A dynamic 40 x 40 px probe that falls onto the terrain. The caller retains it and calls
// initPhysicsBody() itself, since create() gives it no body.
class DropBox : public SceneObjectBase
{
public:
    static DropBox* create()
    {
        DropBox* box = new (std::nothrow) DropBox();
        if (box && box->init())
        {
            // From here the pool holds the only reference, so a caller that keeps the box past an
            // engine step must retain it.
            box->autorelease();
            return box;
        }
        delete box;
        return nullptr;
    }
    void initPhysicsBody(b2World* world) override
    {
        SceneObjectBase::initPhysicsBody(world);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        // Without this the box could tip on landing, and its lowest point would no longer be 20 px
        // below its centre, which the resting check subtracts.
        def.fixedRotation = true;
        createBody(def, [](b2Body* body) { addBoxFixture(body, pf::Size(40, 40), pf::Vec2(), 0.0f, UNIT_FILTER); });
    }
};
}  // namespace

// Holds one terrain and one physics world per test. Tests drive both by hand through frame(), so
// nothing moves unless a test asks for it.
class TerrainTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        pf::FileSystem::getInstance()->createDirectory(m_dir + "Xmls");
        pf::FileSystem::getInstance()->setAssetRoot(m_dir);
        // Matches the file name 1_stage.xml that stage() writes.
        GlobalData::getInstance()->setStageLevel(1);
        runScene();
    }
    void TearDown() override
    {
        // Gives back the reference taken after create(). The pointer is null in a test that keeps
        // its terrain in a local variable.
        if (m_terrain)
            m_terrain->release();
        m_terrain = nullptr;
        delete m_physics;
        WorldTest::TearDown();
    }
    // Writes stage 1 with these columns (x -> file values) and builds its terrain.
    void stage(int width, const std::map<int, std::vector<unsigned>>& columns)
    {
        // A row holds a fixed 0 first, then the column's values. {ground, object} becomes
        // "0,ground,object,", so the object has index 2 in the loaded column, which the revive
        // test relies on.
        std::string rows;
        for (const auto& column : columns)
        {
            std::string data;
            for (unsigned value : column.second)
                data += std::to_string(value) + ",";
            rows += "<g x=\"" + std::to_string(column.first) + "\" d=\"0," + data + "\"/>";
        }
        const std::string xml = "<r><stage width=\"" + std::to_string(width) +
                                "\" normalSpeed=\"530\" gravity=\"-3884.76\" jumpHeight1=\"248\" jumpHeight2=\"173\">"
                                "<grids>" + rows + "</grids></stage></r>";
        // The file has to exist before the terrain that loads it is set up.
        pf::FileSystem::getInstance()->writeStringToFile(xml, m_dir + "Xmls/1_stage.xml");
        m_physics = new PhysicsScene();
        m_terrain = TerrainStage::create();
        // A fatal assertion needs a void function and leaves just stage(), not the test that
        // called it.
        ASSERT_NE(m_terrain, nullptr);
        // Keeps the terrain alive once the autorelease pool is emptied by the engine step in
        // frame().
        m_terrain->retain();
        m_terrain->initPhysicsBody(m_physics->getWorld());
        m_scene->addChild(m_terrain);
    }
    // Returns the first match in list order, or null. It identifies an object fully just where a
    // map holds one of that type.
    NpcBase* npcOfType(int type) const
    {
        for (NpcBase* npc : m_terrain->getNpcs())
        {
            if (npc->getType() == type)
                return npc;
        }
        return nullptr;
    }
    // One frame at a given distance. Physics moves first so that the terrain's update sees the new
    // body positions; the engine step passes no time and comes last, so an object removed in the
    // update must not be used afterwards.
    void frame(float distance)
    {
        GlobalData::getInstance()->setDistance(distance);
        m_physics->advance(1.0f / 30.0f);
        m_terrain->update(1.0f / 30.0f);
        pf::Engine::getInstance()->step(0.0f);  // what was dropped is freed
    }

    // Owned by the test through a plain pointer and deleted in TearDown().
    PhysicsScene* m_physics = nullptr;
    TerrainStage* m_terrain = nullptr;
};

TEST_F(TerrainTest, TheFirstFrameBuildsTheBandAndTileKindsFollowTheNeighbours)
{
    // Heights by column: 145 at 0 and 256, a gap at 512, 230 at 768, a gap at 1024, 60 at 1280 and
    // 1536, then 145 from 1792 on.
    std::map<int, std::vector<unsigned>> columns;
    for (int x = 0; x < 4096; x += 256)
        columns[x] = {ground(2)};
    columns[512] = {ground(0)};
    columns[768] = {ground(3)};  // alone between two gaps
    columns[1024] = {ground(0)};
    columns[1280] = {ground(1)};
    columns[1536] = {ground(1)};
    stage(4096, columns);
    frame(0);
    EXPECT_EQ(m_terrain->getShownColumns().begin()->first, 0);
    // At distance 0 the band ends at 12 * 256 = 3072, so columns 3328 to 3840 are not built yet.
    EXPECT_EQ(m_terrain->getShownColumns().rbegin()->first, 3072);
    EXPECT_EQ(m_terrain->getLastShownX(), 3072);
    std::map<int, const TileBase*> tiles;
    for (const TileBase* tile : m_terrain->getTiles())
        tiles[int(tile->getPositionX())] = tile;
    EXPECT_EQ(tiles.count(512), 0u);
    EXPECT_EQ(tiles.at(768)->getFacing(), -1.0f) << "a left end";
    // A tile's y is its ground height less 230: 230 gives 0, 60 gives -170, and 145 gives -85.
    EXPECT_EQ(tiles.at(768)->getPositionY(), 0.0f);
    EXPECT_EQ(tiles.at(1280)->getPositionY(), -170.0f);
    // A change of height ends a stretch just as a gap does: 1536 at height 60 meets 1792 at 145,
    // so one is a right end and the other a left end. 2048 has equal neighbours and is a middle
    // tile.
    EXPECT_EQ(tiles.at(1536)->getImageName(), "Images/ground2.png") << "a right end";
    EXPECT_EQ(tiles.at(1792)->getFacing(), -1.0f);
    EXPECT_EQ(tiles.at(2048)->getImageName(), "Images/ground1.png");
    EXPECT_EQ(tiles.at(2048)->getPositionY(), -85.0f);
    EXPECT_EQ(tiles.at(2048)->getBodyTag(), 0x100);
    GlobalData::getInstance()->setPlayerPosY(400);
    frame(10);
    EXPECT_EQ(m_terrain->getPosition(), pf::Vec2(-10, -100));
    // The box moves against the terrain's scroll: 10 in terrain space cancels the -10 of the
    // terrain, so it stays in place on screen.
    EXPECT_EQ(m_terrain->getDeathBox()->getPosition(), pf::Vec2(10, 0));
}

TEST_F(TerrainTest, ADroppedBoxRestsOnEachGroundHeight)
{
    std::map<int, std::vector<unsigned>> columns;
    // x / 1024 gives kind 1 up to 768, kind 2 from 1024 and kind 3 from 2048, four columns each.
    for (int x = 0; x < 3072; x += 256)
        columns[x] = {ground(1 + (x / 1024))};
    stage(3072, columns);
    frame(0);
    const int kinds[] = {1, 2, 3};
    std::vector<DropBox*> boxes;
    for (int kind : kinds)
    {
        DropBox* box = DropBox::create();
        box->retain();
        box->initPhysicsBody(m_physics->getWorld());
        // Drops at x 512, 1536 and 2560, well inside the three stretches. From y 400 the lower
        // edge starts at 380, above the highest ground at 230.
        box->locateTo(float((kind - 1) * 1024 + 512), 400.0f);
        boxes.push_back(box);
    }
    // Two seconds of physics without a terrain update, so the node positions are stale until
    // synchPos() below copies them from the bodies.
    for (int i = 0; i < 60; ++i)
        m_physics->advance(1.0f / 30.0f);
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        boxes[i]->synchPos(boxes[i]->getPhysicsBody());
        EXPECT_NEAR(boxes[i]->getPositionY() - 20.0f, top(kinds[i]), 1.0f) << kinds[i];
        boxes[i]->release();
    }
}

// Every catalogue object a map or an event places: body kind, size, offset, tag, lift.
TEST_F(TerrainTest, EachCatalogueTypeGetsItsBodyAndLift)
{
    // Sizes and offsets are in px. The offset is from node to body; the lift is what the terrain
    // adds to the y given in the map.
    struct Case
    {
        int type;
        b2BodyType kind;
        float width;
        float height;
        pf::Vec2 offset;
        float lift;
    };
    const Case cases[] = {
        {3, b2_kinematicBody, 54, 54, {0, 0}, 29},   {5, b2_staticBody, 106, 172, {5, 9}, 70},
        {6, b2_kinematicBody, 136, 88, {0, 3}, 42},  {7, b2_kinematicBody, 54, 54, {0, 0}, 0},
        {9, b2_kinematicBody, 54, 54, {0, 0}, 0},    {10, b2_kinematicBody, 54, 54, {0, 0}, 0},
        {11, b2_kinematicBody, 54, 54, {0, 0}, 0},   {13, b2_kinematicBody, 90, 50, {0, 0}, 0},
        {15, b2_staticBody, 84, 84, {3, 9}, 34},     {16, b2_dynamicBody, 110, 90, {-6, 20}, 26},
        {17, b2_kinematicBody, 54, 54, {0, 0}, 0},   {19, b2_kinematicBody, 100, 80, {0, 0}, 0},
        {20, b2_kinematicBody, 100, 80, {0, 0}, 0},  {21, b2_kinematicBody, 100, 100, {0, 0}, 0},
        {14, b2_dynamicBody, 64, 55, {0, 0}, 0},     {22, b2_kinematicBody, 54, 54, {0, 0}, 0},
        {24, b2_kinematicBody, 54, 54, {0, 0}, 0},   {25, b2_kinematicBody, 54, 54, {0, 0}, 0},
        {26, b2_kinematicBody, 54, 54, {0, 0}, 0},
    };
    GlobalData::getInstance()->setUnlockedItemNames({"gourd", "peach"});
    std::map<int, std::vector<unsigned>> columns;
    int x = 0;
    std::map<int, int> columnOf;
    for (const Case& c : cases)
    {
        // Types 14 and 22 upwards come through addNpc() below. They get no entry in columnOf,
        // which skips the position and lift checks for them.
        if (c.type == 14 || c.type >= 22)
            continue;
        columns[x] = {ground(2), object(c.type, 300)};
        columnOf[c.type] = x;
        x += 256;
    }
    stage(x + 1024, columns);
    frame(0);
    // The fourteenth map object, type 21, stands at 13 * 256 = 3328, past the 3072 reached at
    // distance 0, so a second frame further on is needed.
    frame(600);
    m_terrain->addNpc(14, 100, 300);
    m_terrain->addNpc(22, 200, 300);
    m_terrain->addNpc(24, 300, 300);
    m_terrain->addNpc(25, 400, 300);
    m_terrain->addNpc(26, 500, 300);
    m_terrain->addNpc(23, 600, 300);  // names no object
    for (const Case& c : cases)
    {
        NpcBase* npc = npcOfType(c.type);
        ASSERT_NE(npc, nullptr) << c.type;
        // The low byte holds the type: type 21 is 0x15, which gives 0x515.
        EXPECT_EQ(npc->getBodyTag(), 0x500 | c.type) << c.type;
        b2Body* body = npc->getPhysicsBody();
        ASSERT_NE(body, nullptr) << c.type;
        EXPECT_EQ(body->GetType(), c.kind) << c.type;
        const auto* box = static_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
        // Vertices run counter-clockwise from the lower left, so 0 to 1 is the width and 1 to 2
        // the height. Bodies are in metres at 32 px each: 106 px is 3.3125 m.
        EXPECT_NEAR((box->m_vertices[1].x - box->m_vertices[0].x) * 32.0f, c.width, 0.01f) << c.type;
        EXPECT_NEAR((box->m_vertices[2].y - box->m_vertices[1].y) * 32.0f, c.height, 0.01f) << c.type;
        EXPECT_EQ(npc->getBodyOffset(), c.offset) << c.type;
        // Dynamic ones have fallen a frame since, and the snail crawls from its creation.
        if (c.kind != b2_dynamicBody && c.type != NpcDefine::NPC_TYPE_SNAIL)
        {
            EXPECT_NEAR(body->GetPosition().x * 32.0f - npc->getPositionX(), c.offset.x, 0.01f) << c.type;
            EXPECT_NEAR(body->GetPosition().y * 32.0f - npc->getPositionY(), c.offset.y, 0.01f) << c.type;
        }
        if (columnOf.count(c.type))
        {
            EXPECT_EQ(npc->getPositionX(), float(columnOf[c.type])) << c.type;
            // For example type 5 is written at 300 with a lift of 70 and must stand at 370.
            EXPECT_EQ(npc->getPositionY(), 300.0f + c.lift) << c.type;
        }
    }
    // 14 from the map and 5 added make 19, which also shows that type 23 added nothing.
    EXPECT_EQ(m_terrain->getNpcs().size(), std::size(cases));
}

TEST_F(TerrainTest, VersusAndLockedItemsPlaceNoPickups)
{
    GlobalData::getInstance()->setGameMode(GlobalData::GAME_MODE_VERSUS);
    std::map<int, std::vector<unsigned>> columns;
    const int types[] = {8, 10, 12, 17, 19, 20, 7, 9, 11};
    int x = 0;
    for (int type : types)
    {
        // 8 and 12 share file codes with 17 and 10.
        const unsigned value = type == 8 ? ColumnWord::make(2000, 300, 0)
                                         : (type == 12 ? ColumnWord::make(2004, 300, 0) : object(type, 300));
        columns[x] = {ground(2), value};
        x += 256;
    }
    // The nine objects end at x 2048, inside the first band, so an absent one was refused rather
    // than out of range.
    stage(x + 1024, columns);
    frame(0);
    ASSERT_EQ(m_terrain->getNpcs().size(), 1u) << "only the leaf";
    EXPECT_EQ(m_terrain->getNpcs()[0]->getType(), 11);
}

TEST_F(TerrainTest, NeighbouringStumpsShareOneBodyAndAreRegroupedWhenOneGoes)
{
    // The offset is added to the column's x, so the stumps stand at 181, 331 and 712.
    stage(2048, {{0, {ground(2)}},
                 {256, {ground(2), object(5, 145, -75), object(5, 145, 75)}},
                 {512, {ground(2), object(5, 145, 200)}},
                 {768, {ground(2)}}});
    frame(0);
    ASSERT_EQ(m_terrain->getNpcs().size(), 3u);
    NpcBase* first = m_terrain->getNpcs()[0];
    NpcBase* second = m_terrain->getNpcs()[1];
    NpcBase* far = m_terrain->getNpcs()[2];
    EXPECT_GT(first->getGroupId(), 0);
    EXPECT_EQ(first->getGroupId(), second->getGroupId());
    EXPECT_EQ(first->getGroupMembers(), 2);
    ASSERT_NE(first->getPhysicsBody(), nullptr);
    // The first member carries the body for the whole group; the others have none while they share
    // it.
    EXPECT_EQ(second->getPhysicsBody(), nullptr);
    const auto* box = static_cast<const b2PolygonShape*>(first->getPhysicsBody()->GetFixtureList()->GetShape());
    // Two stumps 106 px wide with centres 150 px apart span 106 + 150 = 256 px, the gap between
    // them included.
    EXPECT_NEAR((box->m_vertices[1].x - box->m_vertices[0].x) * 32.0f, 256.0f, 0.01f);
    EXPECT_NE(far->getGroupId(), first->getGroupId());
    EXPECT_NE(far->getPhysicsBody(), nullptr);

    // Removal happens in the next frame, which also frees the stump, so first must not be touched
    // after it.
    first->invalidate();
    frame(0);
    ASSERT_EQ(m_terrain->getNpcs().size(), 2u);
    EXPECT_EQ(second->getGroupMembers(), 1);
    ASSERT_NE(second->getPhysicsBody(), nullptr);
    // One body per tile, one for each remaining stump and one more. A shared body left behind
    // after regrouping would make the count too high.
    EXPECT_EQ(m_physics->getWorld()->GetBodyCount(), int(m_terrain->getTiles().size()) + 1 + 2);
}

TEST_F(TerrainTest, ACrowIsSingleWithoutAnotherCrowClose)
{
    // With the offsets the crows are at 1024, 1324, 2816 and 3416. The last column, 3328, is past
    // the band at distance 0, so its crow is not looked up below.
    stage(4096, {{0, {ground(2)}},
                 {1024, {ground(2), object(13, 400)}},
                 {1280, {ground(2), object(13, 500, 44)}},
                 {2816, {ground(2), object(13, 400, 0)}},
                 {3328, {ground(2), object(13, 400, 88)}}});
    frame(0);
    std::map<int, bool> single;
    for (NpcBase* npc : m_terrain->getNpcs())
        single[int(npc->getPositionX())] = static_cast<Crow*>(npc)->isSingle();
    EXPECT_FALSE(single.at(1024)) << "300 px away, 100 px higher";
    EXPECT_FALSE(single.at(1324));
    EXPECT_TRUE(single.at(2816)) << "600 px away";
}

TEST_F(TerrainTest, AReviveClearsBlockersAheadAndKeepsThemClearInTheMap)
{
    std::map<int, std::vector<unsigned>> columns;
    for (int x = 0; x < 8192; x += 256)
        columns[x] = {ground(2)};
    columns[1024] = {ground(2), object(5, 145), object(11, 300)};
    columns[1536] = {ground(2), object(6, 145)};
    columns[2560] = {ground(2), object(16, 145)};
    columns[4608] = {ground(2), object(15, 145)};
    stage(8192, columns);
    frame(0);
    frame(1300);
    m_terrain->addNpc(24, 5000, 300);
    // Five objects from the map and the one just added. The count proves that the rock at 4608 is
    // already built before the revive.
    ASSERT_EQ(m_terrain->getNpcs().size(), 6u);
    GlobalData::getInstance()->setDistance(3000);
    // Saves the current distance, so 3000 has to be set before this call and the revive distance
    // of 800 after it.
    GlobalData::saveDiedPosX();
    GlobalData::getInstance()->setDistance(800);
    // end = max(800 + 512 + 768, 3000) = 3000.
    m_terrain->reborn();
    std::vector<int> left;
    for (NpcBase* npc : m_terrain->getNpcs())
        left.push_back(npc->getType());
    // The leaf at 1024 lies in the cleared range but does not block, so it stays. Type 24, added
    // at 5000, is expected to go as well.
    EXPECT_EQ(left, (std::vector<int>{11, 15})) << "the leaf and the rock past 3256 stay";
    const auto* map = m_terrain->getPlanner()->getColInfo();
    // The cell itself must be emptied, not just the live object removed, or the map would still
    // hold the blocker for a later build of that column.
    EXPECT_EQ(map->at(1536)[2], 0u);
    EXPECT_EQ(map->at(2560)[2], 0u);
    EXPECT_NE(map->at(4608)[2], 0u);
}

TEST_F(TerrainTest, AStageWithoutDataShowsNothingAndSetsNoPhysics)
{
    // Differs from the 530 that stage() writes, so a speed set by the terrain would show.
    GlobalData::normalSpeed = 600;
    m_physics = new PhysicsScene();
    m_terrain = TerrainStage::create();
    m_terrain->retain();
    m_terrain->initPhysicsBody(m_physics->getWorld());
    frame(0);
    EXPECT_TRUE(m_terrain->getTiles().empty());
    EXPECT_EQ(m_terrain->getStagePlanner()->getColInfo(), nullptr);
    EXPECT_FLOAT_EQ(GlobalData::normalSpeed, 600.0f);
    EXPECT_EQ(m_terrain->getDeathBox()->getPositionX(), 0.0f);
}

TEST_F(TerrainTest, ABossSlotBeforeTheMarkBuildsNothingAndIsNotTriedAgain)
{
    // Set before the terrain is created, which already has its first boss mark when it is asked
    // below.
    GlobalData::getInstance()->setGameMode(GlobalData::GAME_MODE_INFINITY);
    m_physics = new PhysicsScene();
    TerrainInfinity* terrain = TerrainInfinity::create();
    terrain->retain();
    const int mark = terrain->getNextBossX();
    // The first mark lies 60 to 90 s ahead at 530 px/s, that is from 31800 to 47700 px.
    EXPECT_GE(mark, 60 * 530);
    EXPECT_LE(mark, 90 * 530);
    // 4048 is 2000 plus boss slot 2048. One px short of the mark still gives nothing.
    EXPECT_EQ(terrain->createByType(4048, mark - 1), nullptr);
    NpcBase* boss = terrain->createByType(4048, mark);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getType(), 21);
    // Building the boss moves the mark at least 31800 px on, so the next slot, 100 px later, is
    // refused.
    EXPECT_GE(terrain->getNextBossX(), mark + 60 * 530);
    EXPECT_EQ(terrain->createByType(4049, mark + 100), nullptr);
    terrain->release();
}

TEST_F(TerrainTest, TheTutorialPathShowsWithArcsAndHidesWithout)
{
    stage(2048, {{0, {ground(2)}}});
    frame(0);
    tagPARABOLA_NODE first(100, 145, 479, 145);
    tagPARABOLA_NODE second(479, 145, 879, 230);
    // The event carries addresses of these locals. They live to the end of the test, beyond the
    // dispatch, while the trail goes on in later frames.
    std::vector<tagPARABOLA_NODE*> arcs = {&first, &second};
    float motion[2] = {530.0f, -3884.76f};
    pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
    ParamEvent show(UserEvent::GUIDE_DRAW_SHOW, &arcs, motion);
    dispatcher->dispatchEvent(&show);
    EXPECT_TRUE(m_terrain->isGuideShown());
    // White dots every 10 px of both arcs, and the green trail's first dot.
    const size_t dots = m_terrain->getGuideDrawNode()->getShapes().size();
    // The arcs are 379 and 400 px wide: 38 + 41 white dots and 1 green one make 80.
    EXPECT_EQ(dots, size_t(379 / 10 + 1) + size_t(400 / 10 + 1) + 1);
    frame(0);
    EXPECT_GT(m_terrain->getGuideDrawNode()->getShapes().size(), dots) << "the green trail runs";

    std::vector<tagPARABOLA_NODE*> one = {&first};
    ParamEvent single(UserEvent::GUIDE_DRAW_SHOW, &one, motion);
    dispatcher->dispatchEvent(&single);
    // A new show event replaces the old drawing instead of adding to it: 38 + 1 = 39 shapes.
    EXPECT_EQ(m_terrain->getGuideDrawNode()->getShapes().size(), size_t(379 / 10 + 1) + 1) << "one arc only";

    // The dormant check drawing: yellow dots every 16 px.
    pf::EventCustom check("");
    check.setUserData(&arcs);
    m_terrain->debugDraw(&check);
    // Nothing is expected of these two calls but that they return, the second one without an
    // event.
    m_terrain->debugDraw(nullptr);

    // The same event without arcs is the signal to hide, and it must also empty the drawing.
    dispatcher->dispatchCustomEvent(UserEvent::GUIDE_DRAW_SHOW);
    EXPECT_FALSE(m_terrain->isGuideShown());
    EXPECT_TRUE(m_terrain->getGuideDrawNode()->getShapes().empty());
}
