/*
 * Starts its children together and rescales the progress for those shorter than the spawn, so that
 * they keep their own pace. m_finished marks the children already stopped, which update and stop()
 * then leave alone until the next start. Children that last as long as the spawn are not marked by
 * update, even at t = 1.
 */
#include "platform/actions/Spawn.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace pf {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    Spawn* action = new (std::nothrow) Spawn();
    if (action && action->initWithActions(actions)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    if (hasEndless(actions, "Spawn")) {
        return false;
    }
    const size_t first = m_actions.size();
    adoptActions(actions);
    float longest = 0.0f;
    for (size_t i = first; i < m_actions.size(); ++i) {
        longest = std::max(longest, m_actions[i]->getDuration());
    }
    m_finished.assign(m_actions.size(), false);
    ActionInterval::initWithDuration(longest);
    return true;
}

Spawn* Spawn::clone() const
{
    return create(clonedActions());
}

Spawn* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    if (!reverseEach(m_actions, reversed)) {
        logWarn("Spawn::reverse: an action in the spawn cannot be reversed");
        return nullptr;
    }
    return create(reversed);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Without this a second run would skip the children that finished in the first.
    m_finished.assign(m_actions.size(), false);
    for (FiniteTimeAction* action : m_actions) {
        action->startWithTarget(target);
    }
}

void Spawn::stop()
{
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_finished[i]) {
            m_actions[i]->stop();
            m_finished[i] = true;
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t)
{
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_finished[i]) {
            continue;
        }
        FiniteTimeAction* action = m_actions[i];
        const float length = action->getDuration();
        if (length >= m_duration) {
            // The longest follow the spawn's own progress, an ease's overshoot
            // included; stop() ends them.
            action->update(t);
            continue;
        }
        float local = 1.0f;
        // In a 4 s spawn a 1 s child gets 0.4 at t = 0.1 and 1 from t = 0.25 on. A child of zero
        // length gets 1 at the first update and is kept out of the division.
        if (t < 1.0f && length > 0.0f) {
            local = std::min(1.0f, static_cast<float>(static_cast<double>(t) * m_duration / length));
        }
        action->update(local);
        if (local >= 1.0f) {
            // Marked before the child's stop, so that a stop of the whole spawn reached from
            // within that call would not stop the child twice.
            m_finished[i] = true;
            action->stop();
        }
    }
}

} // namespace pf
