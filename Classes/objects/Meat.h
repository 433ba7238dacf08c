// The ambrosia pickup of the wolf side.
#pragma once

#include "objects/NpcBase.h"

class Meat : public NpcBase
{
public:
    static Meat* create();

    void initPhysicsBody(b2World* world) override;

protected:
    Meat();
    template <class T>
    friend T* createNpc();
};
