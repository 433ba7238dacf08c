/*
 * Forwards two calls to static callbacks, testing each first because calling an empty
 * std::function throws; units can therefore call before anything is connected or after reset has
 * emptied the slots.
 */
#include "units/HeroHooks.h"

#include "platform/Log.h"

std::function<void(bool)> HeroHooks::s_showSuperModeMask;
std::function<void()> HeroHooks::s_playCoinSound;

void HeroHooks::showSuperModeMask(bool show)
{
    if (s_showSuperModeMask)
        s_showSuperModeMask(show);
    else
        pf::logDebug("HeroHooks: no letterbox connected (show %d)", show ? 1 : 0);
}

void HeroHooks::playCoinSound()
{
    if (s_playCoinSound)
        s_playCoinSound();
    else
        pf::logDebug("HeroHooks: no coin sound connected");
}

void HeroHooks::reset()
{
    s_showSuperModeMask = nullptr;
    s_playCoinSound = nullptr;
}
