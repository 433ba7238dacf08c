/*
 * Turns the node evenly from the angle read at start. Each update writes an angle computed from
 * that start, so a rotation set by others meanwhile is overwritten, unlike with the relative
 * moves.
 */
#include "platform/actions/RotateBy.h"

#include "platform/scene/Node.h"

namespace pf {

RotateBy* RotateBy::create(float duration, float deltaAngle)
{
    RotateBy* action = new (std::nothrow) RotateBy();
    if (action && action->initWithDuration(duration, deltaAngle)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool RotateBy::initWithDuration(float duration, float deltaAngle)
{
    ActionInterval::initWithDuration(duration);
    m_delta = deltaAngle;
    return true;
}

RotateBy* RotateBy::clone() const
{
    return create(m_duration, m_delta);
}

RotateBy* RotateBy::reverse() const
{
    return create(m_duration, -m_delta);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t)
{
    if (m_target) {
        // A start of 30 and a delta of 90 give 75 at t = 0.5 and 120 at the end.
        m_target->setRotation(t == 1.0f ? m_start + m_delta : m_start + m_delta * t);
    }
}

} // namespace pf
