/*
 * Takes the target out of its parent at update, passing on the cleanup flag chosen at creation;
 * without a target it does nothing.
 */
#include "platform/actions/RemoveSelf.h"

#include "platform/scene/Node.h"

namespace pf {

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    RemoveSelf* action = new (std::nothrow) RemoveSelf();
    if (!action) {
        return nullptr;
    }
    action->m_cleanup = cleanup;
    action->autorelease();
    return action;
}

RemoveSelf* RemoveSelf::clone() const
{
    return create(m_cleanup);
}

void RemoveSelf::update(float)
{
    if (m_target) {
        m_target->removeFromParentAndCleanup(m_cleanup);
    }
}

} // namespace pf
