/*
 * Blends each axis from the scale read at start to the end scale. Updates write the scale
 * outright, so changes made by others during the run are overwritten.
 */
#include "platform/actions/ScaleTo.h"

#include "platform/scene/Node.h"

namespace pf {

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    ScaleTo* action = new (std::nothrow) ScaleTo();
    if (action && action->initWithDuration(duration, scaleX, scaleY)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY)
{
    ActionInterval::initWithDuration(duration);
    m_endX = scaleX;
    m_endY = scaleY;
    return true;
}

ScaleTo* ScaleTo::clone() const
{
    return create(m_duration, m_endX, m_endY);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (!m_target) {
        return;
    }
    // The end is written as given, free of rounding from the blend. A progress above 1 takes the
    // other branch and overshoots: from 1 to 2, t = 1.1 gives 2.1.
    if (t == 1.0f) {
        m_target->setScale(m_endX, m_endY);
    } else {
        m_target->setScale(m_startX + (m_endX - m_startX) * t, m_startY + (m_endY - m_startY) * t);
    }
}

} // namespace pf
