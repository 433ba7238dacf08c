/*
 * Drives the rabbit that the hero chases. update handles head turns, rush animations and the throw
 * countdown, updatePosition sets the velocity and calls reborn when the rabbit leaves its strip,
 * and onBuffUpdate takes a rush from speeding up to homing on the hero. Buffs link the three: one
 * method adds them, the others branch on them. baseInterval has to be refreshed before
 * throwInterval is derived from it.
 */
#include "units/RabbitRole.h"

#include "SceneLogic/SceneAI.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/Utils.h"
#include "platform/base/Log.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/skeleton/TrackItem.h"
#include "units/UnitAssets.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kSkeleton = "Spines/skarrow/sk";
const char* const kThrowKey = "delayCreateEffectItem";
const float kThrowSeconds = 0.57f;
const float kTurnHeadSeconds = 0.56f;
const float kTurnHeadAfter = 8.0f;
const float kRushSeconds = 2.0f;
const float kRushStopSeconds = 6.0f;
// Lets an off-screen rabbit throw once it is this share of an interval late: with 9 s, at a
// countdown of -3.15.
const float kOverdueShare = 0.35f;
const pf::Vec2 kHomingTargetOffset(0.0f, 90.0f);

bool isFirstStage()
{
    GlobalData* data = GlobalData::getInstance();
    return data->getGameMode() == GlobalData::GAME_MODE_STAGE && data->getStageLevel() <= 1;
}

bool isEndless()
{
    return GlobalData::getInstance()->getGameMode() == GlobalData::GAME_MODE_INFINITY;
}

} // namespace

RabbitRole* RabbitRole::create()
{
    auto* unit = new RabbitRole();
    if (unit->init()) {
        unit->autorelease();
        return unit;
    }
    delete unit;
    return nullptr;
}

RabbitRole::RabbitRole()
{
    wolfSide = false;
}

RabbitRole::~RabbitRole() = default;

bool RabbitRole::init()
{
    if (!EnemyBase::init())
        return false;
    attachSkeleton(kSkeleton);

    applyChaserSkin(false, "sk1");
    refreshBaseInterval();
    throwInterval = baseInterval;
    if (skeleton != nullptr)
        skeleton->setEndListener([this](pf::TrackItem* entry) { onAnimationEndHandler(entry->getTrackIndex()); });
    return true;
}

void RabbitRole::initPhysicsBody(b2World* world)
{
    createRunnerBody(world);
}

void RabbitRole::refreshBaseInterval()
{
    baseInterval = calcThrowInterval(VersusData::getInstance()->getRivalRecord().categoryLevel, false);
}

void RabbitRole::reborn()
{
    EnemyBase::reborn();
    refreshBaseInterval();
    throwInterval = baseInterval;
    if (isEndless())
        throwInterval = std::max(baseInterval - aliveTime / 600.0f, kMinEndlessInterval);
    setVelocity(pf::Vec2(0.0f, 0.0f));
    setGravityEnable(true);
    setEnable(true);
    motionState = UserEvent::MOTION_NONE;
    const float distance = GlobalData::getInstance()->getDistance();
    pf::Vec2 dot;
    if (findSpawnDot(int(distance + GlobalData::sKeyPos9), dot, true, 6, 2, false)) {
        locateTo(dot.x, dot.y + 10.0f);
    } else {
        pf::logDebug("[RabbitRole::reborn]ERROR: ::findSpawnDot(...) FAILED! ");
        locateTo(distance + GlobalData::sKeyPos9, GlobalData::sRespawnY);
    }
    if (throwCountdown < 1.5f)
        throwCountdown += randomFloat(1.0f, 2.0f);
    GlobalData::roleSpeed = 0.0f;
    addBuffEx(BUFF_IDLE, kIdleSeconds, 0, 0);
}

void RabbitRole::requestRevive()
{
    if (GlobalData::sbStageComplete)
        return;
    resume();
    // A negative timer means that no rebirth is pending, so a repeated request does not restart
    // the wait.
    if (rebornTimer < 0.0f) {
        const float tail = GlobalData::getInstance()->getGameMode() > 0 ? 8.0f : 5.0f;
        // A speed factor of 150 adds 6 s, giving 11 s with the short tail and 14 s with the long
        // one.
        rebornTimer = float(GlobalData::getInstance()->getSpeedFactor() - 100) * 0.12f + tail;
    }
}

