// The knife pickup (the hero's leaf item).
#pragma once

#include "objects/CollectableItem.h"

class Leaf : public CollectableItem
{
public:
    static Leaf* create();

    void initPhysicsBody(b2World* world) override;

protected:
    Leaf();
    template <class T>
    friend T* createNpc();
};
