// The track-object base: state mark, catalogue bodies, default collect, effect layer.
#include <gtest/gtest.h>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "ObjectTestFixture.h"
#include "SceneLogic/PhysicsScene.h"
#include "data/GlobalData.h"
#include "hud/MainPanel.h"
#include "objects/Apple.h"
#include "objects/RedMushroom.h"
#include "objects/Rock.h"
#include "objects/Stump.h"
#include "SceneLogic/BlockItem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

class NpcBaseTest : public WorldTest
{
};

TEST_F(NpcBaseTest, TheNodeUserDataIsTheStateAndTheBodyCarriesTheType)
{
    PhysicsScene physics;
    Apple* apple = Apple::create();
    ASSERT_NE(apple, nullptr);
    // The apple is never added to a parent, so the test holds its own reference until the end.
    apple->retain();
    apple->initPhysicsBody(physics.getWorld());
    EXPECT_EQ(apple->getBodyTag(), 0x508);
    ASSERT_NE(apple->getPhysicsBody(), nullptr);
    EXPECT_EQ(apple->getPhysicsBody()->GetType(), b2_kinematicBody);
    const b2Filter filter = apple->getPhysicsBody()->GetFixtureList()->GetFilterData();
    EXPECT_EQ(filter.categoryBits, 3);
    EXPECT_EQ(filter.maskBits, 1);

    // The user data points at the state itself and not at a copy, so the same pointer shows -1
    // after invalidate(). The contact rules rely on this to mark an object as touched.
    int* state = static_cast<int*>(apple->getUserData());
    EXPECT_EQ(*state, 0);
    EXPECT_TRUE(apple->checkState());
    apple->invalidate();
    EXPECT_EQ(*state, -1);
    EXPECT_FALSE(apple->checkState());
    apple->release();
}

TEST_F(NpcBaseTest, TheDefaultCollectRunsOnceAndEndsInStateMinusOne)
{
    runScene();
    PhysicsScene physics;
    RedMushroom* mushroom = RedMushroom::create();
    mushroom->initPhysicsBody(physics.getWorld());
    m_scene->addChild(mushroom);
    mushroom->update(0.0f);
    EXPECT_EQ(mushroom->getState(), 0) << "idle: nothing";

    *static_cast<int*>(mushroom->getUserData()) = 1;
    // The first update in state 1 starts the collect: the state goes on to 2, the body is dropped
    // and the mushroom is counted. State 2 keeps the next update from counting it again.
    mushroom->update(1.0f / 30.0f);
    EXPECT_EQ(mushroom->getState(), 2);
    EXPECT_EQ(mushroom->getPhysicsBody(), nullptr);
    EXPECT_EQ(GlobalData::getInstance()->getStatMushroomCollect(), 1);
    mushroom->update(1.0f / 30.0f);
    EXPECT_EQ(GlobalData::getInstance()->getStatMushroomCollect(), 1);
    // Only the engine is stepped here, so the end has to come from the running actions and not
    // from update(). Twenty frames, about 0.67 s, are the most it may take.
    for (int i = 0; i < 20 && mushroom->getState() != -1; ++i)
        pf::Engine::getInstance()->step(1.0f / 30.0f);
    EXPECT_EQ(mushroom->getState(), -1);
    // The mushroom was never given a position, so this is the height to which the collect has
    // lifted it from 0.
    EXPECT_NEAR(mushroom->getPositionY(), 160.0f, 0.01f);
    m_scene->removeChild(mushroom);
}

