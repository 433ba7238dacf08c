/*
 * Moves a node by an offset while keeping what others do to its position. Each update() compares
 * the node's position with the one it last wrote and shifts its start by the difference, so
 * startWithTarget() must run first.
 */
#include "platform/MoveBy.h"

#include "platform/Node.h"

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

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
    m_previousPosition = m_startPosition;
    m_firstStart = m_startPosition;
}

void MoveBy::update(float t)
{
    if (!m_target) {
        return;
    }
    // Say the move is 10 from 0 and wrote 5 at half time: if another action then puts the node at
    // 8, the start becomes 3 and the move ends at 13.
    m_startPosition += m_target->getPosition() - m_previousPosition;
    Vec2 position;
    if (t == 1.0f) {
        // A fixed end is shifted by the same outside changes.
        position = m_hasEnd ? m_end + (m_startPosition - m_firstStart) : m_startPosition + m_delta;
    } else {
        position = m_startPosition + m_delta * t;
    }
    m_target->setPosition(position);
    m_previousPosition = position;
}

} // namespace pf
