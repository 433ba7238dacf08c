// The second-form pickup.
#pragma once

#include "objects/NpcBase.h"

class Morph2 : public NpcBase
{
public:
    static Morph2* create();

    void initPhysicsBody(b2World* world) override;

protected:
    Morph2();
    template <class T>
    friend T* createNpc();
};
