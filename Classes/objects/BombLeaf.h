// The versus rival's knife missile.
#pragma once

#include "objects/BombBase.h"

class BombLeaf : public BombBase
{
public:
    static BombLeaf* create();

    bool init() override;

protected:
    BombLeaf();
};
