/*
 * Runs the versus rival from one beaten opponent to the next. update counts the timers down and
 * starts throws, updatePosition turns buffs and motion state into a horizontal velocity, and the
 * event handlers add the buffs that both of them read. The shield node follows BUFF_SHIELD through
 * onBuffAdded and onBuffEnd. Defeat is a long death buff; requestRevive then asks for a new rival,
 * and the REBORN_RIVAL_NOW event leads to reborn. The running speed is the static
 * GlobalData::roleSpeed, so a change here is seen by its other readers too.
 */
#include "units/RabbitRival.h"

#include "SceneLogic/SceneAI.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "data/LevelConfigDataItem.h"
#include "data/VersusData.h"
#include "foundation/ParamEvent.h"
#include "foundation/Utils.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/actions/FadeTo.h"
#include "platform/base/Log.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/Sequence.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/skeleton/TrackItem.h"
#include "platform/nodes/Sprite.h"
#include "units/RivalTitleBadge.h"
#include "units/UnitAssets.h"

#include <algorithm>

namespace {

const char* const kSkeleton = "Spines/skarrow/sk";
const char* const kShieldSkeleton = "Spines/shield/skeleton";
// A whole day: idle is not meant to run out by itself, something has to end it.
const float kIdleSeconds = 86400.0f;
// Longer than kThrowDelay, so the missile leaves at 0.37 s, while the throw buff still has 0.2 s
// to go.
const float kThrowSeconds = 0.57f;
const float kFellSeconds = 30.5f;
const float kDeadSeconds = 30.5f;
const float kTurnHeadSeconds = 0.56f;
const float kTurnHeadAfter = 8.0f;
const pf::Vec2 kLaunchOffset(0.0f, 80.0f);
const pf::Vec2 kShieldPosition(0.0f, 60.0f);

} // namespace

RabbitRival* RabbitRival::create()
{
    auto* unit = new RabbitRival();
    if (unit->init()) {
        unit->autorelease();
        return unit;
    }
    delete unit;
    return nullptr;
}

RabbitRival::RabbitRival()
{
    wolfSide = false;
}

RabbitRival::~RabbitRival()
{
    // A virtual call in a destructor goes no further down than this class, so this is
    // RabbitRival's own showShield.
    showShield(false);
}

bool RabbitRival::init()
{
    if (!EnemyBase::init())
        return false;
    attachSkeleton(kSkeleton);

    // Both lambdas hold a bare `this`, so the listeners must not outlive the unit.
    listenToCustomEvent(UserEvent::REBORN_RIVAL_NOW, [this](pf::EventCustom* event) { onRebornRivalHandler(event); });
    listenToCustomEvent(UserEvent::USE_SKILL, [this](pf::EventCustom* event) { onPlayerUseSkillHandler(event); });
    if (skeleton != nullptr)
        skeleton->setEndListener([this](pf::TrackItem* entry) { onAnimationEndHandler(entry->getTrackIndex()); });
    // Comes after attachSkeleton, so the rival record is applied with the skeleton in place.
    onChangeRival();
    return true;
}

void RabbitRival::initPhysicsBody(b2World* world)
{
    createRunnerBody(world);
}

void RabbitRival::cleanup()
{
    showShield(false);
    EnemyBase::cleanup();
}

void RabbitRival::onChangeRival()
{
    applyRivalRecord(throwInterval, gradeRow);
    // showOver keeps a badge that already exists, so it has to be removed first; otherwise the old
    // rival's name and rank would stay up.
    showTitle(false);
    showTitle(true);
}

void RabbitRival::showTitle(bool show)
{
    RivalTitleBadge::showOver(this, titleNode, kTitleY, show);
}

void RabbitRival::onActionHideTitle()
{
    showTitle(false);
}

void RabbitRival::onRebornRivalHandler(pf::EventCustom*)
{
    reborn();
}

