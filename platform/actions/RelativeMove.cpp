/*
 * Each update first shifts the start by what others moved the node since the last update, then
 * writes start plus path offset.
 */
#include "platform/actions/RelativeMove.h"

#include "platform/scene/Node.h"

namespace pf {

void RelativeMove::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
    m_previousPosition = m_startPosition;
    m_firstStart = m_startPosition;
}

void RelativeMove::update(float t)
{
    if (!m_target) {
        return;
    }
    // If the last update left the node at x = 10 and it is now at 13, the start moves by 3.
    m_startPosition += m_target->getPosition() - m_previousPosition;
    Vec2 position;
    if (t == 1.0f) {
        position = m_hasEnd ? m_end + (m_startPosition - m_firstStart) : m_startPosition + endOffset();
    } else {
        position = m_startPosition + offsetAt(t);
    }
    m_target->setPosition(position);
    m_previousPosition = position;
}

} // namespace pf
