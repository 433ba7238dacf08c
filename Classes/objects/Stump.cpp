/*
 * Makes the stump an inert obstacle: the empty update leaves a touched one in place, and a merged
 * run gets one box across the block.
 */
#include "objects/Stump.h"

namespace {
// Must match the offset in the stump's catalogue row.
constexpr float kOffsetX = 5.0f;
constexpr float kOffsetY = 9.0f;
}

Stump::Stump()
    : NpcBase("Images/barrel.png", NpcDefine::NPC_TYPE_STUMP)
{
}

Stump* Stump::create()
{
    auto* obstacle = new Stump();
    if (obstacle->init()) {
        obstacle->autorelease();
        return obstacle;
    }
    delete obstacle;
    return nullptr;
}

void Stump::update(float)
{
}

void Stump::start()
{
}

void Stump::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void Stump::recreatePhysicsBody(BlockItem* block)
{
    recreateBlockBody(block, kWidth, kHeight, pf::Vec2(kOffsetX, kOffsetY));
}
