/*
 * Supplies the default behaviour of an action: it binds a target at start, drops it at stop,
 * ignores progress and reports itself done.
 */
#include "platform/scene/Action.h"

#include "platform/base/Log.h"

namespace pf {

Action::~Action() = default;

Action* Action::reverse() const
{
    logWarn("Action::reverse: this action cannot be reversed");
    return nullptr;
}

void Action::startWithTarget(Node* target)
{
    m_target = target;
    m_originalTarget = target;
}

void Action::stop()
{
    // The original target stays readable after the stop.
    m_target = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

bool Action::isDone() const
{
    return true;
}

} // namespace pf
