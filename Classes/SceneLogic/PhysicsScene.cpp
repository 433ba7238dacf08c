/*
 * Owns one run's Box2D world and steps it. Bodies must not be created or destroyed while the world
 * is locked in a step, so such changes are queued with deferBodyChange and advance applies them
 * right after the step. A static map leads from a b2World back to its scene.
 */
#include "SceneLogic/PhysicsScene.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "SceneLogic/PhysicsDebugDraw.h"
#include "SceneLogic/SceneObjectBase.h"
#include "data/GlobalData.h"
#include "platform/base/Log.h"

std::map<const b2World*, PhysicsScene*> PhysicsScene::s_mapWorlds;

PhysicsScene::PhysicsScene()
{
    m_world = new b2World(b2Vec2(0.0f, kGravityY));
    m_debugDraw = new PhysicsDebugDraw(PIXELS_PER_METRE);
    m_world->SetDebugDraw(m_debugDraw);
    s_mapWorlds[m_world] = this;
}

PhysicsScene::~PhysicsScene()
{
    if (m_world->IsLocked())
        pf::logError("PhysicsScene deleted while its world steps: delete it after advance returns");

    // Queued changes are dropped; their owners must not point into the dead world.
    std::vector<tagPENDING_CHANGE> dropped;
    dropped.swap(m_pending);
    // Every owner is detached before any is released, because a release may destroy an owner that
    // a later entry still names.
    for (tagPENDING_CHANGE& entry : dropped)
    {
        if (entry.owner && entry.owner->getPhysicsWorld() == m_world)
            entry.owner->detachFromWorld();
    }
    for (tagPENDING_CHANGE& entry : dropped)
    {
        if (entry.owner)
            entry.owner->release();
    }

    for (b2Body* body = m_world->GetBodyList(); body;)
    {
        // The next body is read first, so the walk does not depend on this one after its owner is
        // detached.
        b2Body* next = body->GetNext();
        SceneObjectBase* owner = SceneObjectBase::fromBody(body);
        if (owner && owner->getPhysicsWorld() == m_world)
            owner->detachFromWorld();
        body = next;
    }

    s_mapWorlds.erase(m_world);
    delete m_world;
    m_world = nullptr;
    // The world holds a plain pointer to the drawer, so the drawer goes after it.
    delete m_debugDraw;
    m_debugDraw = nullptr;
}

bool PhysicsScene::isLocked() const
{
    return m_world->IsLocked();
}

PhysicsScene* PhysicsScene::fromWorld(const b2World* world)
{
    auto found = s_mapWorlds.find(world);
    return found == s_mapWorlds.end() ? nullptr : found->second;
}

void PhysicsScene::advance(float dt)
{
    GlobalData* data = GlobalData::getInstance();
    const float distance = GlobalData::bRainbowMode ? GlobalData::rainbowDistance : data->getDistance();
    m_debugDraw->SetFlags(b2Draw::e_shapeBit);
    m_debugDraw->setOffset(pf::Vec2(-distance, -data->getVertPosY()));

    if (m_stepHook)
        m_stepHook(false);
    m_world->Step(dt, kVelocityIterations, kPositionIterations);
    if (m_stepHook)
        m_stepHook(true);
    applyPendingChanges();
}

void PhysicsScene::deferBodyChange(SceneObjectBase* owner, const std::function<void()>& change)
{
    // The queue holds its own reference, so the owner outlives the wait; it is given back once the
    // change has run or been dropped.
    if (owner)
        owner->retain();
    m_pending.push_back(tagPENDING_CHANGE{owner, change});
}

void PhysicsScene::applyPendingChanges()
{
    // A change that calls back into this method returns here, and the outer loop goes on to handle
    // whatever it queued.
    if (m_bApplying || m_world->IsLocked())
        return;
    m_bApplying = true;
    // Changes queued by a change run in this same pass, after the others.
    for (size_t i = 0; i < m_pending.size(); ++i)
    {
        // Moved out of the list because a change may queue another, and the growing vector could
        // relocate its entries.
        tagPENDING_CHANGE entry = std::move(m_pending[i]);
        if (entry.change)
            entry.change();
        if (entry.owner)
            entry.owner->release();
    }
    m_pending.clear();
    m_bApplying = false;
}
