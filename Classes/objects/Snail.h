// A crawling snail on the track.
#pragma once

#include "objects/NpcBase.h"

class Snail : public NpcBase
{
public:
    static Snail* create();

    void initPhysicsBody(b2World* world) override;
    // Moves or ends by its own rules, not by the default collect.
    void update(float dt) override;

protected:
    Snail();
    template <class T>
    friend T* createNpc();
};
