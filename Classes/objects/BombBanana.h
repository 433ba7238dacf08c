// The versus rival's peach missile.
#pragma once

#include "objects/BombBase.h"

class BombBanana : public BombBase
{
public:
    static BombBanana* create();

    bool init() override;

protected:
    BombBanana();
};
