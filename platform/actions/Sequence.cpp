/*
 * Turns overall progress into seconds and walks through the children by the start times fixed at
 * init. A child is started only when its turn comes, so it sees the node as the ones before it
 * left it. stop() ends the child that is under way and moves the index past the last one, so a
 * later update does nothing until the next start.
 */
#include "platform/actions/Sequence.h"

#include "platform/base/Log.h"

namespace pf {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    Sequence* action = new (std::nothrow) Sequence();
    if (action && action->initWithActions(actions)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    if (hasEndless(actions, "Sequence")) {
        return false;
    }
    const size_t first = m_actions.size();
    adoptActions(actions);
    double total = 0.0;
    for (size_t i = first; i < m_actions.size(); ++i) {
        // Children of 1, 0 and 2 seconds get the starts 0, 1 and 1, with a total of 3.
        m_starts.push_back(total);
        total += m_actions[i]->getDuration();
    }
    ActionInterval::initWithDuration(static_cast<float>(total));
    return true;
}

Sequence* Sequence::clone() const
{
    return create(clonedActions());
}

Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    if (!reverseEach(std::vector<FiniteTimeAction*>(m_actions.rbegin(), m_actions.rend()), reversed)) {
        logWarn("Sequence::reverse: an action in the sequence cannot be reversed");
        return nullptr;
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop()
{
    if (m_current < m_actions.size() && m_currentStarted) {
        m_actions[m_current]->stop();
    }
    m_current = m_actions.size();
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    Node* target = m_target;
    const double now = static_cast<double>(t) * m_duration;
    while (m_current < m_actions.size()) {
        FiniteTimeAction* action = m_actions[m_current];
        if (!m_currentStarted) {
            action->startWithTarget(target);
            m_currentStarted = true;
        }
        const double begin = m_starts[m_current];
        const double length = action->getDuration();
        // At t = 1 all remaining children finish, whatever the rounding. In the example above, t =
        // 0.5 is 1.5 s: one update finishes the first two children and gives the third 0.25.
        if (t >= 1.0f || now + kTimeEpsilon >= begin + length) {
            // Finished: hand the child exactly its end, then go on to the next.
            action->update(1.0f);
            action->stop();
            ++m_current;
            m_currentStarted = false;
            continue;
        }
        action->update(static_cast<float>((now - begin) / length));
        break;
    }
}

} // namespace pf
