/*
 * Waits by letting the inherited step() count the time while update() changes nothing. A pause has
 * no direction, so its reverse is an equal pause.
 */
#include "platform/actions/Delay.h"

namespace pf {

Delay* Delay::create(float duration)
{
    Delay* action = new (std::nothrow) Delay();
    if (action && action->initWithDuration(duration)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

Delay* Delay::clone() const
{
    return create(m_duration);
}

Delay* Delay::reverse() const
{
    return create(m_duration);
}

void Delay::update(float) {}

} // namespace pf
