// The terrain on the real courses, stepped frame by frame at 1/30 s.
#include <gtest/gtest.h>

#include <box2d/b2_world.h>

#include <algorithm>

#include "SceneLogic/InfinityModeAI.h"
#include "SceneLogic/PhysicsScene.h"
#include "SceneLogic/StageModeAI.h"
#include "SceneLogic/TerrainInfinity.h"
#include "SceneLogic/TerrainStage.h"
#include "SceneLogic/TileBase.h"
#include "UserEvent.h"
#include "WorldTestFixture.h"
#include "data/GlobalData.h"
#include "objects/Coin.h"
#include "objects/CoinArray.h"
#include "objects/NpcBase.h"
#include "foundation/AtlasImage.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace
{
const float kFrame = 1.0f / 30.0f;
// At 530 units per second and 30 frames per second, one step is about 17.67 units, so adding kStep
// to the distance each frame imitates a run at normalSpeed. The stage test checks that normalSpeed
// really is 530.
const float kStep = 530.0f * kFrame;
}  // namespace

class WorldRunTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // Coins are frames of the item sheet, which every run screen loads.
        AtlasImage::createAtlasImage("Configs/gameItem_atlas.plist");
        runScene();
        countEvent(UserEvent::PERFECT_COINS);
        m_physics = new PhysicsScene();
    }
    // The terrain was handed the world owned by m_physics, so it leaves the scene and gives back
    // the reference taken in start() before that PhysicsScene is deleted. m_terrain is still null
    // when a test never got as far as starting one.
    void TearDown() override
    {
        if (m_terrain)
        {
            m_terrain->removeFromParent();
            m_terrain->release();
        }
        m_terrain = nullptr;
        delete m_physics;
        WorldTest::TearDown();
    }
    void start(TerrainBase* terrain)
    {
        ASSERT_NE(terrain, nullptr);
        m_terrain = terrain;
        // A reference of the fixture's own, besides the one the scene takes, keeps m_terrain
        // usable until TearDown.
        m_terrain->retain();
        m_terrain->initPhysicsBody(m_physics->getWorld());
        m_scene->addChild(m_terrain);
    }
    // Plays one frame. The distance is stored first, so physics, terrain and engine all run with
    // the new position already in GlobalData.
    void frame(float distance)
    {
        GlobalData::getInstance()->setDistance(distance);
        m_physics->advance(kFrame);
        m_terrain->update(kFrame);
        pf::Engine::getInstance()->step(kFrame);
    }

    PhysicsScene* m_physics = nullptr;
    TerrainBase* m_terrain = nullptr;
};

