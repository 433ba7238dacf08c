/*
 * Keeps one wolf chasing the hero by choosing a speed each frame from where the wolf, the hero and
 * the screen stand. The pace lives in the shared GlobalData::roleSpeed, which buffs change and
 * which eases back to a target once no buff is left. Instead of being replaced, the wolf is
 * reused: straying off the track leads to reborn, which puts it at a spawn column and resets its
 * pace. A kill event stops its actions and sets it running again after a pause.
 */
#include "units/WolfRole.h"

#include "SceneLogic/SceneAI.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/Utils.h"
#include "platform/actions/Call.h"
#include "platform/actions/Delay.h"
#include "platform/base/Log.h"
#include "platform/actions/Sequence.h"
#include "platform/skeleton/SkeletonNode.h"
#include "units/PlayerBase.h"
#include "units/UnitAssets.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kSkeleton = "Spines/pelvor/pv";
const float kHowlLine = -50.0f;
const float kHowlRearm = -70.0f;
const float kLaughSeconds = 1.0f;
const float kKillPauseSeconds = 0.7f;

} // namespace

WolfRole* WolfRole::create()
{
    auto* unit = new WolfRole();
    if (unit->init()) {
        unit->autorelease();
        return unit;
    }
    delete unit;
    return nullptr;
}

WolfRole::WolfRole()
{
    wolfSide = true;
}

WolfRole::~WolfRole() = default;

bool WolfRole::init()
{
    if (!EnemyBase::init())
        return false;
    attachSkeleton(kSkeleton);

    applyChaserSkin(true, "pv1");
    listenToCustomEvent(UserEvent::KILL_PLAYER, [this](pf::EventCustom* event) { onKillPlayerHandler(event); });
    return true;
}

void WolfRole::initPhysicsBody(b2World* world)
{
    createRunnerBody(world);
}

void WolfRole::reborn()
{
    EnemyBase::reborn();
    motionState = UserEvent::MOTION_NONE;
    // Zero lies above the howl line, so each new life has to fall below -70 before the wolf howls.
    howlMark = 0.0f;
    const float distance = GlobalData::getInstance()->getDistance();
    pf::Vec2 dot;
    if (findSpawnDot(int(distance + GlobalData::sKeyPos3), dot, false, 6, 2, true)) {
        locateTo(dot.x, dot.y + 10.0f);
    } else {
        pf::logDebug("[WolfRole::reborn]ERROR: ::findSpawnDot(...) FAILED! ");
        locateTo(distance + GlobalData::sKeyPos3, GlobalData::sRespawnY);
    }
    setGravityEnable(true);
    setEnable(true);
    GlobalData::roleSpeed = GlobalData::normalSpeed;
}

void WolfRole::update(float dt)
{
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_UPDATES))
        return;
    EnemyBase::update(dt);
    attackCoolDown -= dt;
    if (getVelocity().y < -20.0f)
        setMotionState(UserEvent::MOTION_FALL);
    if (motionState == UserEvent::MOTION_RUN && !hasBuff(BUFF_DEAD) && !hasBuff(BUFF_FELL) &&
        !hasBuff(BUFF_TUMBLE))
        checkTiles();
}

void WolfRole::addBuffEx(int type, float seconds, int param1, int param2)
{
    EnemyBase::addBuffEx(type, seconds, param1, param2);
    if (type == BUFF_CATCH)
        attackCoolDown = kCatchCoolDown;
}

