/*
 * Hands the current target to a stored function from the single update() of an instant action.
 */
#include "platform/actions/CallWithNode.h"

namespace pf {

CallWithNode* CallWithNode::create(const std::function<void(Node*)>& function)
{
    CallWithNode* action = new (std::nothrow) CallWithNode();
    if (!action) {
        return nullptr;
    }
    action->m_function = function;
    action->autorelease();
    return action;
}

CallWithNode* CallWithNode::clone() const
{
    return create(m_function);
}

void CallWithNode::update(float)
{
    if (m_function) {
        // A copy, since the function may drop the last reference to this action and so destroy
        // m_function while it runs.
        const std::function<void(Node*)> function = m_function;
        function(m_target);
    }
}

} // namespace pf
