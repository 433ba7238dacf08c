// The peach pickup: a throwing item (see CollectableItem).
#pragma once

#include "objects/CollectableItem.h"

class Banana : public CollectableItem
{
public:
    static Banana* create();

    // Kinematic 54 x 54 box.
    void initPhysicsBody(b2World* world) override;

protected:
    Banana();
};
