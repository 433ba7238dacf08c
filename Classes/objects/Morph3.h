// The pickup of the third form. Touched, it plays the default collect and is gone after 0.6 s.
#pragma once

#include "objects/NpcBase.h"

class Morph3 : public NpcBase
{
public:
    static Morph3* create();

    // Kinematic 100 x 80 box.
    void initPhysicsBody(b2World* world) override;

protected:
    Morph3();
};
