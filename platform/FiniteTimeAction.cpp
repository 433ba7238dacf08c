/*
 * Supplies the default reverse(), which warns and returns null; callers must handle that.
 */
#include "platform/FiniteTimeAction.h"

#include "platform/Log.h"

namespace pf {

FiniteTimeAction* FiniteTimeAction::reverse() const
{
    logWarn("FiniteTimeAction::reverse: this action cannot be reversed");
    return nullptr;
}

} // namespace pf
