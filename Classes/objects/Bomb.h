// The knife bomb the rabbit runner shoots.
#pragma once

#include "objects/NpcBase.h"

class Bomb : public NpcBase
{
public:
    static Bomb* create();

    void initPhysicsBody(b2World* world) override;
    // Moves or ends by its own rules, not by the default collect.
    void update(float dt) override;

protected:
    Bomb();
    template <class T>
    friend T* createNpc();
};
