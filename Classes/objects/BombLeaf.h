// The versus rival's knife missile.
#pragma once

#include "objects/BombBase.h"

class BombLeaf : public BombBase
{
public:
    static BombLeaf* create();

    void initPhysicsBody(b2World* world) override;
    // Moves or ends by its own rules, not by the default collect.
    void update(float dt) override;

protected:
    BombLeaf();
    template <class T>
    friend T* createNpc();
};
