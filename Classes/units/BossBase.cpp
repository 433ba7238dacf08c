/*
 * Runs a boss along two paths: update handles falling and timed jumps, while updatePosition turns
 * the gap between the boss and its target screen x into a horizontal speed. Item hits arrive as
 * events in onEffectHandler and go through slowDown, where BossRules changes targetScreenX and hp
 * together. A hit therefore does not move the boss itself; it changes the speed that the next
 * updatePosition works out. With BUFF_DEAD, steering stops and the boss keeps its last speed until
 * it falls behind the left threshold and is disabled.
 */
#include "units/BossBase.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/SpinePool.h"
#include "foundation/Utils.h"
#include "objects/Coin.h"
#include "platform/base/Log.h"
#include "platform/input/EventCustom.h"
#include "platform/skeleton/SkeletonNode.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>

namespace {

const float kJumpMin = 2.0f;
const float kJumpMax = 4.5f;
const float kJumpSpeed = 1280.0f;
const float kFallSpeed = -20.0f;
const float kStunSeconds = 1.0f;
const float kDeadSeconds = 30.5f;

} // namespace

BossBase::BossBase(bool wolf, float initialTarget, const tagBOSS_RANGE& range)
    : bossRange(range), targetScreenX(initialTarget)
{
    wolfSide = wolf;
}

BossBase::~BossBase() = default;

bool BossBase::initBoss(const char* skeletonPath, const char* skin, const char* logName)
{
    if (!EnemyBase::init())
        return false;
    skeleton = SpinePool::getInstance()->createInstance(skeletonPath);
    if (skeleton != nullptr) {
        skeleton->setAnimation(0, "rush", true);
        skeleton->setScale(2.0f);
        skeleton->setTimeScale(0.7f);
        addChild(skeleton);
    } else {
        pf::logWarn("%s: no skeleton \"%s\"; the boss runs unseen", logName, skeletonPath);
    }
    setSpineSkin(skin);
    // The state alone: the rush keeps playing until the landing.
    motionState = UserEvent::MOTION_FALL;
    runSpeed = 1.5f * GlobalData::normalSpeed;
    // Drawn here because a countdown left at 0 would turn negative, and trigger a jump, in the
    // first update that gets past the pause test.
    jumpCountdown = randomFloat(kJumpMin, kJumpMax);
    listenToCustomEvent(UserEvent::BOSS_STONE_EFFECT, [this](pf::EventCustom* e) { onBossStoneEffectHandler(e); });
    return true;
}

void BossBase::initBossBody(b2World* world, const pf::Size& size, const pf::Vec2& offset)
{
    SceneObjectBase::initPhysicsBody(world);
    setBodyOffset(offset);
    setBodyTag(BODY_CAT_ENEMY);
    setDynamic(true);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.fixedRotation = true;
    def.position.Set((getPositionX() + offset.x) / PTM, (getPositionY() + offset.y) / PTM);
    // The box is centred on the body's origin: the offset is already in the body's position and
    // would count twice here.
    createBody(def, [size](b2Body* body) { addBoxFixture(body, size, pf::Vec2(0.0f, 0.0f), 0.0f, UNIT_FILTER); });
}

void BossBase::update(float dt)
{
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(1))
        return;
    EnemyBase::update(dt);
    jumpCountdown -= dt;
    if (getVelocity().y < kFallSpeed)
        setMotionState(UserEvent::MOTION_FALL);
    // Tested after the fall check, so a jump due in the same frame wins over the falling state.
    // The countdown is redrawn even when the death buff refuses the jump; otherwise it would stay
    // below 0 and be tried again each frame.
    if (jumpCountdown < 0.0f) {
        jumpCountdown = randomFloat(kJumpMin, kJumpMax);
        if (!holdsDeathBuff()) {
            autoJumping = true;
            setVelocityY(kJumpSpeed);
            setMotionState(UserEvent::MOTION_JUMP);
        }
    }
}

void BossBase::onLanding(SceneObjectBase*, b2Contact*, const b2Manifold*)
{
    notLandedYet = false;
    setMotionState(UserEvent::MOTION_RUN);
    setBodyGravityScale(1.0f);
}

void BossBase::onLandingHandler(pf::EventCustom*)
{
    onLanding(nullptr, nullptr, nullptr);
}

void BossBase::updatePosition(float dt)
{
    const float distance = GlobalData::rainbowDistance;
    if (hasBuff(BUFF_DEAD)) {
        setVelocityX(runSpeed);
        if (getPositionX() < distance + GlobalData::sLeftTH)
            setEnable(false);
        return;
    }
    // Steers by the target as it stood before this call's creep.
    runSpeed = BossRules::steerSpeed(getPositionX() - distance, targetScreenX, GlobalData::normalSpeed);
    targetScreenX = BossRules::creep(targetScreenX, dt, bossRange);
    setVelocityX(runSpeed);
}

void BossBase::slowDown(float v)
{
    // A kill of strength 1 or more leaves hp at 0, and applyHit reports a kill only from above 0,
    // so later hits do not renew the buff.
    if (BossRules::applyHit(v, bossRange, targetScreenX, hp))
        addBuffEx(BUFF_DEAD, kDeadSeconds, 7, 0);
}

void BossBase::onEffectHandler(pf::EventCustom* event)
{
    if (event == nullptr || event->getUserData() == nullptr)
        return;
    playSoundEffect1("Audio/hit.wav", false);
    int kind = *static_cast<const int*>(event->getUserData()) & 0xFF;
    switch (kind) {
    case 11:
        addBuffEx(BUFF_STUN, kStunSeconds, 11, 0);
        slowDown(0.1f);
        break;
    case 9:
        addBuffEx(BUFF_STUN, kStunSeconds, 9, 0);
        slowDown(0.15f);
        break;
    case 7:
        slowDown(0.45f);
        // Uses hp as the first hit left it. From 100 hp with stoneCounter 2, the 0.45 hit leaves
        // 98.65 and this one halves it to about 49.3; the next gourd finds the counter at 1 and
        // kills with twice the remaining hp.
        slowDown(stoneCounter > 1 ? hp * 0.5f : hp * 2.0f);
        dispatchEvent(UserEvent::SKILL_HIT_ENEMY, nullptr);
        stoneCounter -= 1;
        break;
    default:
        break;
    }
    dispatchParamEvent(UserEvent::ADD_COIN_EFFECT, &kind, nullptr);
}

void BossBase::onBossStoneEffectHandler(pf::EventCustom* event)
{
    const int* value = event != nullptr ? static_cast<const int*>(event->getUserData()) : nullptr;
    if (value == nullptr)
        return;
    stoneCounter = *value == 16 ? 1 : 2;
}

void BossBase::playHitSoundEffect()
{
    // Game time, as the coin throttles read it.
    const double now = Coin::now();
    if (now > lastHitSoundTime + kHitSoundGap) {
        lastHitSoundTime = now;
        playSoundEffect1(wolfSide ? "Audio/hitWolf.wav" : "Audio/hitRabbit.wav", false);
    }
}
