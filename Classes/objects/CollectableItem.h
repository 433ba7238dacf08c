// Base of the pickups that fly to the HUD when taken (leaf, banana, stone).
#pragma once

#include "objects/NpcBase.h"

class CollectableItem : public NpcBase
{
protected:
    CollectableItem(const std::string& imageName, NpcDefine::tagNPC_TYPE_ENUM type) : NpcBase(imageName, type) {}
};
