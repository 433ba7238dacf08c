// A crow flying over the track.
#pragma once

#include "objects/NpcBase.h"

class Crow : public NpcBase
{
public:
    static Crow* create();

    void initPhysicsBody(b2World* world) override;
    // Moves or ends by its own rules, not by the default collect.
    void update(float dt) override;

protected:
    Crow();
    template <class T>
    friend T* createNpc();
};
