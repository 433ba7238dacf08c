// The wolf side's hero of the boss bonus run: the wolf hero running at a
// constant 1.5 x normal speed, jumping by itself every 1 to 2.5 s, restarting
// every animation it is asked for and reacting to a short list of buffs (laugh,
// throw, catch). Game thread only.
#pragma once

#include "units/BossRunHero.h"
#include "units/WolfPlayer.h"

class WolfPlayer3 : public BossRunHero<WolfPlayer>
{
public:
    // Autoreleased; null when init fails.
    static WolfPlayer3* create();

    void onBuffAdded(BuffItem* item) override;
    void onBuffEnd(BuffItem* item) override;
    void onBuffUpdate(BuffItem* item, float seconds) override;

protected:
    WolfPlayer3();
    ~WolfPlayer3() override;
};
