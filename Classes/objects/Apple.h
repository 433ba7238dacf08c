// The watermelon pickup of the wolf side (counted as a wing). Touched, it plays the default collect and is gone after 0.6 s.
#pragma once

#include "objects/NpcBase.h"

class Apple : public NpcBase
{
public:
    static Apple* create();

    // Kinematic 54 x 54 box.
    void initPhysicsBody(b2World* world) override;

protected:
    Apple();
};
