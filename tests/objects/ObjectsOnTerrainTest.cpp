// Every track object the terrain places from a column word (or adds for an
// event), touched the way the contact rules touch it: its state written to 1
// through the node's user data.
#include "objects/ObjectTest.h"

#include "SceneLogic/PhysicsScene.h"
#include "SceneLogic/StageModeAI.h"
#include "SceneLogic/TerrainStage.h"
#include "UserEvent.h"
#include "data/ColumnWord.h"
#include "data/GlobalData.h"
#include "data/StageConfigData.h"
#include "objects/NpcBase.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/Scene.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Makes the word under which a stage file stores an object: 2000 plus the place of its type in
// aNpcTypes, not the type itself. The type has to be in that table, as the search would otherwise
// give the index just past its end.
unsigned fileWord(int type, unsigned y, int offset = 0)
{
    const int* begin = StageConfigData::aNpcTypes;
    const int* end = begin + StageConfigData::s_numOfTypes;
    const int index = int(std::find(begin, end, type) - begin);
    return ColumnWord::make(2000 + unsigned(index), y, offset);
}

const unsigned kGround = ColumnWord::make(1, 60, 0);

class ObjectsOnTerrainTest : public ObjectTest
{
protected:
    void SetUp() override
    {
        // The base goes first, because it creates the folder m_dir that the lines below fill.
        ObjectTest::SetUp();
        // The course comes from a fixture stage file beside the game's picture list.
        pf::FileSystem* files = pf::FileSystem::getInstance();
        files->createDirectory(m_dir + "Xmls");
        std::ifstream manifest(std::string(ZORVANE_RESOURCES) + "/image_manifest.txt");
        std::stringstream text;
        text << manifest.rdbuf();
        files->writeStringToFile(text.str(), m_dir + "image_manifest.txt");
        // From here on assets are looked up in the temporary folder, so the stage file that
        // stage() writes there is the one that gets loaded. The picture list had to be copied for
        // the same reason.
        files->setAssetRoot(m_dir);
        GlobalData::getInstance()->setGameMode(GlobalData::GAME_MODE_STAGE);
        GlobalData::getInstance()->setStageLevel(1);
        GlobalData::getInstance()->setUnlockedItemNames({"gourd", "peach"});
    }
    void TearDown() override
    {
        // The held objects and the terrain have bodies in the test's physics world, so they are
        // released before the base destroys it.
        for (NpcBase* npc : m_held) {
            npc->release();
        }
        m_held.clear();
        // The terrain is null when a test ended before stage() had created it.
        if (m_terrain != nullptr) {
            m_terrain->removeFromParent();
            m_terrain->release();
            m_terrain = nullptr;
        }
        ObjectTest::TearDown();
    }

    // Stage 1 of these columns (x -> file words after the ground), then its terrain.
    void stage(int width, const std::map<int, std::vector<unsigned>>& columns)
    {
        std::string rows;
        // One column is written every 256 px, and only keys on that grid are looked up: an entry
        // at 300 would be left out without notice. A column with one object has the data 0, the
        // ground word, then the object's word.
        for (int x = 0; x < width; x += 256) {
            std::string data = "0," + std::to_string(kGround) + ",";
            auto found = columns.find(x);
            if (found != columns.end()) {
                for (unsigned value : found->second) {
                    data += std::to_string(value) + ",";
                }
            }
            rows += "<g x=\"" + std::to_string(x) + "\" d=\"" + data + "\"/>";
        }
        const std::string xml = "<r><stage width=\"" + std::to_string(width) +
                                "\" normalSpeed=\"530\" gravity=\"-3884.76\" jumpHeight1=\"248\" "
                                "jumpHeight2=\"173\"><grids>" +
                                rows + "</grids></stage></r>";
        // The 1 in the file name matches the stage level set in SetUp(). The file has to exist
        // before the terrain is created.
        pf::FileSystem::getInstance()->writeStringToFile(xml, m_dir + "Xmls/1_stage.xml");
        m_terrain = TerrainStage::create();
        ASSERT_NE(m_terrain, nullptr);
        // This reference is given back in TearDown(), after the terrain has left the scene.
        m_terrain->retain();
        m_terrain->initPhysicsBody(m_physics->getWorld());
        m_scene->addChild(m_terrain);
    }

    void frames(int count)
    {
        // The terrain's update is the owner step, so it runs after the physics step and before the
        // body positions are copied to the nodes.
        worldFrames(count, [this](float dt) { m_terrain->update(dt); });
    }

    // The object of `type`, held by the test so that it can be read after the
    // terrain dropped it.
    NpcBase* hold(int type)
    {
        // Takes the first object of the type, which is enough where a type occurs once. A null
        // result means that the terrain has not built one.
        for (NpcBase* npc : m_terrain->getNpcs()) {
            if (npc->getType() == type) {
                npc->retain();
                m_held.push_back(npc);
                return npc;
            }
        }
        return nullptr;
    }
    bool listed(NpcBase* npc) const
    {
        const auto& npcs = m_terrain->getNpcs();
        // Compares pointers only, so it also works for an object that the terrain has dropped.
        return std::find(npcs.begin(), npcs.end(), npc) != npcs.end();
    }

