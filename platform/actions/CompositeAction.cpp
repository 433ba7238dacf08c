/*
 * Owns the child list of a composite and offers the steps to build one: cut the arguments at the
 * first null, refuse endless actions, then adopt the rest. Cloning and reversing produce plain
 * lists that hold no reference of their own until adoptActions() retains them.
 */
#include "platform/actions/CompositeAction.h"

#include "platform/base/Log.h"

namespace pf {

CompositeAction::~CompositeAction()
{
    // Pairs with the retain() in adoptActions(); anything put into m_actions another way would be
    // released once too often.
    for (FiniteTimeAction* action : m_actions) {
        action->release();
    }
}

std::vector<FiniteTimeAction*> CompositeAction::untilFirstNull(const std::vector<FiniteTimeAction*>& list)
{
    std::vector<FiniteTimeAction*> actions;
    // Stops at a null, whereas adoptActions() skips it: {a, null, b} gives {a} here but a and b
    // there.
    for (FiniteTimeAction* action : list) {
        if (!action) {
            break;
        }
        actions.push_back(action);
    }
    return actions;
}

bool CompositeAction::hasEndless(const std::vector<FiniteTimeAction*>& actions, const char* composite)
{
    for (FiniteTimeAction* action : actions) {
        // Null entries are passed over, so an unfiltered list can be checked too.
        if (action && action->isEndless()) {
            logError("%s::create: an endless action (RepeatForever) would never finish; run it on its own, "
                     "outermost", composite);
            return true;
        }
    }
    return false;
}

void CompositeAction::adoptActions(const std::vector<FiniteTimeAction*>& actions)
{
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            continue;
        }
        action->retain();
        m_actions.push_back(action);
    }
}

std::vector<FiniteTimeAction*> CompositeAction::clonedActions() const
{
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : m_actions) {
        copies.push_back(action->clone());
    }
    return copies;
}

bool CompositeAction::reverseEach(const std::vector<FiniteTimeAction*>& actions,
                                  std::vector<FiniteTimeAction*>& reversed)
{
    // Drops what the caller had in the list. After a false return it holds only the actions
    // reversed before the failure, so it must not be used as a full result.
    reversed.clear();
    for (FiniteTimeAction* action : actions) {
        FiniteTimeAction* r = action->reverse();
        if (!r) {
            return false;
        }
        reversed.push_back(r);
    }
    return true;
}

} // namespace pf
