/*
 * Applies its effect through a single update(1): the first step after a start does it, and later
 * steps return early until startWithTarget() clears the flag.
 */
#include "platform/actions/ActionInstant.h"

namespace pf {

ActionInstant* ActionInstant::reverse() const
{
    return clone();
}

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float)
{
    if (m_done) {
        return;
    }
    // Set before update(), so code called from there already sees the action as done.
    m_done = true;
    update(1.0f);
}

bool ActionInstant::isDone() const
{
    return m_done;
}

} // namespace pf
