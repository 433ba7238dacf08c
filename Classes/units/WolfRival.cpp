/*
 * Runs the versus wolf as a loop of chase, throw, defeat and replacement. Each update counts down
 * to the next throw, while updatePosition moves the unit and notices when it leaves the screen.
 * Buffs carry the timed states, and their handler changes the shared GlobalData::roleSpeed that
 * the movement reads. Missiles, shields and the call for a new rival go out as events, and the
 * answering event leads back through reborn, which reads the new record before placing the unit.
 */
#include "units/WolfRival.h"

#include "SceneLogic/SceneAI.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "data/LevelConfigDataItem.h"
#include "data/VersusData.h"
#include "foundation/ParamEvent.h"
#include "foundation/Utils.h"
#include "objects/EffectItem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/base/Log.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/nodes/Sprite.h"
#include "units/RivalTitleBadge.h"
#include "units/UnitAssets.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kSkeleton = "Spines/pelvor/pv";
const float kThrowSeconds = 0.57f;
const float kFellSeconds = 30.5f;
const float kHowlLine = -40.0f;
const float kHowlRearm = -80.0f;
const float kShieldMinDistance = 350.0f;
const pf::Vec2 kLaunchOffset(40.0f, 150.0f);

} // namespace

WolfRival* WolfRival::create()
{
    auto* unit = new WolfRival();
    if (unit->init()) {
        unit->autorelease();
        return unit;
    }
    delete unit;
    return nullptr;
}

WolfRival::WolfRival()
{
    wolfSide = true;
}

WolfRival::~WolfRival() = default;

bool WolfRival::init()
{
    if (!EnemyBase::init())
        return false;
    attachSkeleton(kSkeleton);

    listenToCustomEvent(UserEvent::REBORN_RIVAL_NOW, [this](pf::EventCustom* event) { onRebornRivalHandler(event); });
    onChangeRival();
    return true;
}

void WolfRival::initPhysicsBody(b2World* world)
{
    createRunnerBody(world);
}

void WolfRival::onChangeRival()
{
    applyRivalRecord(throwInterval, gradeRow);
    // Hidden before it is shown, as a reborn unit may still carry the last rival's badge.
    showTitle(false);
    showTitle(true);
}

void WolfRival::showTitle(bool show)
{
    RivalTitleBadge::showOver(this, titleNode, kTitleY, show);
}

void WolfRival::onActionHideTitle()
{
    showTitle(false);
}

void WolfRival::onRebornRivalHandler(pf::EventCustom*)
{
    reborn();
}

void WolfRival::reborn()
{
    EnemyBase::reborn();
    onChangeRival();
    showShield(false);
    motionState = UserEvent::MOTION_NONE;
    // Zero lies above the howl line, so a new rival has to drop below -80 once before it can howl.
    howlMark = 0.0f;
    const float distance = GlobalData::getInstance()->getDistance();
    pf::Vec2 dot;
    if (findSpawnDot(int(GlobalData::sKeyPos2 + distance), dot, false, 6, 2, true)) {
        locateTo(dot.x, dot.y + 10.0f);
    } else {
        pf::logDebug("[WolfRole::reborn]ERROR: ::findSpawnDot(...) FAILED! ");
        locateTo(GlobalData::sKeyPos2 + distance, GlobalData::sRespawnY);
    }
    // A throw due in less than 1.5 s is put off by 1 to 2 s: 1.2 becomes 2.2 to 3.2, while 5 stays
    // as it is.
    if (throwCountdown < 1.5f)
        throwCountdown += randomFloat(1.0f, 2.0f);
    setGravityEnable(true);
    setEnable(true);
    // The speed is global and outlives the defeat; without this the new rival would start with the
    // -0.5 x normal speed that BUFF_DEAD leaves behind.
    GlobalData::roleSpeed = GlobalData::normalSpeed;
}

void WolfRival::requestRevive()
{
    if (GlobalData::sbStageComplete)
        return;
    ParamEvent event(UserEvent::REQUEST_NEW_RIVAL, nullptr, nullptr);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void WolfRival::update(float dt)
{
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_UPDATES))
        return;
    EnemyBase::update(dt);
    throwCountdown -= dt;
    if (getVelocity().y < -20.0f)
        setMotionState(UserEvent::MOTION_FALL);
    if (motionState == UserEvent::MOTION_RUN && !hasBuff(BUFF_DEAD) && !hasBuff(BUFF_FELL) &&
        !hasBuff(BUFF_TUMBLE))
        checkTiles();
    // The countdown keeps falling while one of these buffs blocks the throw, so a throw that came
    // due meanwhile leaves in the first update after the buff is gone.
    if (throwCountdown < 0.0f && !hasBuff(BUFF_DEAD) && !hasBuff(BUFF_FELL) && !hasBuff(BUFF_TUMBLE) &&
        !hasBuff(BUFF_CATCH)) {
        attackPlayerWithItem();
        throwCountdown = throwInterval;
    }
}

void WolfRival::attackPlayerWithItem()
{
    addBuffEx(BUFF_THROW, kThrowSeconds, 0, 0);
    // The missile appears 0.32 s into the 0.57 s throw buff, and its start point is taken then,
    // not when the throw begins.
    delayCall(kThrowDelay, [this](void* data, int arg) { delayCreateBombItem(data, arg); }, nullptr, 0);
}