TEST_F(WorldRunTest, StageOneIsBuiltAheadAndDroppedBehindToItsEnd)
{
    GlobalData::getInstance()->setStageLevel(1);
    start(TerrainStage::create());
    TerrainStage* stage = static_cast<TerrainStage*>(m_terrain);
    ASSERT_NE(stage->getStagePlanner()->getConfigData(), nullptr);
    const float length = float(stage->getStagePlanner()->getConfigData()->width);
    const float w = GlobalData::sScreenWidth;
    EXPECT_FLOAT_EQ(GlobalData::normalSpeed, 530.0f);

    CoinArray* marked = nullptr;
    bool markedAll = false;
    size_t mostTiles = 0;
    int frames = 0;
    for (float d = 0.0f; d <= length; d += kStep, ++frames)
    {
        frame(d);
        const auto& shown = m_terrain->getShownColumns();
        ASSERT_FALSE(shown.empty());
        // Checks the furthest column only: the map is ordered by x, so its last key bounds the
        // rest.
        ASSERT_LT(float(shown.rbegin()->first), d + w + 2048.0f) << "built too far at " << d;
        // The column under the right screen edge is built with its tile.
        const int edge = SceneAI::floorToTile(int(d + w) + 128);
        // Near the end of the stage the screen edge passes the last column, and nothing is
        // demanded there.
        if (edge < int(length))
        {
            ASSERT_TRUE(shown.count(edge)) << d;
        }
        // Tiles may trail the distance by 2048 units plus two seconds of running (2 * 530 = 1060),
        // so the furthest one allowed is 3108 units behind.
        for (const TileBase* tile : m_terrain->getTiles())
            ASSERT_GE(tile->getPositionX(), d - 2048.0f - 2.0f * kStep * 30.0f) << d;
        for (const NpcBase* npc : m_terrain->getNpcs())
            ASSERT_GE(npc->getPositionX(), d - w) << d;
        mostTiles = std::max(mostTiles, m_terrain->getTiles().size());

        const float border = GlobalData::getInstance()->getRightBorder();
        for (CoinArray* array : m_terrain->getCoinArrays())
        {
            // What the border has reached is made, and one more; the rest waits.
            // (An array built this frame has its first update next frame.)
            if (array->getPendingCount() > 0 && !array->getCoins().empty())
            {
                // Coin positions are relative to their array, so the border is moved into the
                // array's space before comparing. With the border at 1000 and the array at 900,
                // the last coin made must lie beyond 100.
                const float lastMade = array->getCoins().back()->getPositionX();
                ASSERT_GT(lastMade, border - array->getPositionX()) << d;
            }
            // Picks the first array that has coins and none left to make. The block below runs in
            // the same frame, so the pointer is not used after the array could have been dropped.
            if (!marked && array->getNumOfCoins() > 0 && array->getPendingCount() == 0)
                marked = array;
        }
        if (marked && !markedAll && marked->getPendingCount() == 0)
        {
            // Taken by the hero: the contact rules set the state the node points at.
            for (Coin* coin : marked->getCoins())
                *static_cast<int*>(coin->getUserData()) = 1;
            // Stops the marking after one array, which is why exactly one PERFECT_COINS is
            // expected at the end.
            markedAll = true;
        }
    }
    // The run visits d = 0, 17.67, 35.33 and so on; more than 900 frames means the stage is at
    // least about 15900 units long, so a nearly empty course cannot pass.
    EXPECT_GT(frames, 900);
    EXPECT_TRUE(markedAll);
    EXPECT_EQ(countOf(UserEvent::PERFECT_COINS), 1);
    EXPECT_LE(mostTiles, 26u);
    EXPECT_GT(m_terrain->getLastShownX(), int(length) - 256);
}

// Runs 100000 units, about 5660 frames, and records the highest counts seen in any frame. Peaks
// are compared instead of final counts, so a build-up that is cleared again before the end still
// fails.
TEST_F(WorldRunTest, ALongEndlessRunKeepsNodesAndBodiesBounded)
{
    GlobalData::getInstance()->setGameMode(GlobalData::GAME_MODE_INFINITY);
    start(TerrainInfinity::create());
    size_t mostNodes = 0;
    int mostBodies = 0;
    int setChanges = 0;
    int darkCaveTiles = 0;
    bool lastSet = GlobalData::sbGobi;
    for (float d = 0.0f; d <= 100000.0f; d += kStep)
    {
        frame(d);
        // The picture set turns at the middle of every cave; cave tiles are dark.
        setChanges += GlobalData::sbGobi != lastSet;
        lastSet = GlobalData::sbGobi;
        for (const TileBase* tile : m_terrain->getTiles())
        {
            if (m_terrain->getPlanner()->isInCave(int(tile->getPositionX())))
            {
                EXPECT_TRUE(tile->getImageName() == "Images/ground3.png" || tile->getImageName() == "Images/ground4.png");
                ++darkCaveTiles;
            }
        }
        const size_t nodes = m_terrain->getTiles().size() + m_terrain->getNpcs().size() +
                             m_terrain->getCoinArrays().size() + m_terrain->getDecorations().size();
        mostNodes = std::max(mostNodes, nodes);
        mostBodies = std::max(mostBodies, m_physics->getWorld()->GetBodyCount());
    }
    const auto* planner = static_cast<InfinityModeAI*>(m_terrain->getPlanner());
    // The planner must have worked ahead of the run but not without limit: its cursor has to end
    // between 101280 and 107168.
    EXPECT_GT(planner->getCursor(), 100000 + 1280);
    EXPECT_LT(planner->getCursor(), 100000 + 2 * 1280 + 4096 + 512);
    EXPECT_GE(setChanges, 3);
    EXPECT_GT(darkCaveTiles, 0);
    EXPECT_LT(mostNodes, 120u);
    EXPECT_LT(mostBodies, 80);
    // The lower bound keeps the limit above from being met by a run that makes hardly any bodies.
    EXPECT_GT(mostBodies, 10);
}