    TerrainStage* m_terrain = nullptr;
    std::vector<NpcBase*> m_held;
};

enum OUTCOME_ENUM
{
    COLLECTED,   // default collect: gone after about 0.6 s
    THROWN,      // rises bodiless, then a thrown item of its type is asked for
    SOLID,       // stays in state 1 with its body
    IGNORED,     // a creature: keeps going in state 1
    FINISHED,    // a rival missile: gone at the next update
    FLYING_ON,   // the knife: keeps flying in state 1
    FADED,       // the peel: fades in 0.3 s
};

struct tagTOUCH_CASE
{
    int type;
    OUTCOME_ENUM outcome;
};

TEST_F(ObjectsOnTerrainTest, EachTypeDoesWhatItsTouchMeans)
{
    const tagTOUCH_CASE cases[] = {
        {3, COLLECTED},  {10, COLLECTED}, {17, COLLECTED}, {19, COLLECTED}, {20, COLLECTED}, {21, COLLECTED},
        {7, THROWN},     {9, THROWN},     {11, THROWN},    {5, SOLID},      {15, SOLID},     {6, IGNORED},
        {13, IGNORED},   {16, IGNORED},   {24, FINISHED},  {25, FINISHED},  {26, FINISHED},  {22, FLYING_ON},
        {14, FADED},
    };
    recordPointAndInt(UserEvent::COLLECTABLEITEM_2_EFFECT);
    std::map<int, std::vector<unsigned>> columns;
    int x = 256;
    for (const tagTOUCH_CASE& c : cases) {
        // These types are not laid in columns but added by addNpc() further down, the way events
        // add them. The other 14 get a column each, from x = 256 to 14 * 256 = 3584.
        if (c.type != 14 && c.type < 22) {
            columns[x] = {fileWord(c.type, 60)};
            x += 256;
        }
    }
    // The width leaves 2048 px after the last object column: x has reached 3840 here, so the stage
    // is 5888 wide.
    stage(x + 2048, columns);
    // The terrain is built up to 400 + 1280 + 2048 = 3728, which takes in the last object column
    // at 3584, so one frame is enough to create them all.
    GlobalData::getInstance()->setDistance(400.0f); // builds up to 400 + 1280 + 2048
    frames(1);
    m_terrain->addNpc(14, 300, 400);
    m_terrain->addNpc(22, 500, 300);
    m_terrain->addNpc(24, 700, 300);
    m_terrain->addNpc(25, 900, 300);
    m_terrain->addNpc(26, 1100, 300);

    // Each object is held before any frame follows its touch, since the terrain drops those that
    // end and their state is still read later.
    std::map<int, NpcBase*> objects;
    for (const tagTOUCH_CASE& c : cases) {
        NpcBase* npc = hold(c.type);
        ASSERT_NE(npc, nullptr) << c.type;
        objects[c.type] = npc;
        *static_cast<int*>(npc->getUserData()) = 1;
    }
    // The first update after the touch already removes a rival missile. A thrown item has lost its
    // body and is in state 2, but still rises.
    frames(1);
    for (const tagTOUCH_CASE& c : cases) {
        NpcBase* npc = objects[c.type];
        if (c.outcome == FINISHED) {
            EXPECT_FALSE(listed(npc)) << c.type << " is gone at the next update";
        } else if (c.outcome == THROWN) {
            EXPECT_EQ(npc->getPhysicsBody(), nullptr) << c.type;
            EXPECT_EQ(npc->getState(), 2) << c.type;
        }
    }
    // Eleven frames have passed since the touch, or 0.37 s, just beyond the peel's fade of 0.3 s.
    frames(10); // 0.37 s
    for (const tagTOUCH_CASE& c : cases) {
        if (c.outcome == FADED) {
            EXPECT_FALSE(listed(objects[c.type])) << c.type;
        }
    }
    // With 19 frames, or 0.63 s, the default collect of about 0.6 s is over as well, and so is the
    // rise of the thrown items.
    frames(8); // 0.63 s
    std::vector<int> thrown;
    for (const auto& sent : pointsOf(UserEvent::COLLECTABLEITEM_2_EFFECT)) {
        // Only the second parameter, the item's type, is compared. The list is sorted because the
        // order of the events does not matter.
        thrown.push_back(sent.second);
    }
    std::sort(thrown.begin(), thrown.end());
    EXPECT_EQ(thrown, (std::vector<int>{7, 9, 11}));
    for (const tagTOUCH_CASE& c : cases) {
        NpcBase* npc = objects[c.type];
        // Adds the type to each failure message below, as all cases share the same checks.
        SCOPED_TRACE(c.type);
        switch (c.outcome) {
        case COLLECTED:
        case THROWN:
        case FINISHED:
        case FADED:
            EXPECT_FALSE(listed(npc));
            // An object leaves the list because its state is negative; it can still be read here
            // thanks to hold().
            EXPECT_LT(npc->getState(), 0);
            break;
        case SOLID:
            EXPECT_TRUE(listed(npc));
            EXPECT_EQ(npc->getState(), 1);
            ASSERT_NE(npc->getPhysicsBody(), nullptr);
            // A solid obstacle has to go on blocking after the touch, so a body that exists but is
            // switched off would not do.
            EXPECT_TRUE(npc->getPhysicsBody()->IsEnabled());
            break;
        case IGNORED:
        case FLYING_ON:
            EXPECT_TRUE(listed(npc));
            EXPECT_EQ(npc->getState(), 1);
            break;
        }
    }
    // State 1 alone would also fit a knife that has stopped, so its speed to the left is checked
    // too.
    EXPECT_LT(objects[22]->getVelocity().x, 0.0f) << "the knife flies on";
    // Both counters stand at exactly 1 after 20 frames, so the repeated updates have not counted a
    // touch twice.
    EXPECT_EQ(GlobalData::getInstance()->getStatBossCollect(), 1);
    EXPECT_EQ(GlobalData::getInstance()->getStatMushroomCollect(), 1);
}

