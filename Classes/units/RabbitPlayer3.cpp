/*
 * Replaces the rabbit hero's buff reactions with a smaller set for the boss run and switches its
 * tutorial off. The update callback leaves out RabbitPlayer's speed changes, so buffs do not slow
 * or hasten the run from there. Only the bite has timed steps, and a revive request is answered
 * with the event that ends the boss scene.
 */
#include "units/RabbitPlayer3.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "platform/skeleton/SkeletonNode.h"

RabbitPlayer3* RabbitPlayer3::create()
{
    auto* hero = new RabbitPlayer3();
    if (hero->init()) {
        hero->autorelease();
        return hero;
    }
    delete hero;
    return nullptr;
}

RabbitPlayer3::RabbitPlayer3()
{
    // This has to happen in the constructor: create calls init afterwards, and RabbitPlayer::init
    // works out guideActive from it.
    tutorialHero = false;
}

RabbitPlayer3::~RabbitPlayer3() = default;

void RabbitPlayer3::requestRevive()
{
    playSoundEffect("Audio/fuhuo.ogg", false);
    dispatchEvent(UserEvent::BOSS_SCENE_END, nullptr);
}

void RabbitPlayer3::onBuffAdded(BuffItem* item)
{
    switch (item->type) {
    case BUFF_IDLE:
        playAnimation("idle", true);
        break;
    case BUFF_DEAD:
        removeExcept(BUFF_DEAD);
        GlobalData::saveDiedPosX();
        showWarning(false);
        showShield(false);
        playAnimation("hit", false);
        addBubbleEffect(BUBBLE_HIT);
        break;
    case BUFF_TURNHEAD:
        playAnimation("turnhead", false);
        break;
    case BUFF_THROW:
        playAnimation("throw", false);
        break;
    case BUFF_BITTEN:
    case BUFF_FELL:
        // The bite and the fall share these steps, but only the fall starts its tumble here; for a
        // bite onBuffUpdate does so after 0.3 s.
        removeExcept(item->type);
        GlobalData::saveDiedPosX();
        showWarning(false);
        showShield(false);
        if (item->type == BUFF_FELL)
            playAnimation("tumble", false);
        break;
    default:
        break;
    }
}

void RabbitPlayer3::onBuffRemoved(BuffItem* item)
{
    UnitBase::onBuffRemoved(item);
}

void RabbitPlayer3::onBuffUpdate(BuffItem* item, float /*seconds*/)
{
    if (item->type != BUFF_BITTEN)
        return;
    if (item->elapsed > 0.3f && (item->flags & 1u) == 0) {
        item->flags |= 1u;
        if (animName != "tumble" || !animFinished) {
            playAnimation("tumble", false);
        } else {
            item->flags |= 2u;
            dieToGhost();
        }
    }
    // Bit 2 is already set when the step above found the tumble finished, so the ghost appears
    // once, at 0.3 s or at 0.9 s.
    if (item->elapsed > 0.9f && (item->flags & 2u) == 0) {
        item->flags |= 2u;
        dieToGhost();
    }
}

void RabbitPlayer3::onBuffEnd(BuffItem* item)
{
    switch (item->type) {
    case BUFF_DEAD:
    case BUFF_BITTEN:
        break;
    case BUFF_FORM2:
    case BUFF_FORM3:
        detach(formEffect);
        flicker(false);
        if (skeleton != nullptr) {
            // Actions stop before the scale is reset, since one still running could change it
            // again.
            skeleton->stopAllActions();
            skeleton->setScale(1.0f);
        }
        setDefaultSkin();
        break;
    default:
        if (anyBuffOf({BUFF_BITTEN, BUFF_FELL, BUFF_DEAD}))
            break;
        if (hasBuff(BUFF_TUMBLE) && item->type != BUFF_TUMBLE)
            break;
        if (hasBuff(BUFF_FLY) && item->type != BUFF_FLY)
            break;
        playDefaultAnimation();
        break;
    }
}
