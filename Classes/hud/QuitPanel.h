// The exit confirmation over a dimmed screen: okay asks the host to exit,
// cancel closes the confirmation state. Its open state lives in two statics,
// apart from the panel node, so a host cancel closes it from anywhere.
#pragma once

#include "SpriteBase.h"

namespace pf {
class Event;
class Ref;
class Sprite;
class Touch;
}

class QuitPanel : public SpriteBase
{
public:
    static bool s_bHasQuitPanel;    // a confirmation is open
    static unsigned s_nPauseFlags;  // the pause flags found when it opened

    // Autoreleased; null when init fails. The screen base pushes the state first.
    static QuitPanel* create();
    // Marks a confirmation open with `flags` unless one is open already (the
    // first flags are kept); returns the flags given.
    static unsigned pushQuitPanel(unsigned flags);
    // Nothing when none is open. Else forgets it and, when the kept flags were
    // not 0, clears pause flag 8 and sends QUIT_PANEL_HIDE; otherwise clears every
    // pause flag and sends RESUME_GAME.
    static void popQuitPanel();
    // Tests only.
    static void resetForTests();

    bool init() override;
    // Plays the click when a button was pressed, then asks the host to exit.
    virtual void okayCallback(pf::Ref* sender);
    virtual void cancelCallback(pf::Ref* sender);
    virtual bool onTouchBegan(pf::Touch* touch, pf::Event* event);
    virtual void onTouchEnded(pf::Touch* touch, pf::Event* event);
    // Shakes the title for 1.2 s every 2.7 s.
    void applyYoyoAction(pf::Sprite* sprite);
    void delayConfirmQuit(float dt);

protected:
    QuitPanel() = default;
};
