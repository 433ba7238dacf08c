// Listener for custom events of one name; the callback gets the dispatched
// EventCustom itself (a subclass arrives as that subclass).
#pragma once

#include "platform/input/EventCustom.h"
#include "platform/input/EventListener.h"

#include <functional>
#include <string>

namespace pf {

class CustomListener : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    // Autoreleased; register it with EventDispatcher::addFixedListener or
    // addNodeListener (or use EventDispatcher::addCustomListener).
    static CustomListener* create(const std::string& eventName, const Callback& callback);

    bool checkAvailable() const override { return static_cast<bool>(m_callback); }
    void invoke(EventCustom* event) const;

private:
    CustomListener(const std::string& eventName, const Callback& callback);

    Callback m_callback;
};

} // namespace pf
