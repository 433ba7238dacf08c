// The pear pickup of the rabbit side.
#pragma once

#include "objects/NpcBase.h"

class Carrot : public NpcBase
{
public:
    static Carrot* create();

    void initPhysicsBody(b2World* world) override;

protected:
    Carrot();
    template <class T>
    friend T* createNpc();
};
