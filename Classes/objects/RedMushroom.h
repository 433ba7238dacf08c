// The entry of the rainbow run; it stands still. Touched, it plays the default collect and is gone after 0.6 s.
#pragma once

#include "objects/NpcBase.h"

class RedMushroom : public NpcBase
{
public:
    static RedMushroom* create();

    // Kinematic 54 x 54 box.
    void initPhysicsBody(b2World* world) override;
    // Nothing: the entry stands still.
    void start() override;

protected:
    RedMushroom();
};
