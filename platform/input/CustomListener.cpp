/*
 * Builds listeners that pair an event name, used as the listener id, with a callback, and forwards
 * events to that callback.
 */
#include "platform/input/CustomListener.h"

#include "platform/base/Log.h"

#include <new>

namespace pf {

CustomListener::CustomListener(const std::string& eventName, const Callback& callback)
    : EventListener(Type::CUSTOM, eventName)
    , m_callback(callback)
{
}

CustomListener* CustomListener::create(const std::string& eventName, const Callback& callback)
{
    // An empty name only warns; the listener is still created and returned.
    if (eventName.empty())
        logWarn("CustomListener::create: empty event name, the listener will never be called");
    CustomListener* listener = new (std::nothrow) CustomListener(eventName, callback);
    if (listener != nullptr)
        listener->autorelease();
    return listener;
}

void CustomListener::invoke(EventCustom* event) const
{
    // Calling an empty std::function would throw, so a listener without a callback ignores the
    // event.
    if (m_callback)
        m_callback(event);
}

} // namespace pf
