// Base of the versus rival's missiles.
#pragma once

#include "objects/NpcBase.h"

class BombBase : public NpcBase
{
protected:
    BombBase(const std::string& imageName, NpcDefine::tagNPC_TYPE_ENUM type) : NpcBase(imageName, type) {}
};
