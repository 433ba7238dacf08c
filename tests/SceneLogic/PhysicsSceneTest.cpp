// The Box2D wrapper and the world object base on small worlds.
#include <gtest/gtest.h>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <functional>
#include <new>

#include "SceneLogic/DeathBox.h"
#include "SceneLogic/GroundBox.h"
#include "SceneLogic/PhysicsScene.h"
#include "SceneLogic/SceneObjectBase.h"
#include "SceneLogic/XBody.h"
#include "WorldTestFixture.h"
#include "data/GlobalData.h"
#include "platform/ReleasePool.h"

namespace
{
// A box of the given kind and size centred on its node, offset by `offset`.
class TestBox : public SceneObjectBase
{
public:
    // Returns an autoreleased box, or null when allocation or init fails. Tests that keep one call
    // retain and balance it with release.
    static TestBox* create(b2BodyType type, const pf::Size& size, const pf::Vec2& offset = pf::Vec2())
    {
        TestBox* box = new (std::nothrow) TestBox(type, size, offset);
        if (box && box->init())
        {
            box->autorelease();
            return box;
        }
        delete box;
        return nullptr;
    }
    // Sets the offset and the tag before createBody, so that they are in place when the body is
    // made. The call may come from inside a world step, as one test below does, and then the body
    // is built later.
    void initPhysicsBody(b2World* world) override
    {
        SceneObjectBase::initPhysicsBody(world);
        setBodyOffset(m_offset);
        setBodyTag(BODY_CAT_NPC | 5);
        b2BodyDef def;
        def.type = m_type;
        def.fixedRotation = true;
        // A local copy is captured by value, so the fixture callback doesn't reach through this
        // object if it runs after the function has returned.
        const pf::Size size = m_size;
        createBody(def, [size](b2Body* body) {
            // The height picks the filter: the floors of 1000 x 200 count as ground, the boxes of
            // 40 x 40 and 54 x 54 as units.
            addBoxFixture(body, size, pf::Vec2(), 0.0f, size.height > 100 ? GROUND_FILTER : UNIT_FILTER);
        });
    }

private:
    TestBox(b2BodyType type, const pf::Size& size, const pf::Vec2& offset) : m_type(type), m_size(size), m_offset(offset)
    {
    }
    b2BodyType m_type;
    pf::Size m_size;
    pf::Vec2 m_offset;
};

// Forwards PreSolve to a function that a test can set after the listener is installed. An empty
// one is skipped, since calling an empty std::function throws.
class CallbackListener : public b2ContactListener
{
public:
    void PreSolve(b2Contact* contact, const b2Manifold*) override
    {
        if (onPreSolve)
            onPreSolve(contact);
    }
    std::function<void(b2Contact*)> onPreSolve;
};

// Converts at 32 px to the metre: (500, 400) becomes (15.625, 12.5). Dividing by a power of two is
// exact for such values, which allows the == comparisons below.
b2Vec2 metres(const pf::Vec2& px)
{
    return b2Vec2(px.x / 32.0f, px.y / 32.0f);
}
}  // namespace

class PhysicsSceneTest : public WorldTest
{
};

TEST_F(PhysicsSceneTest, TheWorldKeepsItsOwnGravityAndStepsByTheFrameTime)
{
    // A different global value, to show that the world doesn't take its gravity from here.
    GlobalData::sGravity = -981.0f;
    PhysicsScene physics;
    EXPECT_FLOAT_EQ(physics.getWorld()->GetGravity().y * 32.0f, -3884.76f);

    TestBox* box = TestBox::create(b2_dynamicBody, pf::Size(40, 40));
    box->retain();
    box->initPhysicsBody(physics.getWorld());
    box->locateTo(0, 1000);
    physics.advance(0.05f);
    // Nothing stops the fall, so the speed is gravity times the time passed: about -194 px/s after
    // 0.05 s and -583 px/s after 0.15 s. Unequal steps show that the time handed in counts, not
    // the number of calls.
    EXPECT_NEAR(box->getVelocity().y, -3884.76f * 0.05f, 0.5f);
    physics.advance(0.1f);
    EXPECT_NEAR(box->getVelocity().y, -3884.76f * 0.15f, 0.5f);
    box->release();
}

