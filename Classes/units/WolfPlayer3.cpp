#include "units/WolfPlayer3.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {

const float kJumpMin = 1.0f;
const float kJumpMax = 2.5f;
const float kJumpSpeed = 1280.0f;
const float kFallSpeed = -20.0f;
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

WolfPlayer3::WolfPlayer3() : jumpTimer(randomFloat(kJumpMin, kJumpMax))
{
}

WolfPlayer3::~WolfPlayer3() = default;

void WolfPlayer3::update(float seconds)
{
    WolfPlayer::update(seconds);
    jumpTimer -= seconds;
    if (getVelocity().y < kFallSpeed)
        setMotionState(UserEvent::MOTION_FALL);
    if (jumpTimer < 0.0f) {
        // Drawn anew even when the jump is refused.
        jumpTimer = randomFloat(kJumpMin, kJumpMax);
        if (!anyBuffOf({BUFF_BITTEN, BUFF_FELL, BUFF_DEAD})) {
            autoJumping = true;
            setVelocityY(kJumpSpeed);
            setMotionState(UserEvent::MOTION_JUMP);
        }
    }
}

void WolfPlayer3::playAnimation(const std::string& name, bool loop)
{
    animName = name;
    animFinished = false;
    if (skeleton != nullptr) {
        skeleton->setTimeScale(1.0f);
        skeleton->setAnimation(0, name, loop);
    }
}

void WolfPlayer3::updatePosition(float /*seconds*/)
{
    setVelocityX(1.5f * GlobalData::normalSpeed);
}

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
    if (hasBuff(BUFF_TUMBLE) && item->type != BUFF_TUMBLE)
        return;
    if (hasBuff(BUFF_CASTER) && item->type != BUFF_CASTER)
        return;
    playDefaultAnimation();
}