void WolfRival::delayCreateBombItem(void*, int)
{
    pf::Vec2 point = getPosition() + kLaunchOffset;
    int kind = rivalMissileKind(randomInt(1, 100));
    // The event holds pointers to two locals, so a listener must copy whatever it needs beyond the
    // dispatch.
    ParamEvent event(UserEvent::RIVAL_SKILL, &point, &kind);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void WolfRival::updatePosition(float dt)
{
    // Returning here also skips the off-screen test, so a rival that already fell is not counted
    // or reported again on the next frame.
    if (hasBuff(BUFF_DEAD) || hasBuff(BUFF_FELL)) {
        setVelocityX(GlobalData::roleSpeed);
        return;
    }
    const pf::Vec2 pos = getPosition();
    const float d = GlobalData::getInstance()->getDistance();
    const float sx = pos.x - d;
    // Read before closeToValue changes roleSpeed below, so an eased speed takes effect one frame
    // later.
    const float speed = motionState == UserEvent::MOTION_RUN ? GlobalData::roleSpeed : getJumpSpeedX();

    // Two lines keep the howl from repeating at the edge. From a mark of -100, reaching -39 howls
    // and sets the mark to -39; slipping to -60 and back stays silent, and only a drop below -80
    // arms it again.
    if (sx > kHowlLine && howlMark < kHowlLine) {
        playSoundEffect("Audio/haojiao.ogg", false);
        if (!hasCategory(BUFF_TURNHEAD))
            addBuffEx(BUFF_LAUGH, 1.0f, 0, 0);
        howlMark = sx;
    }
    if (sx < kHowlRearm)
        howlMark = sx;

    const bool offScreen =
        pos.x < GlobalData::sLeftTH + d || pos.x > GlobalData::sKeyPosN + d || pos.y < -100.0f;
    if (offScreen && isHeroAlive()) {
        // Leaving the screen counts as a wolf and a kill only if the rival was tumbling or
        // stunned; the kill animation event goes out either way.
        if (hasBuff(BUFF_TUMBLE) || hasBuff(BUFF_STUN)) {
            GlobalData::getInstance()->incrNumOfWolves(1);
            GlobalData::getInstance()->incrNumOfKills(1);
        }
        addBuffEx(BUFF_FELL, kFellSeconds, 0, 0);
        int one = 1;
        triggerCustomEvent(UserEvent::GET_KILL_ANIMATION, &one);
    }

    if (!hasAnyBuff())
        closeToValue(GlobalData::roleSpeed, GlobalData::rivalSpeed, GlobalData::normalSpeed, dt);
    setVelocityX(speed);
}

void WolfRival::onBuffUpdate(BuffItem* item, float dt)
{
    const float n = GlobalData::normalSpeed;
    const float rival = GlobalData::rivalSpeed;
    float& v = GlobalData::roleSpeed;
    const float t = item->elapsed;
    // True the first time a bit is asked for on this buff item. Callers test the time first, so
    // the bit is not spent before its moment has come.
    const auto once = [item](unsigned bit) {
        if (item->flags & bit)
            return false;
        item->flags |= bit;
        return true;
    };

    switch (item->type) {
    case BUFF_HAPPY:
        if (t > 0.3f && once(1))
            addBubbleEffect(BUBBLE_CHEER);
        v = std::max(v - n * dt, 0.5f * rival);
        break;
    case BUFF_STUN:
        if (t > 0.15f && once(1))
            playSoundEffect1("Audio/hitWolf.wav", false);
        v = std::max(v - n * dt, 0.7f * rival);
        break;
    case BUFF_TUMBLE:
        if (t > 0.15f && once(1))
            playSoundEffect1("Audio/hitWolf.wav", false);
        if (t > 1.0f && once(2))
            playAnimation("run", true);
        // Braking takes off normalSpeed per second, so a rival at normal speed stands still after
        // 1 s; then the floor rises to half of rivalSpeed and it runs again at once.
        v = std::max(v - n * dt, t > 1.0f ? 0.5f * rival : 0.0f);
        break;
    case BUFF_DEAD:
        if (t > 0.15f && once(1))
            playSoundEffect1("Audio/hitWolf.wav", false);
        if (t > 1.0f && once(2))
            requestRevive();
        v = -0.5f * n;
        break;
    case BUFF_CATCH:
        if (t > 0.3f && once(1))
            playSoundEffect("Audio/ding.ogg", false);
        break;
    case BUFF_FELL:
        if (t > 0.6f && once(1))
            dieToGhost();
        break;
    case BUFF_SHIELD:
        if (item->remain < 2.0f && once(1))
            flickerShield();
        break;
    case BUFF_GIANT:
        v = std::min(v + n * dt, 1.5f * n);
        break;
    default:
        break;
    }
    setVelocityX(GlobalData::roleSpeed);
}

void WolfRival::onPlayerUseSkill(int)
{
    UnitBase* hero = getHero();
    if (gradeRow == nullptr || hero == nullptr || hasBuff(BUFF_FELL) || hasBuff(BUFF_DEAD))
        return;
    // The rate is a percentage: 30 passes for the rolls 0 to 29. The throw buff raised here
    // launches nothing itself, but opens the 0.57 s in which onPlayerThrowItem answers, and the
    // countdown is held at 3 s or more to keep an ordinary throw away from it.
    if (randomInt(0, 99) < gradeRow->shieldrate &&
        std::fabs(hero->getPositionX() - getPositionX()) > kShieldMinDistance) {
        addBuffEx(BUFF_THROW, kThrowSeconds, 0, 0);
        throwCountdown = std::max(throwCountdown, 3.0f);
    }
}

void WolfRival::onPlayerThrowItem(EffectItem* item)
{
    // An ordinary attack raises the same buff, so an item thrown during one is answered as well.
    if (item == nullptr || !hasBuff(BUFF_THROW) || item->getState() <= 0)
        return;
    pf::Vec2 point = getPosition() + kLaunchOffset;
    ParamEvent event(UserEvent::RIVAL_SHIELD_MISSILE, item, &point);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}
