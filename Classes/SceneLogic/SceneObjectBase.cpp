/*
 * Ties a sprite to its physics body and keeps pixel and metre coordinates in step. Most changes to
 * the Box2D body are packed into a small function that either runs at once or, while the world
 * steps or earlier changes of this object still wait, goes to the PhysicsScene queue. These
 * functions read the body pointer when they run, not when they are made, because a queued creation
 * may replace it first. The light body takes no part in the queue and is changed directly.
 */
#include "SceneLogic/SceneObjectBase.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "SceneLogic/PhysicsScene.h"
#include "SceneLogic/XBody.h"
#include "SceneLogic/XWorld.h"
#include "platform/Log.h"

SceneObjectBase::SceneObjectBase() = default;

SceneObjectBase::~SceneObjectBase()
{
    removeAllCustomEventListeners();
    if (m_pPhysicsBody && m_pPhysicsWorld)
    {
        b2World* world = m_pPhysicsWorld;
        b2Body* body = m_pPhysicsBody;
        body->GetUserData().pointer = 0;  // contacts of this step must not reach a dead object
        // Box2D cannot destroy a body during a step. The queued call captures the world and body
        // but not this object, which is gone by the time it runs; for the same reason it passes no
        // object to retain.
        if (!world->IsLocked())
            world->DestroyBody(body);
        else if (PhysicsScene* scene = PhysicsScene::fromWorld(world))
            scene->deferBodyChange(nullptr, [world, body] { world->DestroyBody(body); });
        else
            pf::logError("SceneObjectBase released while a foreign world steps: its body stays until the world goes");
    }
    m_pPhysicsBody = nullptr;
    if (m_pLightBody)
    {
        // Unlisted before the delete, so that XWorld holds no pointer to a deleted body.
        XWorld::removeBody(m_pLightBody);
        delete m_pLightBody;
        m_pLightBody = nullptr;
    }
}

