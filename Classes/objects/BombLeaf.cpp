/*
 * Gives BombBase the knife picture and type; the trail is added only after the base init succeeds.
 */
#include "objects/BombLeaf.h"

BombLeaf::BombLeaf()
    : BombBase("Images/knife.png", NpcDefine::NPC_TYPE_BOMB_LEAF)
{
}

BombLeaf* BombLeaf::create()
{
    auto* bomb = new BombLeaf();
    if (bomb->init()) {
        bomb->autorelease();
        return bomb;
    }
    delete bomb;
    return nullptr;
}

bool BombLeaf::init()
{
    if (!BombBase::init()) {
        return false;
    }
    addTrail();
    return true;
}
