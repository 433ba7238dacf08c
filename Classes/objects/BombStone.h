// The versus rival's gourd missile.
#pragma once

#include "objects/BombBase.h"

class BombStone : public BombBase
{
public:
    static BombStone* create();

    bool init() override;

protected:
    BombStone();
};
