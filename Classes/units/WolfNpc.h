// The wolf runner of the rabbit side's rainbow bonus run: an opponent on a light
// body that the run keeps at a fixed screen x, its skeleton swinging 160 px out
// and back for ever (1.8 s each way) while it rushes, howling at the far end,
// and jumping 0.3 s after each jump of the hero, only from a run. It schedules
// its own update. Game thread only.
#pragma once

#include "units/EnemyBase.h"

namespace pf {
class ActionInterval;
}

class WolfNpc : public EnemyBase
{
public:
    static constexpr float kSwingSeconds = 1.8f;
    static constexpr float kSwingX = 160.0f;
    static constexpr float kJumpDelay = 0.3f;

    // Autoreleased; null when init fails.
    static WolfNpc* create();

    // Nothing while waiting for the hero's first landing or with pause bit 1.
    void update(float dt) override;
    // Light body, skeleton (none when the pool cannot make it), swing, skin of
    // the opponent's category, PLAYER_JUMP, scheduled update.
    bool init() override;
    // Keeps the category and skin.
    void generateRandomRival() override {}

    virtual void onPlayerJumpHandler(pf::EventCustom* event);
    // Out by (dx, 0), doAction1, back, for ever; each leg eased sine in-out.
    virtual pf::ActionInterval* createYoyoAction(float duration, float dx);
    // The howl at the far end of the swing.
    void doAction1();

    float getJumpDelay() const { return jumpDelay; }

protected:
    WolfNpc();
    ~WolfNpc() override;

    float jumpDelay = 0.0f;
};