TEST_F(PhysicsSceneTest, LocateAndSynchGoThroughTheBodyOffset)
{
    PhysicsScene physics;
    DeathBox* death = DeathBox::create();
    death->retain();
    death->initPhysicsBody(physics.getWorld());
    ASSERT_NE(death->getPhysicsBody(), nullptr);
    EXPECT_EQ(death->getBodyTag(), 0x400);

    death->locateTo(100.0f, 50.0f);
    const b2Vec2 p = death->getPhysicsBody()->GetPosition();
    // The body sits at the node plus the offset (640, -320), so a node at (100, 50) has its body
    // at (740, -270).
    EXPECT_FLOAT_EQ(p.x * 32.0f, 100.0f + 640.0f);
    EXPECT_FLOAT_EQ(p.y * 32.0f, 50.0f - 320.0f);
    physics.advance(1.0f / 30.0f);
    // Moves the node alone, so that the position checked next can only have come back from the
    // body through synchPos.
    death->setPosition(0, 0);
    death->synchPos(death->getPhysicsBody());
    EXPECT_EQ(death->getPosition(), pf::Vec2(100.0f, 50.0f));

    // Its top lies 256 px below the node, its span from -1.5 W to +2.5 W.
    const b2AABB box = death->getPhysicsBody()->GetFixtureList()->GetAABB(0);
    // (Box2D's AABB carries a 0.32 px skin.)
    EXPECT_NEAR(box.upperBound.y * 32.0f, 50.0f - 256.0f, 0.5f);
    // With a width W of 1280 the left edge is 1.5 W = 1920 px before the node and the right edge
    // 2.5 W = 3200 px after it, 4 W in total. The ground box further down spans 3 W = 3840 px.
    EXPECT_NEAR(box.lowerBound.x * 32.0f, 100.0f - 1920.0f, 0.5f);
    EXPECT_NEAR(box.upperBound.x * 32.0f, 100.0f + 3200.0f, 0.5f);

    GroundBox* ground = GroundBox::create();
    ground->retain();
    ground->initPhysicsBody(physics.getWorld());
    ground->locateTo(0, 0);
    const b2AABB floor = ground->getPhysicsBody()->GetFixtureList()->GetAABB(0);
    EXPECT_EQ(ground->getBodyTag(), 0x100);
    EXPECT_NEAR(floor.upperBound.y * 32.0f, 184.0f, 0.5f);
    EXPECT_NEAR((floor.upperBound.x - floor.lowerBound.x) * 32.0f, 3840.0f, 1.0f);
    ground->release();
    death->release();
}

TEST_F(PhysicsSceneTest, VelocitiesAreScaledByThirtyTwoBothWays)
{
    PhysicsScene physics;
    TestBox* box = TestBox::create(b2_kinematicBody, pf::Size(54, 54));
    box->retain();
    EXPECT_EQ(box->getVelocity(), pf::Vec2());  // no body at all
    box->setVelocity(pf::Vec2(64, 32));         // nothing to set
    EXPECT_EQ(box->getVelocity(), pf::Vec2());

    box->initPhysicsBody(physics.getWorld());
    box->setVelocity(pf::Vec2(320.0f, -64.0f));
    // 320 / 32 = 10 and -64 / 32 = -2 in metres per second; getVelocity multiplies by 32 again.
    EXPECT_FLOAT_EQ(box->getPhysicsBody()->GetLinearVelocity().x, 10.0f);
    EXPECT_FLOAT_EQ(box->getPhysicsBody()->GetLinearVelocity().y, -2.0f);
    // Setting one axis has to leave the other as it was, so the two calls together give (32, 96).
    box->setVelocityX(32.0f);
    box->setVelocityY(96.0f);
    EXPECT_EQ(box->getVelocity(), pf::Vec2(32.0f, 96.0f));

    // A light body takes the values unchanged.
    TestBox* light = TestBox::create(b2_kinematicBody, pf::Size(54, 54));
    light->retain();
    // This box gets no Box2D body, so its velocity comes from the light body, in pixels and
    // without the factor 32.
    light->setLightBody(new XBody(pf::Rect(0, 0, 10, 10)));
    light->setVelocity(pf::Vec2(5, 6));
    light->setVelocityY(-7);
    EXPECT_EQ(light->getVelocity(), pf::Vec2(5, -7));
    light->release();
    box->release();
}

