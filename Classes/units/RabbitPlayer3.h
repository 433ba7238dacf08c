// The rabbit side's hero of the boss bonus run: the rabbit hero running at a
// constant 1.5 x normal speed, jumping by itself every 1 to 2.5 s, restarting
// every animation it is asked for and reacting to a short list of buffs. Its
// death after a bite ends the boss run ("boss_scene_end") instead of offering a
// revive. Game thread only.
#pragma once

#include "units/BossRunHero.h"
#include "units/RabbitPlayer.h"

class RabbitPlayer3 : public BossRunHero<RabbitPlayer>
{
public:
    // Autoreleased; null when init fails.
    static RabbitPlayer3* create();

    // "Audio/fuhuo.ogg" and BOSS_SCENE_END; no death is counted.
    void requestRevive() override;
    void onBuffAdded(BuffItem* item) override;
    void onBuffRemoved(BuffItem* item) override;
    void onBuffEnd(BuffItem* item) override;
    void onBuffUpdate(BuffItem* item, float seconds) override;

protected:
    RabbitPlayer3();
    ~RabbitPlayer3() override;
};