TEST_F(NpcBaseTest, AnObjectMovesOntoTheEffectLayerAtItsScreenPosition)
{
    runScene();
    pf::Layer* world = pf::Layer::create();
    pf::Layer* effects = pf::Layer::create();
    m_scene->addChild(world);
    m_scene->addChild(effects);
    Apple* apple = Apple::create();
    apple->setPosition(900, 300);
    world->addChild(apple);
    // The screen position is the world position less the view's: 900 - 500 = 400 across and 300 -
    // 100 = 200 up.
    GlobalData::getInstance()->setDistance(500);
    GlobalData::getInstance()->setPlayerPosY(400);  // vertical position 100

    EXPECT_FALSE(apple->isEffect());
    apple->changeToEffect();  // no layer yet: nothing
    EXPECT_EQ(apple->getParent(), world);
    MainPanel::setEffectLayer(effects);
    // The count is taken before the move, because a change of parent must not lose the actions
    // that run on the child node.
    const size_t actions = apple->getChild() ? apple->getChild()->getNumberOfRunningActions() : 0;
    EXPECT_EQ(apple->calcScreenSpaceCoord(), pf::Vec2(400, 200));
    apple->changeToEffect();
    EXPECT_TRUE(apple->isEffect());
    EXPECT_EQ(apple->getPosition(), pf::Vec2(400, 200));
    // Once on the effect layer the position is already a screen position. Converting it a second
    // time would give (-100, 100).
    EXPECT_EQ(apple->calcScreenSpaceCoord(), pf::Vec2(400, 200));
    if (apple->getChild())
    {
        EXPECT_EQ(apple->getChild()->getNumberOfRunningActions(), actions);
    }
    // In rainbow mode the rainbow distance replaces the run distance, so x is 900 - 100 = 800,
    // although the run distance is still 500.
    GlobalData::bRainbowMode = true;
    GlobalData::rainbowDistance = 100;
    Apple* other = Apple::create();
    other->setPosition(900, 300);
    world->addChild(other);
    EXPECT_EQ(other->calcScreenSpaceCoord(), pf::Vec2(800, 200));
}

TEST_F(NpcBaseTest, ObstaclesRebuildOneBodyOverTheirBlock)
{
    PhysicsScene physics;
    struct Case
    {
        NpcBase* object;
        float width;
        float height;
        float offsetX;
    };
    Stump* stump = Stump::create();
    Rock* rock = Rock::create();
    // The offset is half of what the block is wider than the object, plus a fixed shift: (256 -
    // 106) / 2 + 5 = 80 for the stump and (200 - 84) / 2 + 3 = 61 for the rock.
    const Case cases[] = {{stump, 256, 172, (256 - 106) / 2.0f + 5}, {rock, 200, 84, (200 - 84) / 2.0f + 3}};
    for (const Case& c : cases)
    {
        c.object->retain();
        c.object->initPhysicsBody(physics.getWorld());
        c.object->locateTo(1000, 145);
        // The block tells the object how wide its body must be: from 947 to 1203 for the stump,
        // which covers two stumps 150 px apart (150 + 106 = 256).
        BlockItem block;
        block.left = 1000 - 53;
        block.right = block.left + c.width;
        c.object->recreatePhysicsBody(&block);
        b2Body* body = c.object->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        // The count shows that the new body replaces the one from initPhysicsBody(): one body
        // after the stump, two after the rock, not two and four.
        EXPECT_EQ(physics.getWorld()->GetBodyCount(), c.object == stump ? 1 : 2);
        // Box2D works in metres, here at 32 px each. The stump's body is centred at 1000 + 80 =
        // 1080, and 9 px above the object.
        EXPECT_FLOAT_EQ(body->GetPosition().x * 32.0f, 1000 + c.offsetX);
        EXPECT_FLOAT_EQ(body->GetPosition().y * 32.0f, 145 + 9);
        const auto* box = static_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
        // A box's corners run anticlockwise from the lower left, so corners 0 and 1 span the width
        // and corners 1 and 2 the height.
        EXPECT_NEAR((box->m_vertices[1].x - box->m_vertices[0].x) * 32.0f, c.width, 0.01f);
        EXPECT_NEAR((box->m_vertices[2].y - box->m_vertices[1].y) * 32.0f, c.height, 0.01f);
        // The rebuilt body must lead back to its object, or contacts and position updates would no
        // longer find it.
        EXPECT_EQ(SceneObjectBase::fromBody(body), c.object);
    }
    stump->release();
    rock->release();
}
