// The entry of the boss run: its picture pulses; touched, it plays the default
// collect and is gone after 0.6 s.
#pragma once

#include "objects/NpcBase.h"

class Boss : public NpcBase
{
public:
    static Boss* create();

    // Kinematic 100 x 100 box.
    void initPhysicsBody(b2World* world) override;
    // The picture scales by 1.2 and back, 0.4 s each way, for ever.
    void start() override;

protected:
    Boss();
};
