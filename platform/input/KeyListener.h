// Listener for key presses and releases; either callback may be left empty.
#pragma once

#include "platform/input/Event.h"
#include "platform/input/EventListener.h"
#include "platform/input/KeyCode.h"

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
