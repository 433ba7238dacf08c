// The pear pickup of the rabbit side. Touched, it plays the default collect and is gone after 0.6 s.
#pragma once

#include "objects/NpcBase.h"

class Carrot : public NpcBase
{
public:
    static Carrot* create();

    // Kinematic 54 x 54 box.
    void initPhysicsBody(b2World* world) override;

protected:
    Carrot();
};
