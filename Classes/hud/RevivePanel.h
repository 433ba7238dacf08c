// The revive offer shown when the hero dies: for about four seconds one revive
// item may be spent to go on. It ends in REVIVE (a revive spent) or a plain
// STAGE_END (the countdown ran out); the screen base removes it afterwards.
#pragma once

#include "SpriteBase.h"

namespace pf {
class BitmapLabel;
class Button;
class EventCustom;
class Node;
class Ref;
}

class RevivePanel : public SpriteBase
{
public:
    static constexpr float kCountdownSeconds = 3.0f;
    static constexpr float kOpeningSeconds = 1.0f;

    // Autoreleased; null when init fails.
    static RevivePanel* create();
    bool init() override;

    virtual void okayCallback(pf::Ref* sender);
    // Plays the click; nothing calls it.
    virtual void cancelCallback(pf::Ref* sender);
    void update(float dt) override;

    // Counts down again from 3 s while the offer is open (neither spent nor ended).
    void onReturnToMainSceneHandler(pf::EventCustom* event);
    void delayHeartBeat(float dt);
    void setCountDownTick(int ms);

    pf::Button* getReviveButton() const { return m_reviveBtn; }
    pf::BitmapLabel* getCountDownLabel() const { return m_countLabel; }
    float getSecondsLeft() const { return m_fSecondsLeft; }
    // True once a revive was spent or the stage end was sent.
    bool isClosed() const { return m_bClosed; }

protected:
    RevivePanel() = default;
    ~RevivePanel() override;

private:
    void applyYoyoAction(pf::Node* node);
    // Seconds left back to the full count, its first number shown, ticks on.
    void startCountDown();
    void playHeartBeatSound();

    pf::Button* m_reviveBtn = nullptr;
    pf::BitmapLabel* m_countLabel = nullptr;
    float m_fSecondsLeft = kCountdownSeconds;
    bool m_bClosed = false;
};
