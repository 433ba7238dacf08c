/*
 * Aims the hops of JumpBy at a fixed point. The offset to that point is known only once there is a
 * node to measure from, so init passes a zero offset and startWithTarget fills it in.
 */
#include "platform/actions/JumpTo.h"

#include "platform/base/Log.h"
#include "platform/scene/Node.h"

namespace pf {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps)
{
    JumpTo* action = new (std::nothrow) JumpTo();
    if (action && action->initWithDuration(duration, position, height, jumps)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps)
{
    JumpBy::initWithDuration(duration, Vec2::ZERO, height, jumps);
    m_hasEnd = true;
    m_end = position;
    return true;
}

JumpTo* JumpTo::clone() const
{
    return create(m_duration, m_end, m_height, m_jumps);
}

JumpBy* JumpTo::reverse() const
{
    logWarn("JumpTo::reverse: a jump to a point cannot be reversed; use JumpBy");
    return nullptr;
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    // Replaces the zero offset from init: from (10, 0) to an end of (40, 20) it becomes (30, 20).
    m_delta = m_end - target->getPosition();
}

} // namespace pf
