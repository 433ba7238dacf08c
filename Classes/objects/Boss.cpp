/*
 * Builds the boss pickup, counts it in the boss output figure and makes its picture pulse. start
 * needs the picture and does nothing without it.
 */
#include "objects/Boss.h"

#include "data/GlobalData.h"
#include "platform/EaseSineInOut.h"
#include "platform/RepeatForever.h"
#include "platform/ScaleBy.h"
#include "platform/Sequence.h"

#include <box2d/box2d.h>

Boss::Boss()
    : NpcBase("Images/leader.png", NpcDefine::NPC_TYPE_BOSS)
{
    GlobalData::getInstance()->incrStatBossOutput(1);
}

Boss* Boss::create()
{
    auto* boss = new Boss();
    if (boss->init()) {
        boss->autorelease();
        return boss;
    }
    delete boss;
    return nullptr;
}

void Boss::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void Boss::start()
{
    if (m_pChild == nullptr) {
        return;
    }
    pf::ScaleBy* grow = pf::ScaleBy::create(0.4f, 1.2f);
    // ScaleBy multiplies the current scale, so the way back uses 1 / 1.2: the product is 1, and
    // repeated pulses don't make the picture drift in size.
    m_pChild->runAction(pf::RepeatForever::create(pf::Sequence::create(
        pf::EaseSineInOut::create(grow), pf::EaseSineInOut::create(pf::ScaleBy::create(0.4f, 1.0f / 1.2f)), nullptr)));
}
