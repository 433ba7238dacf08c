// Which keyboard keys stand for the device's keys, and the names an input script
// gives them. Escape and Backspace are the back key, F1 the menu key; Space and Up
// are the up arrow (jump), 1, 2 and 3 the codes of the three run items (backspace,
// left and right arrow); the arrow keys are themselves.
#pragma once

#include "platform/input/KeyCode.h"

#include <string>

namespace pf {

class KeyMapping {
public:
    KeyMapping() = delete;

    // An SDL key symbol (SDL_Keycode); KEY_NONE for keys the game does not read.
    static KeyCode fromSdlKey(int sdlKey);
    // "back", "menu", "backspace", "left", "right", "up", "down"; false otherwise.
    static bool fromName(const std::string& name, KeyCode& code);
};

} // namespace pf
