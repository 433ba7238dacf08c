/*
 * Gives BombBase the peach picture and type, and adds the fire trail once the base has been
 * initialised.
 */
#include "objects/BombBanana.h"

BombBanana::BombBanana()
    : BombBase("Images/peach.png", NpcDefine::NPC_TYPE_BOMB_BANANA)
{
}

BombBanana* BombBanana::create()
{
    auto* bomb = new BombBanana();
    if (bomb->init()) {
        bomb->autorelease();
        return bomb;
    }
    delete bomb;
    return nullptr;
}

bool BombBanana::init()
{
    if (!BombBase::init()) {
        return false;
    }
    addTrail();
    return true;
}
