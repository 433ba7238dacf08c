/*
 * Constructs a keyboard event from a key code and its pressed or released state.
 */
#include "platform/input/KeyEvent.h"

namespace pf {

KeyEvent::KeyEvent(KeyCode keyCode, bool pressed)
    : Event(Type::KEYBOARD)
    , m_keyCode(keyCode)
    , m_pressed(pressed)
{
}

} // namespace pf
