/*
 * Evaluates a cubic Bezier curve as an offset from where the move began. The config holds only
 * offsets, so clone() can copy it unchanged, while reverse() has to re-base it on the old end
 * point.
 */
#include "platform/actions/BezierBy.h"

#include <new>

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
    // The old end becomes the origin and the control points swap places. With control points (20,
    // 50) and (80, 50) and end (100, 0), the reverse gets (-20, 50), (-80, 50) and (-100, 0).
    BezierConfig r;
    r.endPosition = -m_config.endPosition;
    r.controlPoint1 = m_config.controlPoint2 - m_config.endPosition;
    r.controlPoint2 = m_config.controlPoint1 - m_config.endPosition;
    return create(m_duration, r);
}

Vec2 BezierBy::offsetAt(float t) const
{
    const BezierConfig& c = m_config;
    // The curve's first point is 0 because offsets are measured from the start.
    return Vec2(bezierAt(0.0f, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t),
                bezierAt(0.0f, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t));
}

} // namespace pf
