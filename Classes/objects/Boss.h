// The boss bonus run's entry pickup.
#pragma once

#include "objects/NpcBase.h"

class Boss : public NpcBase
{
public:
    static Boss* create();

    void initPhysicsBody(b2World* world) override;

protected:
    Boss();
    template <class T>
    friend T* createNpc();
};