TEST_F(PhysicsSceneTest, EnableMirrorsIntoTheBodyOnlyOnAChange)
{
    PhysicsScene physics;
    TestBox* box = TestBox::create(b2_kinematicBody, pf::Size(54, 54));
    box->retain();
    box->initPhysicsBody(physics.getWorld());
    // The body was switched off behind the object's back: an unchanged flag leaves it so.
    box->getPhysicsBody()->SetEnabled(false);
    // The object's own flag is still true, so this is no change and doesn't reach the body.
    box->setEnable(true);
    EXPECT_FALSE(box->getPhysicsBody()->IsEnabled());
    box->setEnable(false);
    box->getPhysicsBody()->SetEnabled(true);
    box->setEnable(true);
    EXPECT_TRUE(box->getPhysicsBody()->IsEnabled());

    // Without a body, locateTo moves the node only.
    TestBox* bare = TestBox::create(b2_kinematicBody, pf::Size(54, 54));
    bare->retain();
    bare->locateTo(12, 34);
    EXPECT_EQ(bare->getPosition(), pf::Vec2(12, 34));
    bare->release();
    box->release();
}

// Changes made from a contact callback, where Box2D refuses them, hold after the step.
TEST_F(PhysicsSceneTest, BodyChangesMadeInPreSolveHoldAfterTheStep)
{
    PhysicsScene physics;
    CallbackListener listener;
    physics.getWorld()->SetContactListener(&listener);

    TestBox* floor = TestBox::create(b2_staticBody, pf::Size(1000, 200));
    floor->retain();
    floor->initPhysicsBody(physics.getWorld());
    // The floor is 200 px high, so its top lies at 0. The falling boxes are 40 px high at y 21,
    // which leaves a gap of 1 px that a single step under this gravity closes, and PreSolve is
    // called.
    floor->locateTo(0, -100);
    TestBox* faller = TestBox::create(b2_dynamicBody, pf::Size(40, 40));
    faller->retain();
    faller->initPhysicsBody(physics.getWorld());
    faller->locateTo(0, 21);
    TestBox* doomed = TestBox::create(b2_dynamicBody, pf::Size(40, 40));
    doomed->retain();
    doomed->initPhysicsBody(physics.getWorld());
    doomed->locateTo(300, 21);
    TestBox* spawned = TestBox::create(b2_kinematicBody, pf::Size(54, 54));
    spawned->retain();

    int calls = 0;
    // PreSolve can run several times in a step, once or more for each touching pair. The counter
    // lets the first call alone make the changes; a second pass would release faller twice.
    listener.onPreSolve = [&](b2Contact*) {
        if (calls++ > 0)
            return;
        EXPECT_TRUE(physics.isLocked());
        faller->locateTo(500, 400);
        faller->setVelocity(pf::Vec2(32, 0));
        faller->setEnable(false);
        doomed->removePhysicsBody();
        // The world is locked, so no body exists yet when the next two calls place it and set its
        // speed. The queued changes must run in the order they were made for the values to reach
        // the new body.
        spawned->initPhysicsBody(physics.getWorld());
        spawned->locateTo(-200, 300);
        spawned->setVelocity(pf::Vec2(64, 0));
        // Released here, alive until its changes have run.
        faller->release();
    };
    physics.advance(1.0f / 30.0f);
    ASSERT_GE(calls, 1);
    EXPECT_EQ(physics.getPendingChangeCount(), 0u);

    // Still valid after the release in the callback, because the reference from create waits in
    // the release pool. That is also why faller isn't released at the end.
    ASSERT_NE(faller->getPhysicsBody(), nullptr);
    // Exact, because the move is applied after the step and nothing has advanced the body since.
    EXPECT_EQ(faller->getPhysicsBody()->GetPosition(), metres(pf::Vec2(500, 400)));
    EXPECT_FALSE(faller->getPhysicsBody()->IsEnabled());
    EXPECT_FLOAT_EQ(faller->getVelocity().x, 32.0f);
    EXPECT_EQ(faller->getPendingBodyChanges(), 0);
    EXPECT_EQ(doomed->getPhysicsBody(), nullptr);
    ASSERT_NE(spawned->getPhysicsBody(), nullptr);
    EXPECT_EQ(SceneObjectBase::fromBody(spawned->getPhysicsBody()), spawned);
    EXPECT_EQ(spawned->getPhysicsBody()->GetPosition(), metres(pf::Vec2(-200, 300)));
    EXPECT_FLOAT_EQ(spawned->getVelocity().x, 64.0f);
    // Floor, faller and the spawned box; the doomed one's body is gone.
    EXPECT_EQ(physics.getWorld()->GetBodyCount(), 3);

    spawned->release();
    doomed->release();
    floor->release();
}

