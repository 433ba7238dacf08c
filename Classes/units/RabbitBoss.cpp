#include "units/RabbitBoss.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/SpinePool.h"
#include "foundation/Utils.h"
#include "objects/Coin.h"
#include "platform/input/EventCustom.h"
#include "platform/base/Log.h"
#include "platform/skeleton/SkeletonNode.h"
#include "units/UnitAssets.h"

#include <box2d/b2_body.h>

#include <algorithm>

namespace {

const float kJumpMin = 2.0f;
const float kJumpMax = 4.5f;
const float kJumpSpeed = 1280.0f;
const float kFallSpeed = -20.0f;
const float kStunSeconds = 1.0f;
const float kDeadSeconds = 30.5f;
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

RabbitBoss::RabbitBoss()
{
    wolfSide = false;
}

RabbitBoss::~RabbitBoss() = default;

bool RabbitBoss::init()
{
    if (!EnemyBase::init())
        return false;
    skeleton = SpinePool::getInstance()->createInstance(UnitAssets::kRabbitSkeleton);
    if (skeleton != nullptr) {
        skeleton->setAnimation(0, "rush", true);
        skeleton->setScale(2.0f);
        skeleton->setTimeScale(0.7f);
        addChild(skeleton);
    } else {
        pf::logWarn("RabbitBoss: no skeleton \"%s\"; the boss runs unseen", UnitAssets::kRabbitSkeleton);
    }
    setSpineSkin("sk3");
    // The state alone: the rush keeps playing until the landing.
    motionState = UserEvent::MOTION_FALL;
    runSpeed = 1.5f * GlobalData::normalSpeed;
    jumpCountdown = randomFloat(kJumpMin, kJumpMax);
    listenToCustomEvent(UserEvent::BOSS_STONE_EFFECT, [this](pf::EventCustom* e) { onBossStoneEffectHandler(e); });
    return true;
}

void RabbitBoss::initPhysicsBody(b2World* world)
{
    SceneObjectBase::initPhysicsBody(world);
    setBodyOffset(kBodyOffset);
    setBodyTag(BODY_CAT_ENEMY);
    setDynamic(true);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.fixedRotation = true;
    def.position.Set((getPositionX() + kBodyOffset.x) / PTM, (getPositionY() + kBodyOffset.y) / PTM);
    createBody(def, [](b2Body* body) { addBoxFixture(body, kBodySize, pf::Vec2(0.0f, 0.0f), 0.0f, UNIT_FILTER); });
}

void RabbitBoss::update(float dt)
{
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(1))
        return;
    EnemyBase::update(dt);
    jumpCountdown -= dt;
    if (getVelocity().y < kFallSpeed)
        setMotionState(UserEvent::MOTION_FALL);
    if (jumpCountdown < 0.0f) {
        jumpCountdown = randomFloat(kJumpMin, kJumpMax);
        if (!holdsDeathBuff()) {
            autoJumping = true;
            setVelocityY(kJumpSpeed);
            setMotionState(UserEvent::MOTION_JUMP);
        }
    }
}

void RabbitBoss::onLanding(SceneObjectBase*, b2Contact*, const b2Manifold*)
{
    notLandedYet = false;
    setMotionState(UserEvent::MOTION_RUN);
    setBodyGravityScale(1.0f);
}

void RabbitBoss::onLandingHandler(pf::EventCustom*)
{
    onLanding(nullptr, nullptr, nullptr);
}

void RabbitBoss::updatePosition(float dt)
{
    const float distance = GlobalData::rainbowDistance;
    if (hasBuff(BUFF_DEAD)) {
        setVelocityX(runSpeed);
        if (getPositionX() < distance + GlobalData::sLeftTH)
            setEnable(false);
        return;
    }
    runSpeed = BossRules::steerSpeed(getPositionX() - distance, targetScreenX, GlobalData::normalSpeed);
    targetScreenX = BossRules::creep(targetScreenX, dt, kRange);
    setVelocityX(runSpeed);
}

void RabbitBoss::slowDown(float v)
{
    if (BossRules::applyHit(v, kRange, targetScreenX, hp))
        addBuffEx(BUFF_DEAD, kDeadSeconds, 7, 0);
}

void RabbitBoss::onEffectHandler(pf::EventCustom* event)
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
        slowDown(stoneCounter > 1 ? hp * 0.5f : hp * 2.0f);
        dispatchEvent(UserEvent::SKILL_HIT_ENEMY, nullptr);
        stoneCounter -= 1;
        break;
    default:
        break;
    }
    dispatchParamEvent(UserEvent::ADD_COIN_EFFECT, &kind, nullptr);
}

void RabbitBoss::onBossStoneEffectHandler(pf::EventCustom* event)
{
    const int* value = event != nullptr ? static_cast<const int*>(event->getUserData()) : nullptr;
    if (value == nullptr)
        return;
    stoneCounter = *value == 16 ? 1 : 2;
}

void RabbitBoss::playHitSoundEffect()
{
    // The game's wall clock (a test installs its own).
    const double now = Coin::now();
    if (now > lastHitSoundTime + kHitSoundGap) {
        lastHitSoundTime = now;
        playSoundEffect1(wolfSide ? "Audio/hitWolf.wav" : "Audio/hitRabbit.wav", false);
    }
}

void RabbitBoss::requestRevive()
{
    dispatchParamEvent(UserEvent::BOSS_SCENE_END, nullptr, nullptr);
}

void RabbitBoss::onBuffUpdate(BuffItem* item, float dt)
{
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
        runSpeed = std::max(runSpeed - 1.5f * GlobalData::normalSpeed * dt, 0.0f);
        break;
    case BUFF_BITTEN:
        if (item->elapsed > 0.3f && once(1u)) {
            if (animName == "tumble" && animFinished) {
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
