#include "platform/actions/Call.h"

namespace pf {

Call* Call::create(const std::function<void()>& function)
{
    Call* action = new (std::nothrow) Call();
    if (!action) {
        return nullptr;
    }
    action->m_function = function;
    action->autorelease();
    return action;
}

Call* Call::clone() const
{
    return create(m_function);
}

void Call::update(float)
{
    if (m_function) {
        // A copy: the function may stop this action and drop the last reference to it.
        const std::function<void()> function = m_function;
        function();
    }
}

} // namespace pf
