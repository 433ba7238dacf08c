/*
 * Default for actions that have no reverse: callers must expect null, as
 * CompositeAction::reverseEach() does.
 */
#include "platform/actions/FiniteTimeAction.h"

#include "platform/base/Log.h"

namespace pf {

FiniteTimeAction* FiniteTimeAction::reverse() const
{
    logWarn("FiniteTimeAction::reverse: this action cannot be reversed");
    return nullptr;
}

} // namespace pf
