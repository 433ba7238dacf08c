/*
 * Reuses the straight move of MoveBy with an offset worked out at each start, since it depends on
 * where the node is then. A clone takes the end point, not the offset, so it can start from
 * elsewhere.
 */
#include "platform/actions/MoveTo.h"

#include "platform/base/Log.h"
#include "platform/scene/Node.h"

namespace pf {

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    MoveTo* action = new (std::nothrow) MoveTo();
    if (action && action->initWithDuration(duration, position)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool MoveTo::initWithDuration(float duration, const Vec2& position)
{
    MoveBy::initWithDuration(duration, Vec2::ZERO);
    m_hasEnd = true;
    m_end = position;
    return true;
}

MoveTo* MoveTo::clone() const
{
    return create(m_duration, m_end);
}

MoveBy* MoveTo::reverse() const
{
    logWarn("MoveTo::reverse: a move to a point cannot be reversed; use MoveBy");
    return nullptr;
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // From (10, 5) to an end of (30, 5) this gives (20, 0).
    m_delta = m_end - target->getPosition();
}

} // namespace pf
