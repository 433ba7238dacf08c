/*
 * Moves the listed bodies one step at a time and settles falling ones on ground boxes. The list is
 * static, so all users share one world and registration order decides which body goes first and
 * which ground is tested first. update works from copies of the list but checks the live one
 * before touching a body, because landing events run listeners in the middle of the walk.
 */
#include "SceneLogic/XWorld.h"

#include <algorithm>

#include "SceneLogic/XBody.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/ParamEvent.h"
#include "platform/DrawNode.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "platform/Node.h"

std::vector<XBody*> XWorld::s_vecBodies;
pf::Vec2 XWorld::s_kGravity;
pf::DrawNode* XWorld::s_pDebugNode = nullptr;

void XWorld::addBody(XBody* body)
{
    if (!body || std::find(s_vecBodies.begin(), s_vecBodies.end(), body) != s_vecBodies.end())
        return;
    s_vecBodies.push_back(body);
}

void XWorld::removeBody(XBody* body)
{
    auto found = std::find(s_vecBodies.begin(), s_vecBodies.end(), body);
    if (found != s_vecBodies.end())
        s_vecBodies.erase(found);
}

void XWorld::removeAllBodies()
{
    s_vecBodies.clear();
}

void XWorld::update(float dt)
{
    // A landing event may add or remove bodies: walk a snapshot, skip the removed.
    const std::vector<XBody*> bodies = s_vecBodies;
    std::vector<XBody*> grounds;
    for (XBody* body : bodies)
    {
        if (body->getTag() == kGroundTag)
            grounds.push_back(body);
    }
    auto listed = [](XBody* body) {
        // Compares addresses without reading through the pointer, so it can be asked about a body
        // that a listener has unlisted and deleted.
        return std::find(s_vecBodies.begin(), s_vecBodies.end(), body) != s_vecBodies.end();
    };

    for (XBody* body : bodies)
    {
        if (!listed(body) || !body->getEnabled() || !body->getNode() || !body->getDynamic() ||
            body->getTag() == kGroundTag)
            continue;
        if (body->getGravityEnabled())
        {
            pf::Vec2 v = body->getVelocity();
            // Velocity changes before the position does, so the move below already includes this
            // frame's gravity.
            v.y += GlobalData::sGravity * dt;
            body->setVelocity(v);
        }
        const pf::Vec2 v = body->getVelocity();
        pf::Vec2 d = v * dt;
        // Taken before the move: b keeps the old bottom, which the snap distance and the event
        // test both need.
        const pf::Rect b = body->calcBoundInWorldSpace();
        const float movedBottom = b.origin.y + d.y;

        bool landed = false;
        // Only a falling body snaps; a rising one passes through and moves on.
        if (v.y <= 0.0f)
        {
            for (XBody* ground : grounds)
            {
                if (!listed(ground))
                    continue;
                const pf::Rect g = ground->calcBoundInWorldSpace();
                const float top = g.origin.y + g.size.height;
                // Touching the top exactly is no landing; the bottom has to end up below it.
                if (movedBottom >= top)
                    continue;
                body->setVelocity(pf::Vec2());
                // Replaces the fall by the exact gap. With the bottom at 105, a top at 100 and d.y
                // = -8, the move would end at 97, so d.y becomes -5. The sideways part of d is
                // kept for this step.
                d.y = top - b.origin.y;
                body->locateBy(d);
                landed = true;
                // Keeps a resting body silent: gravity pulls it below the top each frame and it is
                // snapped back, but its old bottom equals the top, so no second event goes out.
                if (b.origin.y > top)
                {
                    pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
                    if (body->getTag() == kPlayerTag)
                    {
                        ParamEvent event(UserEvent::LANDING, body, body->getNode());
                        dispatcher->dispatchEvent(&event);
                    }
                    else if (body->getTag() == kEnemyTag)
                    {
                        dispatcher->dispatchCustomEvent(UserEvent::ENEMY_LANDING);
                    }
                }
                // The first matching ground in list order wins. Nothing reads the body after the
                // event, and landed skips the last move, so a listener may unlist and delete it.
                break;
            }
        }
        if (!landed)
            body->locateBy(d);
    }
}

void XWorld::debugDraw()
{
    if (!s_pDebugNode)
        return;
    s_pDebugNode->clear();
    // Bounds are in world space while drawing is relative to the debug node, so the node's own
    // origin is subtracted from each box.
    const pf::Vec2 base = s_pDebugNode->convertToWorldSpace(pf::Vec2());
    for (XBody* body : s_vecBodies)
    {
        const pf::Rect r = body->calcBoundInWorldSpace();
        const pf::Vec2 from = r.origin - base;
        s_pDebugNode->drawRect(from, from + pf::Vec2(r.size.width, r.size.height), pf::Color4F(1, 0, 0, 1));
    }
}
