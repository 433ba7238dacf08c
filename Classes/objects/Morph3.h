// The third-form pickup.
#pragma once

#include "objects/NpcBase.h"

class Morph3 : public NpcBase
{
public:
    static Morph3* create();

    void initPhysicsBody(b2World* world) override;

protected:
    Morph3();
    template <class T>
    friend T* createNpc();
};
