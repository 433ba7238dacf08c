// The versus rival's peach missile.
#pragma once

#include "objects/BombBase.h"

class BombBanana : public BombBase
{
public:
    static BombBanana* create();

    void initPhysicsBody(b2World* world) override;
    // Moves or ends by its own rules, not by the default collect.
    void update(float dt) override;

protected:
    BombBanana();
    template <class T>
    friend T* createNpc();
};
