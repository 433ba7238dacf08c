// Listener for key presses and releases; either callback may be left empty.
#pragma once

#include "platform/Event.h"
#include "platform/EventListener.h"
#include "platform/KeyCode.h"

#include <functional>

namespace pf {

class KeyListener : public EventListener {
public:
    static const char* const kListenerId;

    // Autoreleased; register it with the EventDispatcher.
    static KeyListener* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

    bool checkAvailable() const override;

private:
    KeyListener();
};

} // namespace pf
