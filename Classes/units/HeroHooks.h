// The calls the units make into layers that are connected to them from outside:
// the HUD's super-mode letterbox and the coin pickup sound. The HUD and the coins
// set the hooks; while one is empty the call only writes a debug line.
#pragma once

#include <functional>

class HeroHooks
{
public:
    HeroHooks() = delete;

    // Shows (true) or hides the super-mode letterbox.
    static std::function<void(bool show)> s_showSuperModeMask;
    // Plays the coin pickup sound.
    static std::function<void()> s_playCoinSound;

    static void showSuperModeMask(bool show);
    static void playCoinSound();
    // Empties both hooks (tests, run end).
    static void reset();
};