void WolfRole::updatePosition(float dt)
{
    UnitBase* hero = getHero();
    if (hero == nullptr)
        return;
    const float distance = GlobalData::getInstance()->getDistance();
    const pf::Vec2 e = getPosition();
    const pf::Vec2 p = hero->getPosition();
    const float sx = e.x - distance;
    const bool heroAlive = isHeroAlive();
    float s = GlobalData::roleSpeed;

    if (hasBuff(BUFF_DEAD) || hasBuff(BUFF_FELL)) {
        setVelocityX(GlobalData::roleSpeed);
        // A beaten wolf is left to drift until the moving view has carried this mark past it, and
        // only then is a revival requested.
        if (e.x < distance + GlobalData::sKeyPos3)
            requestRevive();
    } else {
        // The order of the tests matters: landing and jumping come before any chase rule, and a
        // wolf ahead of the hero is never held back. With the hero alive at 500, a wolf at 450
        // stops because 450 + 60 exceeds 500, while one at 430 runs on.
        if (notLandedYet)
            s = 0.0f;
        else if (motionState != UserEvent::MOTION_RUN)
            s = getJumpSpeedX();
        else if (e.x > p.x)
            s = GlobalData::roleSpeed;
        else if (e.x + kHoldBackDistance > p.x && heroAlive)
            s = 0.0f;
        else if (sx < GlobalData::sLeftTH)
            s = std::max(GlobalData::roleSpeed, GlobalData::scrollingSpeed);
        else if (sx > GlobalData::sKeyPos9)
            s = std::min(GlobalData::roleSpeed, 0.0f);
        else
            s = GlobalData::roleSpeed;

        // The mark remembers the side last seen: from -90, reaching -49 howls once, and drifting
        // between -70 and -50 afterwards does not howl again.
        if (sx > kHowlLine && howlMark < kHowlLine) {
            playSoundEffect("Audio/haojiao.ogg", false);
            if (!hasCategory(BUFF_TURNHEAD))
                addBuffEx(BUFF_LAUGH, kLaughSeconds, 0, 0);
            howlMark = sx;
        }
        if (sx < kHowlRearm)
            howlMark = sx;
    }

    const bool offTrack = e.x < distance + GlobalData::sKeyPosM || e.x > distance + GlobalData::sKeyPosN ||
                          e.y < -100.0f || (e.x > p.x && e.x > distance + GlobalData::sScreenWidth);
    // With the hero dead the wolf neither restarts nor takes the speed chosen above, and keeps the
    // velocity it has.
    if (offTrack) {
        if (heroAlive)
            reborn();
    } else {
        setVelocityX(s);
    }

    if (!hasAnyBuff()) {
        auto* player = dynamic_cast<PlayerBase*>(hero);
        const bool heroDead = player != nullptr && player->isDead();
        // A wolf that has overtaken a living hero aims for a quarter more speed, which takes it
        // past the right edge, where the off-track test starts a new life.
        const float target = (e.x < p.x || heroDead) ? GlobalData::rivalSpeed : 1.25f * GlobalData::rivalSpeed;
        closeToValue(GlobalData::roleSpeed, target, GlobalData::normalSpeed, dt);
    }
}

void WolfRole::onBuffUpdate(BuffItem* item, float dt)
{
    // These two go straight to the base class, so the clearing below cannot cancel a death or a
    // fall that happens off screen.
    if (item->type == BUFF_DEAD || item->type == BUFF_FELL) {
        EnemyBase::onBuffUpdate(item, dt);
        return;
    }
    const float distance = GlobalData::getInstance()->getDistance();
    const pf::Vec2 e = getPosition();
    bool handled = false;
    // A wolf left of the screen drops every buff to resume the chase at normal speed; handled then
    // keeps the cleared item from the base handler.
    if (e.x - distance < GlobalData::sLeftTH) {
        clearAllBuffs();
        GlobalData::roleSpeed = GlobalData::normalSpeed;
        handled = true;
    }
    if (e.y < -100.0f) {
        requestRevive();
        pf::logDebug("ERROR: reborn");
        handled = true;
    }
    UnitBase* hero = getHero();
    if (hero != nullptr && e.x > hero->getPositionX()) {
        const bool heroBlocks = hero->hasBuff(BUFF_BITTEN) || hero->hasBuff(BUFF_FELL) || hero->hasBuff(BUFF_DEAD) ||
                                hero->hasBuff(BUFF_FLY);
        const bool selfBlocks = hasBuff(BUFF_GIANT) || hasBuff(BUFF_FELL) || hasBuff(BUFF_DEAD);
        if (!heroBlocks && !selfBlocks)
            GlobalData::roleSpeed = 1.5f * GlobalData::normalSpeed;
        // Set even when a buff blocks the dash, so while the wolf is ahead of the hero the base
        // class does not apply this buff's effect.
        handled = true;
    }
    if (!handled)
        EnemyBase::onBuffUpdate(item, dt);
}

void WolfRole::onKillPlayerHandler(pf::EventCustom*)
{
    // Clearing first means a second kill event restarts the 0.7 s wait instead of queuing another
    // resume. The pending resume is itself an action, so a later stopAllActions cancels it too.
    stopAllActions();
    runAction(pf::Sequence::create(pf::Delay::create(kKillPauseSeconds), pf::Call::create([this]() { resumeAction(); }),
                                   nullptr));
}

void WolfRole::resumeAction()
{
    if (skeleton != nullptr)
        skeleton->setAnimation(0, "run", true);
}
