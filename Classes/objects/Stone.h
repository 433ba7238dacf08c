// The gourd pickup (the hero's stone item).
#pragma once

#include "objects/CollectableItem.h"

class Stone : public CollectableItem
{
public:
    static Stone* create();

    void initPhysicsBody(b2World* world) override;

protected:
    Stone();
    template <class T>
    friend T* createNpc();
};
