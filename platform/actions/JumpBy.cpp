/*
 * Computes a straight move with parabolic hops added to y. Clones and reverses are rebuilt from
 * the same four parameters.
 */
#include "platform/actions/JumpBy.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace pf {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps)
{
    JumpBy* action = new (std::nothrow) JumpBy();
    if (action && action->initWithDuration(duration, delta, height, jumps)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps)
{
    ActionInterval::initWithDuration(duration);
    m_delta = delta;
    m_height = height;
    m_jumps = std::max(1, jumps);
    return true;
}

JumpBy* JumpBy::clone() const
{
    return create(m_duration, m_delta, m_height, m_jumps);
}

JumpBy* JumpBy::reverse() const
{
    // Only the offset changes sign; the height keeps its own, so the way back hops in the same
    // direction.
    return create(m_duration, -m_delta, m_height, m_jumps);
}

Vec2 JumpBy::offsetAt(float t) const
{
    // Progress within the current hop: 2 jumps at t = 0.25 give 0.5. At t = 1 it wraps to 0, so
    // the last hop ends without lift.
    const float frac = std::fmod(t * static_cast<float>(m_jumps), 1.0f);
    // The factor 4 makes the lift equal m_height at mid-hop, as 0.5 * 0.5 is 0.25.
    const float lift = m_height * 4.0f * frac * (1.0f - frac);
    return Vec2(m_delta.x * t, m_delta.y * t + lift);
}

} // namespace pf