void RabbitRole::update(float dt)
{
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_UPDATES))
        return;
    EnemyBase::update(dt);
    if (getVelocity().y < -20.0f)
        setMotionState(UserEvent::MOTION_FALL);

    if (motionState == UserEvent::MOTION_RUN) {
        if (hasBuff(BUFF_DEAD) || hasBuff(BUFF_BITTEN) || hasBuff(BUFF_IDLE)) {
            turnHeadTimer = 0.0f;
            // Parks the throw far off while the rabbit is out of action; once it is free, the cap
            // further down brings 900 back to throwInterval.
            throwCountdown = kDeadCountdown;
        } else if (hasBuff(BUFF_RUSH) || hasBuff(BUFF_RUSH_STOP)) {
            // During a rush the timer serves as an animation clock. Below 2 it jumps to 2 and
            // turns the head, past 2.6 it jumps to 4 and loops the rush, past 4.5 it starts over.
            // The jumps make each animation start once per round of about 1.1 s.
            turnHeadTimer += dt;
            if (turnHeadTimer > 0.0f && turnHeadTimer < 2.0f) {
                turnHeadTimer = 2.0f;
                playAnimation("turnhead", false);
            } else if (turnHeadTimer > 2.6f && turnHeadTimer < 4.0f) {
                turnHeadTimer = 4.0f;
                playAnimation("rush", true);
            } else if (turnHeadTimer > 4.5f) {
                turnHeadTimer = 0.0f;
            }
            // Skipped in the stop phase, when the rabbit flies at the hero with gravity off.
            if (hasBuff(BUFF_RUSH))
                checkTiles();
        } else {
            if (!hasAnyBuff() && turnHeadTimer > kTurnHeadAfter) {
                turnHeadTimer = 0.0f;
                addBuffEx(BUFF_TURNHEAD, kTurnHeadSeconds, 0, 0);
            }
            checkTiles();
            turnHeadTimer += dt;
        }
    }

    if (!hasBuff(BUFF_DEAD) && !hasBuff(BUFF_BITTEN) && !hasBuff(BUFF_FELL) && !hasBuff(BUFF_IDLE)) {
        if (throwCountdown < 0.0f) {
            const bool onScreen = getPositionX() < GlobalData::getInstance()->getRightBorder();
            if (onScreen || throwCountdown < -kOverdueShare * throwInterval) {
                // Reset before the stage test, so on the first stage the countdown goes round
                // without a throw.
                throwCountdown = throwInterval;
                if (!isFirstStage()) {
                    // A rabbit with another buff skips the throw buff, but the knife still comes.
                    if (!hasAnyBuff())
                        addBuffEx(BUFF_THROW, kThrowSeconds, 0, 0);
                    scheduleOnce([this](float delta) { delayCreateEffectItem(delta); }, kThrowDelay, kThrowKey);
                }
            }
        } else if (throwCountdown > throwInterval) {
            throwCountdown = throwInterval;
        }
    }

    if (isEndless())
        throwInterval = std::max(baseInterval - aliveTime / 600.0f, kMinEndlessInterval);
    throwCountdown -= dt;
    aliveTime += dt;
}

void RabbitRole::delayCreateEffectItem(float)
{
    // The rabbit may have been beaten since the throw was scheduled.
    if (hasBuff(BUFF_DEAD) || hasBuff(BUFF_BITTEN) || hasBuff(BUFF_FELL))
        return;
    triggerCustomEvent(UserEvent::ENEMY_SHOOT_BOMB, nullptr);
}

void RabbitRole::updatePosition(float dt)
{
    if (hasBuff(BUFF_DEAD) || hasBuff(BUFF_BITTEN) || hasBuff(BUFF_FELL)) {
        setVelocityX(GlobalData::roleSpeed);
        return;
    }
    const float n = GlobalData::normalSpeed;
    const pf::Vec2 e = getPosition();
    if (hasBuff(BUFF_RUSH_STOP)) {
        // Climbs back by one normalSpeed per second, so from 0 it takes about a second.
        if (GlobalData::roleSpeed < n)
            GlobalData::roleSpeed += n * dt;
        // Homing on the hero; too close to tell a way, it stands.
        pf::Vec2 velocity(0.0f, 0.0f);
        if (UnitBase* hero = getHero()) {
            const pf::Vec2 target = hero->getPosition() + kHomingTargetOffset;
            const float dx = target.x - e.x;
            const float dy = target.y - e.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            // Also keeps the division away from zero. An offset of (30, 40) has length 50 and
            // gives 0.6 and 0.8 of normalSpeed, so the pace is the same in every direction.
            if (length >= 1.0f)
                velocity = pf::Vec2(dx / length * n, dy / length * n);
        }
        setVelocity(velocity);
        return;
    }

    const float distance = GlobalData::getInstance()->getDistance();
    const float sx = e.x - distance;
    float s = GlobalData::roleSpeed;
    if (hasBuff(BUFF_IDLE) || notLandedYet)
        s = 0.0f;
    else if (motionState != UserEvent::MOTION_RUN)
        s = getJumpSpeedX();
    else if (sx > GlobalData::sKeyPos9)
        s = std::min(GlobalData::roleSpeed, 0.0f);

    // Leaving the strip starts a new life at once; no velocity is set here because reborn has just
    // zeroed it.
    if (e.x < distance || e.x > distance + GlobalData::sKeyPosN || e.y < -100.0f) {
        reborn();
    } else {
        setVelocityX(s);
    }
    if (!hasAnyBuff())
        closeToValue(GlobalData::roleSpeed, GlobalData::rivalSpeed, n, dt);
}

void RabbitRole::onBuffUpdate(BuffItem* item, float dt)
{
    if (item->type == BUFF_RUSH) {
        const float n = GlobalData::normalSpeed;
        if (item->elapsed < kRushSeconds) {
            // Gains 0.4 of normalSpeed per second: two seconds from normalSpeed end near 1.8
            // times, under the cap of 2.
            GlobalData::roleSpeed = std::min(GlobalData::roleSpeed + 0.4f * n * dt, 2.0f * n);
        } else {
            // Gravity would bend the homing flight, which sets the vertical speed too; reborn
            // switches it on again.
            setGravityEnable(false);
            setVelocity(pf::Vec2(0.0f, 0.0f));
            addBuffEx(BUFF_RUSH_STOP, kRushStopSeconds, 0, 0);
        }
    }
    EnemyBase::onBuffUpdate(item, dt);
}

float RabbitRole::getCurrentGravity() const
{
    return GlobalData::sGravity;
}

float RabbitRole::getCurrentSpeedX() const
{
    return (playerUnit || follower) ? GlobalData::moveSpeed : GlobalData::roleSpeed;
}
