/*
 * Turns the boss run's buffs into animations, where a catch drops the caster and giant powers,
 * sounds once and leads into a happy spell, and the end of any other buff brings the default
 * animation back unless a stronger state still holds the hero.
 */
#include "units/WolfPlayer3.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {

const float kHappyAfterCatch = 3.5f;

} // namespace

WolfPlayer3* WolfPlayer3::create()
{
    auto* hero = new WolfPlayer3();
    if (hero->init()) {
        hero->autorelease();
        return hero;
    }
    delete hero;
    return nullptr;
}

WolfPlayer3::WolfPlayer3() = default;

WolfPlayer3::~WolfPlayer3() = default;

void WolfPlayer3::onBuffAdded(BuffItem* item)
{
    switch (item->type) {
    case BUFF_HAPPY:
        playAnimation(wolfSide ? "laugh" : "happy", true);
        addBubbleEffect(BUBBLE_CHEER);
        break;
    case BUFF_LAUGH:
        playAnimation("laugh", true);
        break;
    case BUFF_THROW:
        playAnimation("throw", false);
        break;
    case BUFF_CATCH:
        removeBuff(BUFF_CASTER);
        removeBuff(BUFF_GIANT);
        playAnimation("catch", false);
        break;
    default:
        break;
    }
}

void WolfPlayer3::onBuffUpdate(BuffItem* item, float /*seconds*/)
{
    // Flag bit 0 marks the sound as played, so it is heard once per catch although this test runs
    // on every update.
    if (item->type == BUFF_CATCH && item->elapsed > 0.3f && (item->flags & 1u) == 0) {
        item->flags |= 1u;
        playSoundEffect("Audio/ding.ogg", false);
    }
}

void WolfPlayer3::onBuffEnd(BuffItem* item)
{
    if (item->type == BUFF_CATCH) {
        addBuffEx(BUFF_HAPPY, kHappyAfterCatch, 0, 0);
        return;
    }
    if (anyBuffOf({BUFF_BITTEN, BUFF_FELL, BUFF_DEAD}))
        return;
    // A running tumble or caster keeps its animation when some other buff ends; its own end gets
    // past these tests.
    if (hasBuff(BUFF_TUMBLE) && item->type != BUFF_TUMBLE)
        return;
    if (hasBuff(BUFF_CASTER) && item->type != BUFF_CASTER)
        return;
    playDefaultAnimation();
}
