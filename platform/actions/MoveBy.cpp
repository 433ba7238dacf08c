/*
 * Supplies the straight path, offset times progress, that the base class adds to the node's start
 * position. The offset is fixed at init, so cloning and reversing need no target.
 */
#include "platform/actions/MoveBy.h"

#include <new>

namespace pf {

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    MoveBy* action = new (std::nothrow) MoveBy();
    if (action && action->initWithDuration(duration, delta)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta)
{
    ActionInterval::initWithDuration(duration);
    m_delta = delta;
    return true;
}

MoveBy* MoveBy::clone() const
{
    return create(m_duration, m_delta);
}

MoveBy* MoveBy::reverse() const
{
    return create(m_duration, -m_delta);
}

} // namespace pf
