/*
 * Chooses the direction of the turn once, at start, and then follows it evenly.
 */
#include "platform/actions/RotateTo.h"

#include <cmath>

#include "platform/scene/Node.h"

namespace pf {

RotateTo* RotateTo::create(float duration, float angle)
{
    RotateTo* action = new (std::nothrow) RotateTo();
    if (action && action->initWithDuration(duration, angle)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool RotateTo::initWithDuration(float duration, float angle)
{
    ActionInterval::initWithDuration(duration);
    m_angle = angle;
    return true;
}

RotateTo* RotateTo::clone() const
{
    return create(m_duration, m_angle);
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
    // fmod leaves a value between -360 and 360, so one correction is enough. From 350 to 10 the
    // difference is -340, which becomes 20.
    float diff = std::fmod(m_angle - m_start, 360.0f);
    if (diff > 180.0f) {
        diff -= 360.0f;
    } else if (diff < -180.0f) {
        diff += 360.0f;
    }
    m_diff = diff;
}

void RotateTo::update(float t)
{
    if (m_target) {
        // That turn runs from 350 towards 370; the last update writes 10 itself.
        m_target->setRotation(t == 1.0f ? m_angle : m_start + m_diff * t);
    }
}

} // namespace pf
