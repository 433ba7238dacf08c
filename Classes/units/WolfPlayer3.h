// The wolf side's hero of the boss bonus run: the wolf hero running at a
// constant 1.5 x normal speed, jumping by itself every 1 to 2.5 s, restarting
// every animation it is asked for and reacting to a short list of buffs (laugh,
// throw, catch). Game thread only.
#pragma once

#include "units/WolfPlayer.h"

class WolfPlayer3 : public WolfPlayer
{
public:
    // Autoreleased; null when init fails.
    static WolfPlayer3* create();

    // The wolf hero's update, then the jump timer (which runs also while the
    // base update holds for the first landing or a pause).
    void update(float seconds) override;
    // Restarts the animation even when it runs already, at time scale 1.
    void playAnimation(const std::string& name, bool loop) override;
    // Horizontal velocity 1.5 x normal speed, whatever the buffs.
    void updatePosition(float seconds) override;
    void onBuffAdded(BuffItem* item) override;
    void onBuffEnd(BuffItem* item) override;
    void onBuffUpdate(BuffItem* item, float seconds) override;

    float getJumpTimer() const { return jumpTimer; }

protected:
    WolfPlayer3();
    ~WolfPlayer3() override;

    float jumpTimer;
};
