// The light physics: gravity, landing on ground boxes by height, landing events.
#include <gtest/gtest.h>

#include <memory>

#include "SceneLogic/XBody.h"
#include "SceneLogic/XWorld.h"
#include "UserEvent.h"
#include "WorldTestFixture.h"
#include "data/GlobalData.h"
#include "platform/Node.h"

namespace
{
// A ground and a player body, both listed in XWorld for as long as the object lives. Each test
// places the nodes and sets the velocity itself.
struct LightSetup
{
    LightSetup(float groundTop, float groundX)
    {
        groundNode = pf::Node::create();
        groundNode->retain();
        groundNode->setPosition(groundX, 0);
        // A 200 x 40 box whose top is at groundTop.
        ground = std::make_unique<XBody>(pf::Rect(0, groundTop - 20.0f, 200, 40));
        ground->setNode(groundNode);
        ground->setTag(XWorld::kGroundTag);
        node = pf::Node::create();
        node->retain();
        // A 20 x 20 box whose bottom is at the node's y.
        body = std::make_unique<XBody>(pf::Rect(0, 10, 20, 20));
        body->setNode(node);
        body->setDynamic(true);
        body->setTag(XWorld::kPlayerTag);
        XWorld::addBody(ground.get());
        XWorld::addBody(body.get());
    }
    ~LightSetup()
    {
        // XWorld lists plain pointers, so both bodies must be off the list before the unique_ptrs
        // free them.
        XWorld::removeBody(body.get());
        XWorld::removeBody(ground.get());
        node->release();
        groundNode->release();
    }
    pf::Node* groundNode;
    pf::Node* node;
    std::unique_ptr<XBody> ground;
    std::unique_ptr<XBody> body;
};
}  // namespace

class XWorldTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        countEvent(UserEvent::LANDING);
        countEvent(UserEvent::ENEMY_LANDING);
    }
};

// The body starts exactly on the ground's top at 100. Gravity acts during the step, yet position
// and velocity must end as they began, and standing still must not count as a landing.
TEST_F(XWorldTest, ARestingBodyIsPulledDownAndSnappedBackWithoutAnEvent)
{
    LightSetup s(100.0f, 0.0f);
    s.node->setPosition(0, 100);
    s.body->setGravityEnabled(true);
    XWorld::update(1.0f / 30.0f);
    EXPECT_FLOAT_EQ(s.node->getPositionY(), 100.0f);
    EXPECT_EQ(s.body->getVelocity(), pf::Vec2());
    EXPECT_EQ(countOf(UserEvent::LANDING), 0);
}

TEST_F(XWorldTest, AFallingBodyLandsOnceEvenOnAGroundFarToTheSide)
{
    LightSetup s(100.0f, 50000.0f);  // heights only: the ground's x does not matter
    s.node->setPosition(0, 130);
    s.body->setVelocity(pf::Vec2(300, -600));
    // From 130 at -600 for 0.1 s the fall would end at 70, below the top at 100, so y is set to
    // 100. The sideways move of 300 * 0.1 = 30 is kept, although the velocity is cleared on both
    // axes.
    XWorld::update(0.1f);  // would move to 70
    EXPECT_FLOAT_EQ(s.node->getPositionY(), 100.0f);
    EXPECT_FLOAT_EQ(s.node->getPositionX(), 30.0f);
    EXPECT_EQ(s.body->getVelocity(), pf::Vec2());
    EXPECT_EQ(countOf(UserEvent::LANDING), 1);
    // The body now rests on the ground, so a second step must not report the landing again.
    XWorld::update(0.1f);
    EXPECT_EQ(countOf(UserEvent::LANDING), 1);

    // The tag chooses the event: the same body, falling from 110 towards 80, now reports
    // ENEMY_LANDING.
    s.body->setTag(XWorld::kEnemyTag);
    s.node->setPosition(0, 110);
    s.body->setVelocity(pf::Vec2(0, -300));
    XWorld::update(0.1f);
    EXPECT_EQ(countOf(UserEvent::ENEMY_LANDING), 1);
}

// A rising body below a ground's top moves on by its own displacement, once.
TEST_F(XWorldTest, ARisingBodyIsNotSnappedAndMovesOnce)
{
    LightSetup s(100.0f, 0.0f);
    s.node->setPosition(0, 50);
    s.body->setVelocity(pf::Vec2(0, 300));
    XWorld::update(0.1f);
    // 50 + 300 * 0.1 = 80. A snap to the ground would give 100 and a displacement applied twice
    // would give 110, so this value rules out both.
    EXPECT_FLOAT_EQ(s.node->getPositionY(), 80.0f);
    EXPECT_EQ(s.body->getVelocity(), pf::Vec2(0, 300));
    EXPECT_EQ(countOf(UserEvent::LANDING), 0);
}

// Each row breaks one condition for moving and leaves the others met. If a body did move, its node
// would go from (0, 200) to (10, 190).
TEST_F(XWorldTest, OnlyEnabledDynamicBodiesWithANodeMove)
{
    struct Case
    {
        const char* what;
        bool dynamic;
        bool enabled;
        bool withNode;
        int tag;
    };
    const Case cases[] = {
        {"not dynamic", false, true, true, XWorld::kPlayerTag},
        {"disabled", true, false, true, XWorld::kPlayerTag},
        {"no node", true, true, false, XWorld::kPlayerTag},
        {"a ground", true, true, true, XWorld::kGroundTag},
    };
    for (const Case& c : cases)
    {
        // The ground lies far below the body, so no landing can hold the node in place and hide a
        // wrong move.
        LightSetup s(-1000.0f, 0.0f);
        s.node->setPosition(0, 200);
        s.body->setDynamic(c.dynamic);
        s.body->setEnabled(c.enabled);
        s.body->setTag(c.tag);
        if (!c.withNode)
            s.body->setNode(nullptr);
        s.body->setVelocity(pf::Vec2(100, -100));
        XWorld::update(0.1f);
        EXPECT_EQ(s.node->getPosition(), pf::Vec2(0, 200)) << c.what;
    }
}

TEST_F(XWorldTest, TheListHoldsABodyOnceAndIgnoresUnlistedRemovals)
{
    XBody body(pf::Rect(0, 0, 10, 10));
    XBody other(pf::Rect(0, 0, 10, 10));
    XWorld::addBody(&body);
    // Adding the same body again, or null, must leave one entry. A duplicate would be moved twice
    // per update.
    XWorld::addBody(&body);
    XWorld::addBody(nullptr);
    EXPECT_EQ(XWorld::s_vecBodies.size(), 1u);
    XWorld::removeBody(&other);
    EXPECT_EQ(XWorld::s_vecBodies.size(), 1u);
    XWorld::removeBody(&body);
    EXPECT_TRUE(XWorld::s_vecBodies.empty());
    // Centre-based rect; no node: the stored rect is the world bound.
    EXPECT_EQ(body.calcBoundInWorldSpace(), pf::Rect(-5, -5, 10, 10));
    // Both bodies have the same rect, so only identity tells these two checks apart: a body never
    // intersects itself.
    EXPECT_FALSE(body.intersect(&body));
    EXPECT_TRUE(body.intersect(&other));
}
