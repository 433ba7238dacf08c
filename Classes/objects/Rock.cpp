/*
 * Makes the rock an inert obstacle: empty update and start switch off the base's collect and bob,
 * and a merged run swaps the table's body for one wide box.
 */
#include "objects/Rock.h"

namespace {
// The same offset as in the rock's catalogue row; the two must agree, or a merged rock would sit
// differently from a single one.
constexpr float kOffsetX = 3.0f;
constexpr float kOffsetY = 9.0f;
}

Rock::Rock()
    : NpcBase("Images/roche.png", NpcDefine::NPC_TYPE_ROCK)
{
}

Rock* Rock::create()
{
    auto* obstacle = new Rock();
    if (obstacle->init()) {
        obstacle->autorelease();
        return obstacle;
    }
    delete obstacle;
    return nullptr;
}

void Rock::update(float)
{
}

void Rock::start()
{
}

void Rock::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void Rock::recreatePhysicsBody(BlockItem* block)
{
    recreateBlockBody(block, kWidth, kHeight, pf::Vec2(kOffsetX, kOffsetY));
}