TEST_F(PhysicsSceneTest, AnObjectDroppedInsideTheStepLeavesNoBodyBehind)
{
    PhysicsScene physics;
    CallbackListener listener;
    physics.getWorld()->SetContactListener(&listener);
    TestBox* floor = TestBox::create(b2_staticBody, pf::Size(1000, 200));
    floor->retain();
    floor->initPhysicsBody(physics.getWorld());
    floor->locateTo(0, -100);
    TestBox* faller = TestBox::create(b2_dynamicBody, pf::Size(40, 40));
    faller->retain();
    faller->initPhysicsBody(physics.getWorld());
    faller->locateTo(0, 21);
    // With the pool's reference dropped, the release in the callback destroys the object in the
    // middle of the step.
    pf::ReleasePool::getInstance()->clear();  // the test's reference is the last one

    listener.onPreSolve = [&](b2Contact* contact) {
        // The dead object's body no longer points at it.
        for (b2Body* body : {contact->GetFixtureA()->GetBody(), contact->GetFixtureB()->GetBody()})
            EXPECT_TRUE(SceneObjectBase::fromBody(body) == floor || SceneObjectBase::fromBody(body) == faller ||
                        SceneObjectBase::fromBody(body) == nullptr);
        // Captured by reference and set to null after the release, so later calls in the same step
        // don't touch the dead object. From then on fromBody may give null for its body.
        if (faller)
        {
            faller->release();
            faller = nullptr;
        }
    };
    physics.advance(1.0f / 30.0f);
    // Just the floor's body is left: the other could not be destroyed while the world was locked,
    // but is gone when advance returns.
    EXPECT_EQ(physics.getWorld()->GetBodyCount(), 1);
    floor->release();
}

TEST_F(PhysicsSceneTest, AnObjectOutlivingItsWorldDropsItsBodyFirst)
{
    TestBox* box = TestBox::create(b2_dynamicBody, pf::Size(40, 40));
    box->retain();
    TestBox* waiting = TestBox::create(b2_dynamicBody, pf::Size(40, 40));
    waiting->retain();
    {
        // The inner block ends the world while both boxes are still held outside it.
        PhysicsScene physics;
        box->initPhysicsBody(physics.getWorld());
        ASSERT_NE(box->getPhysicsBody(), nullptr);
        // A change still queued when the world goes is dropped, not run later.
        waiting->initPhysicsBody(physics.getWorld());
        pf::ReleasePool::getInstance()->clear();
        physics.deferBodyChange(waiting, [] {});
        // One reference is the test's and one belongs to the queued change. When the world goes,
        // the queue gives its own back, and the count is 1 below.
        EXPECT_EQ(waiting->getReferenceCount(), 2u);
    }
    EXPECT_EQ(box->getPhysicsBody(), nullptr);
    EXPECT_EQ(box->getPhysicsWorld(), nullptr);
    // Without a body or a world these calls must not reach for either; the move still applies to
    // the node.
    box->locateTo(5, 6);
    box->setEnable(false);
    box->removePhysicsBody();
    EXPECT_EQ(box->getPosition(), pf::Vec2(5, 6));
    EXPECT_EQ(waiting->getReferenceCount(), 1u);
    waiting->release();
    box->release();
}
