// The wing pickup of the rabbit side.
#pragma once

#include "objects/NpcBase.h"

class Wing : public NpcBase
{
public:
    static Wing* create();

    void initPhysicsBody(b2World* world) override;

protected:
    Wing();
    template <class T>
    friend T* createNpc();
};
