// The peach pickup (the hero's banana item).
#pragma once

#include "objects/CollectableItem.h"

class Banana : public CollectableItem
{
public:
    static Banana* create();

    void initPhysicsBody(b2World* world) override;

protected:
    Banana();
    template <class T>
    friend T* createNpc();
};
