// The gourd pickup: a throwing item (see CollectableItem).
#pragma once

#include "objects/CollectableItem.h"

class Stone : public CollectableItem
{
public:
    static Stone* create();

    // Kinematic 54 x 54 box.
    void initPhysicsBody(b2World* world) override;

protected:
    Stone();
};
