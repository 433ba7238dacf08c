// A jumping frog on the track.
#pragma once

#include "objects/NpcBase.h"

class Frog : public NpcBase
{
public:
    static Frog* create();

    void initPhysicsBody(b2World* world) override;
    // Moves or ends by its own rules, not by the default collect.
    void update(float dt) override;

protected:
    Frog();
    template <class T>
    friend T* createNpc();
};