SceneObjectBase* SceneObjectBase::fromBody(const b2Body* body)
{
    if (!body)
        return nullptr;
    // The number was stored from a SceneObjectBase pointer and must be cast back to that same
    // type, since a subclass pointer may hold another address. It is 0 once the object is being
    // destroyed, so callers must expect null.
    return reinterpret_cast<SceneObjectBase*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

PhysicsScene* SceneObjectBase::deferralScene() const
{
    if (!m_pPhysicsWorld)
        return nullptr;
    PhysicsScene* scene = PhysicsScene::fromWorld(m_pPhysicsWorld);
    // Waiting changes force the queue even when the world is unlocked; otherwise a direct change
    // would overtake older ones that have not run yet.
    if (scene && (scene->isLocked() || m_nPendingChanges > 0))
        return scene;
    return nullptr;
}

void SceneObjectBase::queueChange(PhysicsScene* scene, const std::function<void()>& change)
{
    ++m_nPendingChanges;
    scene->deferBodyChange(this, [this, change] {
        // Counted down before the change runs, so that a call made from inside it does not take
        // the running change for a waiting one.
        --m_nPendingChanges;
        change();
    });
}

namespace
{
bool lockedWithoutQueue(b2World* world)
{
    // Asked only after deferralScene() gave null, so a locked world here has no queue to take the
    // change.
    if (world && world->IsLocked())
    {
        pf::logError("body change inside the step of a world without a PhysicsScene: dropped; "
                     "make the world through PhysicsScene");
        return true;
    }
    return false;
}
}  // namespace

void SceneObjectBase::initPhysicsBody(b2World* world)
{
    m_pPhysicsWorld = world;
}

void SceneObjectBase::createBody(const b2BodyDef& def, const std::function<void(b2Body*)>& build)
{
    if (!m_pPhysicsWorld)
        return;
    // Definition and builder are captured by value because this may run after the caller has
    // returned. Whatever the builder itself refers to must live that long too.
    auto make = [this, def, build] {
        // Checked again because detachFromWorld() may have cleared the world while the creation
        // waited.
        if (!m_pPhysicsWorld)
            return;
        if (m_pPhysicsBody)
            m_pPhysicsWorld->DestroyBody(m_pPhysicsBody);
        b2BodyDef own = def;
        own.userData.pointer = reinterpret_cast<uintptr_t>(this);
        m_pPhysicsBody = m_pPhysicsWorld->CreateBody(&own);
        // The member is set before the builder runs, so the builder can already reach the body
        // through this object.
        if (m_pPhysicsBody && build)
            build(m_pPhysicsBody);
    };
    if (PhysicsScene* scene = deferralScene())
        queueChange(scene, make);
    else if (!lockedWithoutQueue(m_pPhysicsWorld))
        make();
}

void SceneObjectBase::addBoxFixture(b2Body* body, const pf::Size& size, const pf::Vec2& centre, float friction,
                                    const tagBODY_FILTER& filter, float density)
{
    if (!body)
        return;
    b2PolygonShape box;
    // SetAsBox takes half extents in metres: a width of 64 px becomes 64 x 0.5 / 32 = 1.
    box.SetAsBox(size.width * 0.5f / PTM, size.height * 0.5f / PTM, b2Vec2(centre.x / PTM, centre.y / PTM), 0.0f);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = friction;
    fixture.density = density;
    fixture.filter.categoryBits = filter.categoryBits;
    fixture.filter.maskBits = filter.maskBits;
    // Box2D copies the shape here, so the local box may go out of scope.
    body->CreateFixture(&fixture);
}

void SceneObjectBase::removePhysicsBody()
{
    if (!m_pPhysicsWorld)
        return;
    auto destroy = [this] {
        if (m_pPhysicsWorld && m_pPhysicsBody)
            m_pPhysicsWorld->DestroyBody(m_pPhysicsBody);
        m_pPhysicsBody = nullptr;
    };
    // Queued even when there is no body yet, since its creation may be waiting ahead in the queue.
    if (PhysicsScene* scene = deferralScene())
        queueChange(scene, destroy);
    else if (m_pPhysicsBody && !lockedWithoutQueue(m_pPhysicsWorld))
        destroy();
}

void SceneObjectBase::detachFromWorld()
{
    // Destroys directly, so this must be called outside a step and while the world still exists.
    // The light body stays.
    if (m_pPhysicsWorld && m_pPhysicsBody)
        m_pPhysicsWorld->DestroyBody(m_pPhysicsBody);
    m_pPhysicsBody = nullptr;
    m_pPhysicsWorld = nullptr;
    m_nPendingChanges = 0;
}

void SceneObjectBase::setDynamic(bool dynamic)
{
    // Only the flag changes; an existing Box2D body is not touched.
    if (dynamic != m_bBodyDynamic)
        m_bBodyDynamic = dynamic;
}

void SceneObjectBase::setGravityEnable(bool enable)
{
    if (enable != m_bBodyGravity)
        m_bBodyGravity = enable;
}

void SceneObjectBase::setEnable(bool enable)
{
    if (enable == m_bBodyEnable)
        return;
    // The flag changes at once even if the body follows after the step, so getEnable() tells the
    // requested state, not the body's.
    m_bBodyEnable = enable;
    auto apply = [this, enable] {
        if (m_pPhysicsBody)
            m_pPhysicsBody->SetEnabled(enable);
    };
    if (PhysicsScene* scene = deferralScene())
        queueChange(scene, apply);
    else if (m_pPhysicsBody && !lockedWithoutQueue(m_pPhysicsWorld))
        apply();
}

pf::Vec2 SceneObjectBase::getVelocity() const
{
    if (m_pPhysicsBody)
    {
        const b2Vec2 v = m_pPhysicsBody->GetLinearVelocity();
        return pf::Vec2(v.x * PTM, v.y * PTM);
    }
    if (m_pLightBody)
        return m_pLightBody->getVelocity();
    return pf::Vec2();
}

void SceneObjectBase::setVelocity(const pf::Vec2& velocity)
{
    // The light body works in pixels per second, so nothing is converted.
    if (m_pLightBody)
        m_pLightBody->setVelocity(velocity);
    // Allowed inside the step; queued only behind this object's waiting changes.
    auto apply = [this, velocity] {
        if (m_pPhysicsBody)
            m_pPhysicsBody->SetLinearVelocity(b2Vec2(velocity.x / PTM, velocity.y / PTM));
    };
    // After a createBody() inside the step the body does not exist yet; applied at once, the
    // velocity would be lost.
    if (PhysicsScene* scene = m_nPendingChanges > 0 ? deferralScene() : nullptr)
        queueChange(scene, apply);
    else
        apply();
}

void SceneObjectBase::setVelocityX(float x)
{
    if (m_pLightBody)
    {
        pf::Vec2 v = m_pLightBody->getVelocity();
        v.x = x;
        m_pLightBody->setVelocity(v);
    }
    auto apply = [this, x] {
        if (!m_pPhysicsBody)
            return;
        // The other component is read when the change runs, so queued calls add up:
        // setVelocityX(320) and then setVelocityY(64) give (10, 2) m/s.
        b2Vec2 v = m_pPhysicsBody->GetLinearVelocity();
        v.x = x / PTM;
        m_pPhysicsBody->SetLinearVelocity(v);
    };
    if (PhysicsScene* scene = m_nPendingChanges > 0 ? deferralScene() : nullptr)
        queueChange(scene, apply);
    else
        apply();
}

void SceneObjectBase::setVelocityY(float y)
{
    if (m_pLightBody)
    {
        pf::Vec2 v = m_pLightBody->getVelocity();
        v.y = y;
        m_pLightBody->setVelocity(v);
    }
    auto apply = [this, y] {
        if (!m_pPhysicsBody)
            return;
        b2Vec2 v = m_pPhysicsBody->GetLinearVelocity();
        v.y = y / PTM;
        m_pPhysicsBody->SetLinearVelocity(v);
    };
    if (PhysicsScene* scene = m_nPendingChanges > 0 ? deferralScene() : nullptr)
        queueChange(scene, apply);
    else
        apply();
}

void SceneObjectBase::locateTo(float x, float y)
{
    // Worked out now, so a later offset change does not alter a queued move. With x = 320 and an
    // offset of 32 the body goes to 11 m, and synchPos() turns that back into 320.
    const b2Vec2 target((x + m_bodyOffset.x) / PTM, (y + m_bodyOffset.y) / PTM);
    auto apply = [this, target] {
        if (m_pPhysicsBody)
            m_pPhysicsBody->SetTransform(target, m_pPhysicsBody->GetAngle());
    };
    if (PhysicsScene* scene = deferralScene())
        queueChange(scene, apply);
    else if (m_pPhysicsBody && !lockedWithoutQueue(m_pPhysicsWorld))
        apply();
    // The node moves at once even when the body has to wait, so the two differ until the queue has
    // run.
    setPosition(x, y);
}

void SceneObjectBase::synchPos(b2Body* body)
{
    if (!body)
        return;
    const b2Vec2 p = body->GetPosition();
    setPosition(p.x * PTM - m_bodyOffset.x, p.y * PTM - m_bodyOffset.y);
}

void SceneObjectBase::setLightBody(XBody* body)
{
    // Without this return, setting the same body again would delete it and then list the dead
    // pointer. Null is allowed and just drops the old body.
    if (body == m_pLightBody)
        return;
    if (m_pLightBody)
    {
        XWorld::removeBody(m_pLightBody);
        delete m_pLightBody;
    }
    m_pLightBody = body;
    if (m_pLightBody)
        XWorld::addBody(m_pLightBody);
}

void SceneObjectBase::listenToCustomEvent(const std::string& eventName, const CustomListenerList::Callback& callback)
{
    m_customListeners.listenToCustomEvent(eventName, callback);
}

void SceneObjectBase::enableAllCustomEventListeners(bool enable)
{
    m_customListeners.enableAllCustomEventListeners(enable);
}

void SceneObjectBase::removeAllCustomEventListeners()
{
    m_customListeners.removeAllCustomEventListeners();
}

void SceneObjectBase::onEnterTransitionDidFinish()
{
    pf::Sprite::onEnterTransitionDidFinish();
    // An override must call this method, or listeners suspended on leaving the stage are not
    // resumed here.
    enableAllCustomEventListeners(true);
}

void SceneObjectBase::onExitTransitionDidStart()
{
    pf::Sprite::onExitTransitionDidStart();
    enableAllCustomEventListeners(false);
}
