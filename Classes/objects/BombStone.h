// The versus rival's gourd missile.
#pragma once

#include "objects/BombBase.h"

class BombStone : public BombBase
{
public:
    static BombStone* create();

    void initPhysicsBody(b2World* world) override;
    // Moves or ends by its own rules, not by the default collect.
    void update(float dt) override;

protected:
    BombStone();
    template <class T>
    friend T* createNpc();
};
