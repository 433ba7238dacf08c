// A coin or gem of a coin array, advanced by its array once per frame. Pulled to
// the hero by the magnet (or always, in an auto-attract array); the hero's bound
// rectangle meeting its pick rectangle reports HIT_NPC 1 once; on the next update
// a coin flies over the HUD to the coin counter (at most one flight starts per
// 0.1 s, the others are hidden and counted 0.15 s later) and a gem pops 240 px
// up; both then report GET_COIN_ANIMATION 1 and are finished.
#pragma once

#include "platform/nodes/Sprite.h"

#include <cstdint>

class Coin : public pf::Sprite
{
public:
    enum : int
    {
        STATE_IDLE = 0,
        STATE_TOUCHED = 1,
        STATE_COLLECTING = 2,
        STATE_FINISHED = -1,
    };
    static const char* const kCoinFrame; // "Images/specie.png"
    static const char* const kGemFrame;  // "Images/gem.png"
    static const char* const kSound;     // "Audio/coin.wav"
    static constexpr double kThrottle = 0.1;
    static constexpr float kHiddenCountDelay = 0.15f;
    // The stamp of a throttle that has not fired yet: game time starts at 0 and
    // the first call passes.
    static constexpr double kNeverStamped = -1.0;

    // `autoAttract` non-zero: pulled without the magnet; `kind` non-zero: a gem.
    // Autoreleased; null when the frame is in no loaded sheet.
    static Coin* create(int autoAttract, int kind);
    ~Coin() override;

    bool init() override;
    void start();
    // The magnet, the touch test and the start of the collection. Called by the
    // coin array, not by the scheduler.
    void update(float dt) override;
    // Ends the coin and reports it to the HUD.
    virtual void removeThis();

    pf::Vec2 calcScreenSpaceCoord() const;
    void changeToEffect();
    // The gem pop.
    void endEffect1();
    void flyTo(const pf::Vec2& target);
    void delayRemove(float dt);

    bool canRemove() const { return m_nTouchState < 0; }
    int getTouchState() const { return m_nTouchState; }
    void setIndex(unsigned index) { m_nIndex = index; }
    unsigned getIndex() const { return m_nIndex; }
    bool isGotCount() const { return m_bGotCount; }
    void setGotCount(bool got) { m_bGotCount = got; }
    bool isGem() const { return m_nKind != 0; }
    int getKind() const { return m_nKind; }
    int getAutoAttract() const { return m_nAutoAttract; }
    const pf::Rect& getPickRect() const { return m_pickRect; }

    // The coin sound, at most once per 0.1 s.
    static void playSoundEffect();
    // Velocity of the magnet pull along `direction` (already divided by the
    // length when that is above 0.01) at `length` px from the magnet point.
    static pf::Vec2 magnetVelocity(const pf::Vec2& direction, float length);

    // The game time the throttles read (the engine's stepped clock), seconds.
    static double now();
    // Tests: both stamps back to before the first frame.
    static void resetForTests();

    static double s_dLastTimeStamp;
    static double s_dFlyTimeStamp;

protected:
    Coin(int autoAttract, int kind);

private:
    int m_nTouchState = STATE_IDLE;
    int m_nAutoAttract;
    int m_nKind;
    unsigned m_nIndex = 0;
    pf::Rect m_pickRect;
    bool m_bGotCount = false;
};

// The screen point of a node on the scrolling track: its parent's offset less
// the run's distance and vertical position. A node without a parent or on the
// HUD's effect layer is already at its screen point.
pf::Vec2 trackPointOnScreen(const pf::Node* node);
// Moves a track node onto the HUD's effect layer at the same screen point (held
// across the move); nothing without an effect layer or when it is there already.
void moveToEffectLayer(pf::Node* node);