void RabbitRival::reborn()
{
    EnemyBase::reborn();
    onChangeRival();
    showShield(false);
    setVelocity(pf::Vec2(0.0f, 0.0f));
    setGravityEnable(true);
    setEnable(true);
    motionState = UserEvent::MOTION_NONE;
    const float distance = GlobalData::getInstance()->getDistance();
    pf::Vec2 dot;
    if (findSpawnDot(int(GlobalData::sKeyPos9 + distance), dot, true, 6, 2, false)) {
        locateTo(dot.x, dot.y + 10.0f);
    } else {
        pf::logDebug("[RabbitRole::reborn]ERROR: ::findSpawnDot(...) FAILED! ");
        locateTo(GlobalData::sKeyPos9 + distance, GlobalData::sRespawnY);
    }
    // A throw due in under 1.5 s is put off by 1 to 2 s, so the new rival does not attack at once:
    // 1.0 s left becomes 2.0 to 3.0 s.
    if (throwCountdown < 1.5f)
        throwCountdown += randomFloat(1.0f, 2.0f);
    shieldTime = 0.0f;
    // The skill handler needs a value below zero, so a shield becomes possible only after the next
    // update has taken some time off.
    shieldCooldown = 0.0f;
    GlobalData::roleSpeed = 0.0f;
    // Idle blocks throws in update and holds the horizontal speed at zero in updatePosition.
    addBuffEx(BUFF_IDLE, kIdleSeconds, 0, 0);
}

void RabbitRival::requestRevive()
{
    if (GlobalData::sbStageComplete)
        return;
    ParamEvent event(UserEvent::REQUEST_NEW_RIVAL, nullptr, nullptr);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void RabbitRival::update(float dt)
{
    // Leaves before the base update, so every timer below stands still as well.
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_UPDATES))
        return;
    EnemyBase::update(dt);
    throwCountdown -= dt;
    shieldCooldown -= dt;
    shieldTime -= dt;
    turnHeadTimer += dt;
    // Slight downward speeds, down to -20, leave the motion state alone.
    if (getVelocity().y < -20.0f)
        setMotionState(UserEvent::MOTION_FALL);

    // Idle counts here but not in updatePosition's `dying`: an idle rival may not throw, yet it is
    // still placed and bounds-checked as a living one.
    const bool blocked = hasBuff(BUFF_DEAD) || hasBuff(BUFF_BITTEN) || hasBuff(BUFF_FELL) || hasBuff(BUFF_IDLE);
    if (motionState == UserEvent::MOTION_RUN) {
        if (blocked) {
            turnHeadTimer = 0.0f;
            // Held at the full interval while blocked, so a rival set free waits a whole interval
            // before its next throw.
            throwCountdown = throwInterval;
        } else {
            // Another buff, such as a throw or shield, only postpones the turn: the timer is kept,
            // and the head turns once no buff is left.
            if (!hasAnyBuff() && turnHeadTimer > kTurnHeadAfter) {
                turnHeadTimer = 0.0f;
                addBuffEx(BUFF_TURNHEAD, kTurnHeadSeconds, 0, 0);
            }
            if (!hasBuff(BUFF_TUMBLE))
                checkTiles();
            turnHeadTimer += dt;
        }
    }
    // Beyond the right border the countdown stays below zero, so the throw comes on the first
    // update that finds the rival left of it.
    if (throwCountdown < 0.0f && !blocked && getPositionX() < GlobalData::getInstance()->getRightBorder()) {
        attackPlayerWithItem();
        throwCountdown = throwInterval;
    }
}

void RabbitRival::attackPlayerWithItem()
{
    addBuffEx(BUFF_THROW, kThrowSeconds, 0, 0);
    delayCall(kThrowDelay, [this](void* data, int arg) { delayCreateBombItem(data, arg); }, nullptr, 0);
}

