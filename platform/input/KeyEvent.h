// A key press or release, as delivered to KeyListeners.
#pragma once

#include "platform/input/Event.h"
#include "platform/input/KeyCode.h"

namespace pf {

class KeyEvent : public Event {
public:
    KeyEvent(KeyCode keyCode, bool pressed);

    KeyCode getKeyCode() const { return m_keyCode; }
    bool isPressed() const { return m_pressed; }

private:
    KeyCode m_keyCode;
    bool m_pressed;
};

} // namespace pf
