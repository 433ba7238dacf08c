// The knife pickup: a throwing item (see CollectableItem).
#pragma once

#include "objects/CollectableItem.h"

class Leaf : public CollectableItem
{
public:
    static Leaf* create();

    // Kinematic 54 x 54 box.
    void initPhysicsBody(b2World* world) override;

protected:
    Leaf();
};
