/*
 * Drives a node along a cubic curve by adding a start-relative offset to a tracked start position.
 * Starting records that position, and each update first shifts it by outside movement, so
 * simultaneous moves add up.
 */
#include "platform/BezierBy.h"

#include "platform/Node.h"

namespace pf {

namespace {
float bezierAt(float a, float b, float c, float d, float t)
{
    const float u = 1.0f - t;
    return u * u * u * a + 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}
} // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config)
{
    BezierBy* action = new (std::nothrow) BezierBy();
    if (action && action->initWithDuration(duration, config)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config)
{
    ActionInterval::initWithDuration(duration);
    m_config = config;
    return true;
}

BezierBy* BezierBy::clone() const
{
    return create(m_duration, m_config);
}

BezierBy* BezierBy::reverse() const
{
    BezierConfig r;
    r.endPosition = -m_config.endPosition;
    // Control points swap and are re-measured from the old end. On one axis, controls 2 and 6 with
    // end 10 become -4 and -8 with end -10.
    r.controlPoint1 = m_config.controlPoint2 - m_config.endPosition;
    r.controlPoint2 = m_config.controlPoint1 - m_config.endPosition;
    return create(m_duration, r);
}

void BezierBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
    m_previousPosition = m_startPosition;
    m_firstStart = m_startPosition;
}

void BezierBy::update(float t)
{
    if (!m_target) {
        return;
    }
    // Whatever moved the target since the last update shifts the whole curve; without this, the
    // setPosition below would undo it.
    m_startPosition += m_target->getPosition() - m_previousPosition;
    Vec2 position;
    if (t == 1.0f) {
        // Using m_end itself avoids the rounding of start plus offset; the bracket adds the
        // outside movement gathered since the start.
        position = m_hasEnd ? m_end + (m_startPosition - m_firstStart) : m_startPosition + m_config.endPosition;
    } else {
        const BezierConfig& c = m_config;
        position = m_startPosition +
                   Vec2(bezierAt(0.0f, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t),
                        bezierAt(0.0f, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t));
    }
    m_target->setPosition(position);
    m_previousPosition = position;
}

} // namespace pf