// Neighbouring stumps are covered by one body, held by the leftmost, so that the hero meets no
// edges in the gaps. The third argument of fileWord() shifts an object from its column: 662 - 768
// = -106 and 812 - 768 = 44. A stump is 106 px wide, which leaves 150 - 106 = 44 px between two.
TEST_F(ObjectsOnTerrainTest, ThreeStumpsApartShareOneBodyRegroupedAfterARemoval)
{
    // Stumps at 512, 662 and 812: 150 px apart, gaps of 44 px.
    stage(4096, {{512, {fileWord(5, 60)}}, {768, {fileWord(5, 60, 662 - 768), fileWord(5, 60, 812 - 768)}}});
    frames(1);
    ASSERT_EQ(m_terrain->getNpcs().size(), 3u);
    // The list is copied because the terrain changes its own when a stump goes, and sorted by x so
    // that index 0 is the stump expected to hold the body.
    std::vector<NpcBase*> stumps(m_terrain->getNpcs().begin(), m_terrain->getNpcs().end());
    std::sort(stumps.begin(), stumps.end(), [](NpcBase* a, NpcBase* b) { return a->getPositionX() < b->getPositionX(); });
    ASSERT_NE(stumps[0]->getPhysicsBody(), nullptr);
    EXPECT_EQ(stumps[1]->getPhysicsBody(), nullptr);
    EXPECT_EQ(stumps[2]->getPhysicsBody(), nullptr);
    EXPECT_EQ(stumps[0]->getGroupMembers(), 3);
    auto width = [](NpcBase* npc) {
        const auto* box = static_cast<const b2PolygonShape*>(npc->getPhysicsBody()->GetFixtureList()->GetShape());
        return (box->m_vertices[1].x - box->m_vertices[0].x) * 32.0f;
    };
    // From the first stump's left edge to the last one's right edge: 2 * 150 + 106 = 406. The
    // offset follows from it: (406 - 106) / 2 + 5 = 155.
    EXPECT_NEAR(width(stumps[0]), 406.0f, 0.01f);
    EXPECT_EQ(stumps[0]->getBodyOffset(), pf::Vec2(155.0f, 9.0f));
    const b2Vec2 centre = stumps[0]->getPhysicsBody()->GetPosition();
    EXPECT_NEAR(centre.x * 32.0f, 512.0f + 155.0f, 0.01f);
    // The column's height of 60, plus 70 from there to the stump's own position, plus the body's
    // offset of 9: 139.
    EXPECT_NEAR(centre.y * 32.0f, 60.0f + 70.0f + 9.0f, 0.01f);

    // The terrain drops the stump during the next frame, so the test holds it until that frame is
    // over. After the release only the other two are read.
    stumps[0]->retain();
    stumps[0]->invalidate();
    frames(1);
    stumps[0]->release();
    ASSERT_EQ(m_terrain->getNpcs().size(), 2u);
    // The body has passed to the next stump, which now leads a group of two: 150 + 106 = 256 wide,
    // with an offset of 150 / 2 + 5 = 80.
    ASSERT_NE(stumps[1]->getPhysicsBody(), nullptr);
    EXPECT_EQ(stumps[2]->getPhysicsBody(), nullptr);
    EXPECT_EQ(stumps[1]->getGroupMembers(), 2);
    EXPECT_NEAR(width(stumps[1]), 256.0f, 0.01f);
    EXPECT_EQ(stumps[1]->getBodyOffset(), pf::Vec2((256.0f - 106.0f) / 2.0f + 5.0f, 9.0f));
}

} // namespace
