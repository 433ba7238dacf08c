// Integer key codes of key events; the numbers are those the game stores and
// compares (back 6, backspace 7, menu 18, arrows 26 to 29).
#pragma once

namespace pf {

enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_BACK = 6,
    KEY_ESCAPE = 6, // a desktop host's escape stands for the device's back key
    KEY_BACKSPACE = 7,
    KEY_MENU = 18,
    KEY_LEFT_ARROW = 26,
    KEY_RIGHT_ARROW = 27,
    KEY_UP_ARROW = 28,
    KEY_DOWN_ARROW = 29,
};

} // namespace pf
