// The peel a crow drops.
#pragma once

#include "objects/NpcBase.h"

class Shit : public NpcBase
{
public:
    static Shit* create();

    void initPhysicsBody(b2World* world) override;
    // Moves or ends by its own rules, not by the default collect.
    void update(float dt) override;

protected:
    Shit();
    template <class T>
    friend T* createNpc();
};