void RabbitRival::delayCreateBombItem(void*, int)
{
    // Checked again because the rival can be beaten in the 0.37 s since the throw began.
    if (hasBuff(BUFF_DEAD) || hasBuff(BUFF_FELL) || hasBuff(BUFF_BITTEN))
        return;
    pf::Vec2 point = getPosition() + kLaunchOffset;
    int kind = rivalMissileKind(randomInt(1, 100));
    // The event carries pointers to two locals, so a handler must copy the values and not keep the
    // pointers.
    ParamEvent event(UserEvent::RIVAL_SKILL, &point, &kind);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    pf::logDebug("delayCreateBombItem");
}

void RabbitRival::updatePosition(float dt)
{
    const pf::Vec2 pos = getPosition();
    const float d = GlobalData::getInstance()->getDistance();
    const float sx = pos.x - d;
    const bool dying = hasBuff(BUFF_DEAD) || hasBuff(BUFF_BITTEN) || hasBuff(BUFF_FELL);
    float speed = GlobalData::roleSpeed;
    if (dying)
        speed = GlobalData::roleSpeed;
    else if (hasBuff(BUFF_IDLE) || notLandedYet)
        speed = 0.0f;
    else if (motionState == UserEvent::MOTION_RUN)
        speed = sx > GlobalData::sKeyPos9 ? std::min(GlobalData::roleSpeed, 0.0f) : GlobalData::roleSpeed;
    else
        speed = getJumpSpeedX();

    // Returning here also skips the bounds test, so a rival that has fallen is not counted again
    // while its buff lasts.
    if (dying) {
        setVelocityX(GlobalData::roleSpeed);
        return;
    }
    // The allowed strip moves with the run, from the distance covered to sKeyPosN beyond it; below
    // -100 is a fall.
    if (pos.x < d || pos.x > GlobalData::sKeyPosN + d || pos.y < -100.0f) {
        UnitBase* hero = getHero();
        const bool heroDown = hero != nullptr && (hero->hasBuff(BUFF_FELL) || hero->hasBuff(BUFF_DEAD));
        // With the hero down as well, the rival's fall earns no kill and adds no buff.
        if (!heroDown) {
            GlobalData::getInstance()->incrNumOfWolves(1);
            GlobalData::getInstance()->incrNumOfKills(1);
            addBuffEx(BUFF_FELL, kFellSeconds, 0, 0);
            int one = 1;
            triggerCustomEvent(UserEvent::GET_KILL_ANIMATION, &one);
        }
    } else {
        setVelocityX(speed);
    }
    if (!hasAnyBuff())
        closeToValue(GlobalData::roleSpeed, GlobalData::rivalSpeed, GlobalData::normalSpeed, dt);
}

// ---------------------------------------------------------------------------
// Shield

void RabbitRival::onPlayerUseSkillHandler(pf::EventCustom*)
{
    // A shieldrate of 30 passes for rolls 0 to 29, which is 30 in 100; 0 lets none through.
    if (shieldCooldown < 0.0f && gradeRow != nullptr && randomInt(0, 99) < gradeRow->shieldrate) {
        // The row's duration is in milliseconds: 3000 gives a 3 s shield and a cooldown of 8 s,
        // counted from its start.
        shieldTime = float(gradeRow->duration) * 0.001f;
        shieldCooldown = shieldTime + kShieldCooldownExtra;
        addBuffEx(BUFF_SHIELD, shieldTime, 0, 0);
    }
}

void RabbitRival::onBuffAdded(BuffItem* item)
{
    if (item->type == BUFF_SHIELD)
        showShield(true);
    EnemyBase::onBuffAdded(item);
}

void RabbitRival::onBuffEnd(BuffItem* item)
{
    if (item->type == BUFF_SHIELD) {
        // Restarts the wait from the shield's real end. If a 3 s shield ends after 1 s, the 7 s
        // still left drop to 5.
        shieldCooldown = kShieldCooldownExtra;
        showShield(false);
    }
    EnemyBase::onBuffEnd(item);
}

