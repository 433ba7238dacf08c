/*
 * Gives BossBase the wolf's skeleton and body measures, and adds its reactions while a stun or
 * dead buff runs.
 */
#include "units/WolfBoss.h"

#include "foundation/Utils.h"
#include "units/UnitAssets.h"

namespace {

const pf::Size kBodySize(100.0f, 340.0f);
// Half the height of 340, so the box stands on the node's origin.
const pf::Vec2 kBodyOffset(0.0f, 170.0f);

} // namespace

WolfBoss* WolfBoss::create()
{
    auto* boss = new WolfBoss();
    if (boss->init()) {
        boss->autorelease();
        return boss;
    }
    delete boss;
    return nullptr;
}

WolfBoss::WolfBoss() : BossBase(true, kInitialTarget, kRange)
{
}

WolfBoss::~WolfBoss() = default;

bool WolfBoss::init()
{
    return initBoss(UnitAssets::kWolfSkeleton, "pv3", "WolfBoss");
}

void WolfBoss::initPhysicsBody(b2World* world)
{
    initBossBody(world, kBodySize, kBodyOffset);
}

void WolfBoss::onBuffUpdate(BuffItem* item, float /*dt*/)
{
    // Bit 0 of the buff's flags marks the sound as played: each buff sounds once, in its first
    // update past 0.15 s.
    if (item->type == BUFF_STUN && item->elapsed > 0.15f && (item->flags & 1u) == 0) {
        item->flags |= 1u;
        playHitSoundEffect();
    } else if (item->type == BUFF_DEAD) {
        if (item->elapsed > 0.15f && (item->flags & 1u) == 0) {
            item->flags |= 1u;
            playSoundEffect1("Audio/hitWolf.wav", false);
        }
        // Stops and scrolls out behind the screen.
        runSpeed = 0.0f;
    }
}
