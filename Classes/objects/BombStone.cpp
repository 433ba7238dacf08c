/*
 * Gives BombBase the gourd picture and type, with the trail following a successful base init.
 */
#include "objects/BombStone.h"

BombStone::BombStone()
    : BombBase("Images/gourd.png", NpcDefine::NPC_TYPE_BOMB_STONE)
{
}

BombStone* BombStone::create()
{
    auto* bomb = new BombStone();
    if (bomb->init()) {
        bomb->autorelease();
        return bomb;
    }
    delete bomb;
    return nullptr;
}

bool BombStone::init()
{
    if (!BombBase::init()) {
        return false;
    }
    addTrail();
    return true;
}
