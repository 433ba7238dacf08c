// The pickup of the second form. Touched, it plays the default collect and is gone after 0.6 s.
#pragma once

#include "objects/NpcBase.h"

class Morph2 : public NpcBase
{
public:
    static Morph2* create();

    // Kinematic 100 x 80 box.
    void initPhysicsBody(b2World* world) override;

protected:
    Morph2();
};
