/*
 * Turns frame times into progress: step() sums dt and passes the share of the duration reached to
 * update(), until the done flag stops it. startWithTarget() rewinds the time and the flag, so the
 * same action can run again.
 */
#include "platform/actions/ActionInterval.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace pf {

ActionInterval* ActionInterval::reverse() const
{
    logWarn("ActionInterval::reverse: this action cannot be reversed");
    return nullptr;
}

bool ActionInterval::initWithDuration(float duration)
{
    m_duration = std::max(0.0f, duration);
    m_elapsed = 0.0;
    m_done = false;
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0;
    m_done = false;
}

void ActionInterval::step(float dt)
{
    if (m_done) {
        return;
    }
    m_elapsed += std::max(0.0f, dt);
    float t = 1.0f;
    // The epsilon ends the action when rounding leaves the sum a hair short of the duration. A
    // duration of 0 goes to the else branch, so it is never divided by.
    if (m_elapsed + kTimeEpsilon < m_duration) {
        t = static_cast<float>(m_elapsed / m_duration);
        t = std::min(std::max(t, 0.0f), 1.0f);
    } else {
        m_done = true;
    }
    update(t);
}

bool ActionInterval::isDone() const
{
    return m_done;
}

} // namespace pf
