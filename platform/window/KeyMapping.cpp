/*
 * Translates SDL key symbols and script key names into the game's key codes, through two
 * independent stateless lookups. Several keyboard keys may share one code, and the names cover the
 * same codes that the keyboard can produce.
 */
#include "platform/window/KeyMapping.h"

#include <SDL_keycode.h>

namespace pf {

KeyCode KeyMapping::fromSdlKey(int sdlKey)
{
    switch (sdlKey) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
        return KeyCode::KEY_BACK;
    case SDLK_F1:
    case SDLK_MENU:
        return KeyCode::KEY_MENU;
    case SDLK_SPACE:
    case SDLK_UP:
        return KeyCode::KEY_UP_ARROW;
    // The 1 key yields KEY_BACKSPACE, while the keyboard's own Backspace yields KEY_BACK above.
    case SDLK_1:
        return KeyCode::KEY_BACKSPACE;
    case SDLK_2:
    case SDLK_LEFT:
        return KeyCode::KEY_LEFT_ARROW;
    case SDLK_3:
    case SDLK_RIGHT:
        return KeyCode::KEY_RIGHT_ARROW;
    case SDLK_DOWN:
        return KeyCode::KEY_DOWN_ARROW;
    default:
        return KeyCode::KEY_NONE;
    }
}

bool KeyMapping::fromName(const std::string& name, KeyCode& code)
{
    static const struct {
        const char* name;
        KeyCode code;
    } kNames[] = {
        {"back", KeyCode::KEY_BACK},         {"menu", KeyCode::KEY_MENU},
        {"backspace", KeyCode::KEY_BACKSPACE}, {"left", KeyCode::KEY_LEFT_ARROW},
        {"right", KeyCode::KEY_RIGHT_ARROW}, {"up", KeyCode::KEY_UP_ARROW},
        {"down", KeyCode::KEY_DOWN_ARROW},
    };
    // The comparison is exact and case-sensitive, so "Back" is not found. On a miss `code` keeps
    // the caller's value.
    for (const auto& entry : kNames) {
        if (name == entry.name) {
            code = entry.code;
            return true;
        }
    }
    return false;
}

} // namespace pf
