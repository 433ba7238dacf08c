// The rainbow bonus run's entry pickup; stands still.
#pragma once

#include "objects/NpcBase.h"

class RedMushroom : public NpcBase
{
public:
    static RedMushroom* create();

    void initPhysicsBody(b2World* world) override;
    void start() override;

protected:
    RedMushroom();
    template <class T>
    friend T* createNpc();
};