void RabbitRival::showShield(bool show)
{
    if (show)
        addShieldSkeleton(shieldNode, kShieldSkeleton, kShieldPosition);
    else
        returnToPool(shieldNode);
}

void RabbitRival::shieldCrash()
{
    if (shieldNode == nullptr)
        return;
    shieldNode->setAnimation(0, "shieldCrash", false);
    // The node stays for another 0.5 s so that the crash animation can be seen.
    delayCall(kShieldCrashSeconds, [this](void* data, int arg) { delayRemoveShieldEffect(data, arg); }, nullptr, 0);
}

void RabbitRival::delayRemoveShieldEffect(void*, int)
{
    showShield(false);
}

void RabbitRival::flickerShield()
{
    if (shieldNode == nullptr)
        return;
    // Clears the earlier fades, so repeated calls do not pile up. One cycle takes 0.5 s, down to
    // opacity 32 and back to 255.
    shieldNode->stopAllActions();
    shieldNode->runAction(pf::RepeatForever::create(
        pf::Sequence::create(pf::EaseSineInOut::create(pf::FadeTo::create(0.25f, 32)),
                             pf::EaseSineInOut::create(pf::FadeTo::create(0.25f, 255)), nullptr)));
}

// ---------------------------------------------------------------------------
// Item hits

void RabbitRival::onEffectHandler(pf::EventCustom* event)
{
    if (event == nullptr || event->getUserData() == nullptr)
        return;
    // Played before the death check, so a hit on a beaten rival still sounds.
    playSoundEffect1("Audio/hit.wav", false);
    // Only the low byte names the item kind: 0x107 is read as 7.
    const int kind = *static_cast<int*>(event->getUserData()) & 0xFF;
    if (holdsDeathBuff())
        return;
    GlobalData* data = GlobalData::getInstance();
    VersusData* versus = VersusData::getInstance();
    const int category = versus->getRivalRecord().getCategory();
    const auto removeShield = [this]() {
        removeBuff(BUFF_SHIELD);
        shieldCrash();
    };

    // A shield takes the hit whatever the kind, as this branch ends in a return. Kind 7 breaks it
    // for categories 2 (tumble) and 3 (stun); kind 9 stuns category 2, but only strips the shield
    // from category 3, without counting a hit. In other cases the shield holds.
    if (hasBuff(BUFF_SHIELD)) {
        if (kind == 7 && (category == 2 || category == 3)) {
            data->incrNumOfHits(1);
            removeShield();
            addBuffEx(category == 2 ? BUFF_TUMBLE : BUFF_STUN, 2.0f, 7, 0);
        } else if (kind == 9 && category == 2) {
            data->incrNumOfHits(1);
            removeShield();
            addBuffEx(BUFF_STUN, 2.0f, 11, 0);
        } else if (kind == 9 && category == 3) {
            removeShield();
        }
        return;
    }

    // Without a shield, kind 7 kills and adds to three counters, while 9 and 11 count a hit and
    // only delay the rival. The first argument of onHitRival is true for the kill alone.
    if (kind == 7) {
        data->incrNumOfHits(1);
        data->incrNumOfWolves(1);
        data->incrNumOfKills(1);
        addBuffEx(BUFF_DEAD, kDeadSeconds, 7, 0);
        versus->onHitRival(true, 7);
        triggerCustomEvent(UserEvent::SKILL_HIT_ENEMY, nullptr);
        int one = 1;
        triggerCustomEvent(UserEvent::GET_KILL_ANIMATION, &one);
    } else if (kind == 9) {
        data->incrNumOfHits(1);
        addBuffEx(BUFF_TUMBLE, 2.0f, 9, 0);
        versus->onHitRival(false, 9);
    } else if (kind == 11) {
        data->incrNumOfHits(1);
        addBuffEx(BUFF_STUN, 2.5f, 11, 0);
        versus->onHitRival(false, 11);
    }
}
