/*
 * Supplies what sets one boss apart from BossBase: its skeleton, its body box, the event sent at
 * its end, and its timed reactions to the stun, dead and bitten buffs. Those reactions run from
 * onBuffUpdate, which also writes the horizontal speed.
 */
#include "units/RabbitBoss.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "units/UnitAssets.h"

#include <algorithm>

namespace {

const pf::Size kBodySize(100.0f, 240.0f);
const pf::Vec2 kBodyOffset(0.0f, 120.0f);

} // namespace

RabbitBoss* RabbitBoss::create()
{
    auto* boss = new RabbitBoss();
    if (boss->init()) {
        boss->autorelease();
        return boss;
    }
    delete boss;
    return nullptr;
}

RabbitBoss::RabbitBoss() : BossBase(false, kInitialTarget, kRange)
{
}

RabbitBoss::~RabbitBoss() = default;

bool RabbitBoss::init()
{
    return initBoss(UnitAssets::kRabbitSkeleton, "sk3", "RabbitBoss");
}

void RabbitBoss::initPhysicsBody(b2World* world)
{
    initBossBody(world, kBodySize, kBodyOffset);
}

void RabbitBoss::requestRevive()
{
    dispatchParamEvent(UserEvent::BOSS_SCENE_END, nullptr, nullptr);
}

void RabbitBoss::onBuffUpdate(BuffItem* item, float dt)
{
    // Tests and sets a bit in the buff's own flags, so a step runs once per buff. It stands after
    // the time test because an early call would spend the bit.
    const auto once = [item](unsigned bit) {
        if (item->flags & bit)
            return false;
        item->flags |= bit;
        return true;
    };
    switch (item->type) {
    case BUFF_STUN:
        if (item->elapsed > 0.15f && once(1u))
            playHitSoundEffect();
        break;
    case BUFF_DEAD:
        if (item->elapsed > 0.15f && once(1u))
            playSoundEffect1("Audio/hitRabbit.wav", false);
        if (item->elapsed > 0.6f && once(2u))
            dieToGhost();
        // Losing 1.5 times normalSpeed per second, a boss running at normalSpeed stops after about
        // 0.67 s.
        runSpeed = std::max(runSpeed - 1.5f * GlobalData::normalSpeed * dt, 0.0f);
        break;
    case BUFF_BITTEN:
        if (item->elapsed > 0.3f && once(1u)) {
            if (animName == "tumble" && animFinished) {
                // Bit 2 is taken here so that the 0.9 s test below cannot call dieToGhost again.
                item->flags |= 2u;
                dieToGhost();
            } else {
                playAnimation("tumble", false);
            }
        }
        if (item->elapsed > 0.9f && once(2u))
            dieToGhost();
        break;
    default:
        break;
    }
    setVelocityX(runSpeed);
}
