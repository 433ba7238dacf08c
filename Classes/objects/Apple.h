// The watermelon pickup of the wolf side.
#pragma once

#include "objects/NpcBase.h"

class Apple : public NpcBase
{
public:
    static Apple* create();

    void initPhysicsBody(b2World* world) override;

protected:
    Apple();
    template <class T>
    friend T* createNpc();
};
