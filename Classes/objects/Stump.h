// A stump obstacle: carries a unit that comes down on it, stops one from the side.
#pragma once

#include "objects/NpcBase.h"

class Stump : public NpcBase
{
public:
    static Stump* create();

    void initPhysicsBody(b2World* world) override;
    void start() override;
    // A touched obstacle stays solid: nothing to do.
    void update(float dt) override;
    // Removes its body and builds one static box from the block's left to its right.
    void recreatePhysicsBody(BlockItem* block) override;

protected:
    Stump();
    template <class T>
    friend T* createNpc();
};
