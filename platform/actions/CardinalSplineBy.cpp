/*
 * Moves a target along a spline through offsets from its start. pointAt() finds the segment for
 * the progress and blends its two ends with their outer neighbours, and update() adds the result
 * to a start position that follows moves made by others. startWithTarget() must come first, as it
 * records the positions that update() compares with.
 */
#include "platform/actions/CardinalSplineBy.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/scene/Node.h"

namespace pf {

CardinalSplineBy* CardinalSplineBy::create(float duration, const std::vector<Vec2>& points, float tension)
{
    CardinalSplineBy* action = new (std::nothrow) CardinalSplineBy();
    if (action && action->initWithDuration(duration, points, tension)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool CardinalSplineBy::initWithDuration(float duration, const std::vector<Vec2>& points, float tension)
{
    if (points.empty()) {
        logError("CardinalSplineBy::create: at least one point is required");
        return false;
    }
    ActionInterval::initWithDuration(duration);
    m_points = points;
    m_tension = tension;
    return true;
}

CardinalSplineBy* CardinalSplineBy::clone() const
{
    return create(m_duration, m_points, m_tension);
}

CardinalSplineBy* CardinalSplineBy::reverse() const
{
    // back() relies on initWithDuration() having refused an empty list. Offsets are re-based on
    // the last point: (0, 0), (50, 20), (100, 0) become (0, 0), (-50, 20), (-100, 0).
    const Vec2 last = m_points.back();
    std::vector<Vec2> reversed;
    reversed.reserve(m_points.size());
    for (auto it = m_points.rbegin(); it != m_points.rend(); ++it) {
        reversed.push_back(*it - last);
    }
    return create(m_duration, reversed, m_tension);
}

void CardinalSplineBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
    m_previousPosition = m_startPosition;
}

Vec2 CardinalSplineBy::pointAt(float t) const
{
    const size_t count = m_points.size();
    if (count == 1 || t <= 0.0f) {
        return m_points.front();
    }
    if (t >= 1.0f) {
        return m_points.back();
    }
    const float segments = static_cast<float>(count - 1);
    // Five points make 4 segments, so t = 0.6 gives 2.4: segment 2, local progress 0.4. The min()
    // keeps a product rounded up to 4 in the last segment.
    const size_t index = std::min(count - 2, static_cast<size_t>(t * segments));
    const float lt = t * segments - static_cast<float>(index);
    // Repeats the first or last point where a neighbour would lie outside the list, as happens in
    // the first and last segments.
    auto at = [this, count](long i) {
        return m_points[static_cast<size_t>(std::min<long>(static_cast<long>(count) - 1, std::max<long>(0, i)))];
    };
    const long i = static_cast<long>(index);
    const Vec2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // Tension 1 makes s 0, which removes p0 and p3 and leaves straight lines between the points.
    const float s = (1.0f - m_tension) / 2.0f;
    const float t2 = lt * lt;
    const float t3 = t2 * lt;
    // At lt = 0 only b2 is 1 and at lt = 1 only b3 is, so the curve passes through p1 and p2 and
    // segments join without a gap.
    const float b1 = s * (-t3 + 2.0f * t2 - lt);
    const float b2 = s * (-t3 + t2) + (2.0f * t3 - 3.0f * t2 + 1.0f);
    const float b3 = s * (t3 - 2.0f * t2 + lt) + (-2.0f * t3 + 3.0f * t2);
    const float b4 = s * (t3 - t2);
    return p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4;
}

void CardinalSplineBy::update(float t)
{
    if (!m_target) {
        return;
    }
    // Whatever moved the target since the last update is added to the start. If x was left at 50
    // and is now 53, the whole path shifts by 3 instead of undoing that move.
    m_startPosition += m_target->getPosition() - m_previousPosition;
    const Vec2 position = m_startPosition + pointAt(t);
    m_target->setPosition(position);
    m_previousPosition = position;
}

} // namespace pf
