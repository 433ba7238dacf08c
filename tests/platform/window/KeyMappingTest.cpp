/*
 * Checks the two ways to a key code: from an SDL key and from a name in an input script. The
 * tables compare enumerators, which would still match after a renumbering, so the first test also
 * pins the plain numbers.
 */
#include "platform/window/KeyMapping.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

using pf::KeyCode;
using pf::KeyMapping;

namespace {

TEST(KeyMappingTest, KeysStandForTheCodesTheGameReads)
{
    // Several keys may share a code, and a key without a mapping gives KEY_NONE. Mind the
    // crossing: the backspace key gives KEY_BACK, while the digit 1 gives KEY_BACKSPACE.
    const struct {
        int sdlKey;
        KeyCode code;
    } cases[] = {
        {SDLK_ESCAPE, KeyCode::KEY_BACK},         {SDLK_BACKSPACE, KeyCode::KEY_BACK},
        {SDLK_AC_BACK, KeyCode::KEY_BACK},        {SDLK_F1, KeyCode::KEY_MENU},
        {SDLK_SPACE, KeyCode::KEY_UP_ARROW},      {SDLK_UP, KeyCode::KEY_UP_ARROW},
        {SDLK_1, KeyCode::KEY_BACKSPACE},         {SDLK_2, KeyCode::KEY_LEFT_ARROW},
        {SDLK_3, KeyCode::KEY_RIGHT_ARROW},       {SDLK_LEFT, KeyCode::KEY_LEFT_ARROW},
        {SDLK_RIGHT, KeyCode::KEY_RIGHT_ARROW},   {SDLK_DOWN, KeyCode::KEY_DOWN_ARROW},
        {SDLK_a, KeyCode::KEY_NONE},              {SDLK_4, KeyCode::KEY_NONE},
        {SDLK_RETURN, KeyCode::KEY_NONE},         {SDLK_F2, KeyCode::KEY_NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyMapping::fromSdlKey(c.sdlKey), c.code) << SDL_GetKeyName(c.sdlKey);
    }
    // The numbers the game compares.
    EXPECT_EQ(int(KeyMapping::fromSdlKey(SDLK_ESCAPE)), 6);
    EXPECT_EQ(int(KeyMapping::fromSdlKey(SDLK_F1)), 18);
    EXPECT_EQ(int(KeyMapping::fromSdlKey(SDLK_1)), 7);
    EXPECT_EQ(int(KeyMapping::fromSdlKey(SDLK_2)), 26);
    EXPECT_EQ(int(KeyMapping::fromSdlKey(SDLK_3)), 27);
    EXPECT_EQ(int(KeyMapping::fromSdlKey(SDLK_SPACE)), 28);
}

TEST(KeyMappingTest, ScriptNames)
{
    // Names are lower case and matched exactly, so "Back" and the empty name are unknown.
    const struct {
        const char* name;
        bool known;
        KeyCode code;
    } cases[] = {
        {"back", true, KeyCode::KEY_BACK},       {"menu", true, KeyCode::KEY_MENU},
        {"backspace", true, KeyCode::KEY_BACKSPACE}, {"left", true, KeyCode::KEY_LEFT_ARROW},
        {"right", true, KeyCode::KEY_RIGHT_ARROW}, {"up", true, KeyCode::KEY_UP_ARROW},
        {"down", true, KeyCode::KEY_DOWN_ARROW}, {"Back", false, KeyCode::KEY_NONE},
        {"", false, KeyCode::KEY_NONE},          {"jump", false, KeyCode::KEY_NONE},
    };
    for (const auto& c : cases) {
        // Starting from KEY_NONE, an unknown name must not leave any other code behind, besides
        // returning false.
        KeyCode code = KeyCode::KEY_NONE;
        EXPECT_EQ(KeyMapping::fromName(c.name, code), c.known) << c.name;
        EXPECT_EQ(code, c.code) << c.name;
    }
}

} // namespace
