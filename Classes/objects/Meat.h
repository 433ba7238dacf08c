// The ambrosia pickup of the wolf side (counted as a carrot). Touched, it plays the default collect and is gone after 0.6 s.
#pragma once

#include "objects/NpcBase.h"

class Meat : public NpcBase
{
public:
    static Meat* create();

    // Kinematic 54 x 54 box.
    void initPhysicsBody(b2World* world) override;

protected:
    Meat();
};
