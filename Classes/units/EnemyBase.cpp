/*
 * Runs a computer opponent from events and buff ticks. Item hits and orders arrive as custom
 * events, and the handlers turn them into buffs through addBuffEx, which drops a request while a
 * listed blocker is held. Buff ticks then go through onBuffUpdate, which edits the shared
 * GlobalData::roleSpeed and copies it to the body. A fall starts a countdown that update runs down
 * to delayReborn, while orders revive the unit through zero-delay calls. The rival's category sits
 * in the VersusData record, written by generateRandomRival in stage and endless runs and read when
 * a hit meets a shield.
 */
#include "units/EnemyBase.h"

#include "SceneLogic/PhysicsScene.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "data/VersusData.h"
#include "foundation/ParamEvent.h"
#include "foundation/Utils.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/skeleton/SkeletonNode.h"
#include "units/UnitAssets.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <map>

namespace {

const float kHitStunWolf = 1.5f;
const float kHitStunRabbit = 2.5f;
const float kFirstStageStunBonus = 5.5f;
// Outlasts both revive countdowns (6 s and 8 s), so a countdown begun soon after the kill still
// finds the buff held when delayReborn asks for it.
const float kDeadSeconds = 30.5f;
const float kShieldHitSeconds = 2.0f;
const float kRushSeconds = 5.0f;

// Requested type -> the held types that refuse it.
const std::map<int, std::vector<int>>& admissionTable()
{
    // addBuffEx stops at the first held blocker, so the order inside a list changes the number of
    // tests but not the answer. A type without a list in the table below is admitted whatever is
    // held.
    static const std::vector<int> idle = {2, 3, 4, 289, 290, 291, 305, 306, 307, 308, 309, 310, 515, 516, 517, 1108};
    static const std::vector<int> happy = {290, 291, 306, 307, 310, 517, 1108};
    static const std::vector<int> scare = {289, 290, 291, 306, 307, 310, 515, 516, 517, 1108};
    static const std::vector<int> stun = {290, 291, 305, 306, 307, 308, 309, 310, 517, 1108};
    static const std::vector<int> tumble = {291, 305, 306, 307, 308, 309, 310, 517, 1108};
    static const std::vector<int> dead = {305, 306, 307, 308, 309, 310, 517, 1108};
    static const std::vector<int> power = {291, 517, 1108};
    static const std::vector<int> turnHead = {1, 2, 3, 289, 290, 291, 305, 306, 307, 515, 516, 517, 1108};
    static const std::vector<int> throwing = {1, 3, 289, 290, 291, 305, 306, 307, 515, 516, 517, 1108};
    static const std::vector<int> catching = {290, 291, 517, 1108};
    static const std::vector<int> bitten = {291, 305, 306, 307, 308, 517, 1108};
    static const std::vector<int> form2 = {291, 517, 1108, 770};
    static const std::map<int, std::vector<int>> table = {
        {BUFF_IDLE, idle},       {BUFF_HAPPY, happy},         {BUFF_SCARE, scare},      {BUFF_RUN_IN_PLACE, scare},
        {BUFF_STUN, stun},       {BUFF_TUMBLE, tumble},       {BUFF_DEAD, dead},        {BUFF_GIANT, power},
        {BUFF_CASTER, power},    {BUFF_FLY, power},           {BUFF_BLINK, power},      {BUFF_RUSH, power},
        {BUFF_RUSH_STOP, power}, {BUFF_TURNHEAD, turnHead},   {BUFF_LAUGH, turnHead},   {BUFF_THROW, throwing},
        {BUFF_CATCH, catching},  {BUFF_BITTEN, bitten},       {BUFF_FORM2, form2},      {BUFF_FORM3, power},
        {BUFF_SHIELD, power},    {BUFF_FELL, power},
    };
    return table;
}

} // namespace

EnemyBase::EnemyBase()
{
    playerUnit = false;
}

EnemyBase::~EnemyBase() = default;

// ---------------------------------------------------------------------------
// Rules

int EnemyBase::categoryForLevel(int level, int r)
{
    if (level <= 10)
        return 1;
    if (level <= 25)
        return r <= 66 ? 1 : 2;
    // Near-equal thirds: level 30 with r = 50 fails r <= 33, passes r <= 66 and gives category 2.
    if (level <= 40)
        return r <= 33 ? 1 : (r <= 66 ? 2 : 3);
    return r <= 66 ? 2 : 3;
}

const std::vector<int>& EnemyBase::admissionBlockers(int type)
{
    static const std::vector<int> none;
    const auto& table = admissionTable();
    auto found = table.find(type);
    return found == table.end() ? none : found->second;
}

float EnemyBase::calcThrowInterval(int categoryLevel, bool wolfSide)
{
    // The record word packs the category in bits 8 to 15 and the level in the low byte: 515 is
    // category 2, level 3.
    const int category = (categoryLevel >> 8) & 0xFF;
    // At least 1, because the count is both the upper bound of the clamp, which must not be below
    // the lower one, and the divisor further down.
    const int maxLevel = std::max(LevelConfig::getInstance()->getMaxLevelByCategory(category, wolfSide), 1);
    const int level = std::clamp(categoryLevel & 0xFF, 1, maxLevel);
    const float base = category < 1 ? 9.0f : 9.0f - 2.0f * float(std::min(category, 3) - 1);
    // For category 2, level 3 of 5: 7 - 2 * 2 / 5 = 6.2 s.
    const float interval = base - 2.0f * float(level - 1) / float(maxLevel);
    return std::max(interval, 1.0f);
}

int EnemyBase::rivalMissileKind(int r)
{
    static const int kinds[3] = {25, 24, 26};
    // The remainder of a negative r is negative in C++, so 3 is added and the remainder taken
    // again: r = -1 gives index 2 and kind 26.
    return kinds[((r % 3) + 3) % 3];
}

// ---------------------------------------------------------------------------
// Life

bool EnemyBase::init()
{
    if (!UnitBase::init())
        return false;
    listenToCustomEvent(UserEvent::ENEMY_LANDING, [this](pf::EventCustom* event) { onLandingHandler(event); });
    listenToCustomEvent(UserEvent::ENEMY_FALL_TRAP, [this](pf::EventCustom* event) { onFallTrapHandler(event); });
    listenToCustomEvent(UserEvent::ENEMY_EFFECT, [this](pf::EventCustom* event) { onEffectHandler(event); });
    listenToCustomEvent(UserEvent::ENEMY_ADD_BUFF, [this](pf::EventCustom* event) { onAddBuffHandler(event); });
    listenToCustomEvent(UserEvent::PAUSE_GAME, [this](pf::EventCustom* event) { onPauseGameHandler(event); });
    listenToCustomEvent(UserEvent::RESUME_GAME, [this](pf::EventCustom* event) { onResumeGameHandler(event); });
    return true;
}

void EnemyBase::update(float dt)
{
    UnitBase::update(dt);
    // Tested before the subtraction, so it is true on just the one frame that uses up the rest:
    // 0.01 left with dt 0.016 is due, and the timer goes to -0.006. It keeps falling afterwards;
    // below zero is what requestRevive takes as no countdown running.
    const bool due = rebornTimer > 0.0f && rebornTimer <= dt;
    rebornTimer -= dt;
    if (due)
        delayReborn(dt);
}

void EnemyBase::reborn()
{
    UnitBase::reborn();
    generateRandomRival();
    GlobalData::roleSpeed = GlobalData::normalSpeed;
    notLandedYet = true;
    setBodyGravityScale(1.0f);
}

void EnemyBase::requestRevive()
{
    if (GlobalData::sbStageComplete)
        return;
    resume();
    if (rebornTimer < 0.0f)
        rebornTimer = GlobalData::getInstance()->getGameMode() > 0 ? kLongReviveSeconds : kStageReviveSeconds;
}

void EnemyBase::delayReborn(float)
{
    // Asked again because the stage may have been completed while the countdown ran.
    if (GlobalData::sbStageComplete)
        return;
    if (holdsDeathBuff())
        reborn();
}

void EnemyBase::delayReborn2(void*, int)
{
    // No death check here: onAddBuffHandler has already decided, and it also picks living enemies
    // that dropped below y = 0 or behind the left limit.
    reborn();
}

void EnemyBase::delayReborn3(void*, int arg)
{
    reborn();
    addBuffEx(arg, kRushSeconds, 0, 0);
}

void EnemyBase::onLanding(SceneObjectBase*, b2Contact*, const b2Manifold*)
{
    notLandedYet = false;
    setMotionState(UserEvent::MOTION_RUN);
    setBodyGravityScale(kLandedGravityScale);
}

void EnemyBase::onLandingHandler(pf::EventCustom*)
{
    // The base onLanding reads none of its arguments; an override that does has to expect nulls
    // from this path.
    onLanding(nullptr, nullptr, nullptr);
}

void EnemyBase::onFallTrapHandler(pf::EventCustom*)
{
    requestRevive();
}

void EnemyBase::onPlayerUseSkill(int) {}

void EnemyBase::onPlayerThrowItem(EffectItem*) {}

void EnemyBase::generateRandomRival()
{
    GlobalData* data = GlobalData::getInstance();
    const int mode = data->getGameMode();
    if (mode != GlobalData::GAME_MODE_STAGE && mode != GlobalData::GAME_MODE_INFINITY)
        return;
    const int level = mode == GlobalData::GAME_MODE_STAGE ? data->getStageLevel() : data->getUnlockedLevel();
    const int category = categoryForLevel(level, randomInt(1, 100));
    setSpineSkin(UnitAssets::skinName(wolfSide, category).c_str());
    // The factor is a percentage taken at level 1 of the drawn category: 110 gives 1.1 times
    // normalSpeed.
    GlobalData::rivalSpeed =
        GlobalData::normalSpeed * float(LevelConfig::getInstance()->calcSpeedFactor(category, 1, wolfSide)) * 0.01f;
    // Level 1 in the low byte: category 2 is stored as 513. onEffectHandler reads the category
    // back from the record, so the strength of a shield follows the draw.
    VersusData::getInstance()->getRivalRecord().categoryLevel = category * 256 + 1;
}

// ---------------------------------------------------------------------------
// Events

void EnemyBase::triggerCustomEvent(const std::string& name, void* userData)
{
    // Callers such as onEffectHandler pass the address of a local variable, so a listener may read
    // userData during the dispatch but must not keep the pointer.
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, userData);
}

void EnemyBase::onEffectHandler(pf::EventCustom* event)
{
    if (event == nullptr || event->getUserData() == nullptr)
        return;
    playSoundEffect1("Audio/hit.wav", false);
    const int kind = *static_cast<int*>(event->getUserData()) & 0xFF;
    GlobalData* data = GlobalData::getInstance();
    const bool dead = holdsDeathBuff();
    const bool shielded = !wolfSide && hasBuff(BUFF_SHIELD);
    const int category = VersusData::getInstance()->getRivalRecord().getCategory();
    const bool rabbitHero = !data->getWolfPlayer();
    const auto removeShield = [this]() {
        removeBuff(BUFF_SHIELD);
        shieldCrash();
    };

    if (kind == 11) {
        if (dead || shielded)
            return;
        data->incrNumOfHits(1);
        float seconds = wolfSide ? kHitStunWolf : kHitStunRabbit;
        if (!wolfSide && data->getGameMode() == GlobalData::GAME_MODE_STAGE && data->getStageLevel() <= 1)
            seconds += kFirstStageStunBonus;
        addBuffEx(BUFF_STUN, seconds, 11, 0);
        VersusData::getInstance()->onHitRival(false, 11);
        if (rabbitHero)
            triggerCustomEvent(UserEvent::SKILL_HIT_ENEMY, nullptr);
    } else if (kind == 9) {
        if (dead)
            return;
        // Kind 9 on a shield: category 2 loses it and is stunned for 2 s, category 3 only loses it
        // and no hit is counted, and other categories keep it.
        if (shielded) {
            if (category == 2) {
                data->incrNumOfHits(1);
                removeShield();
                addBuffEx(BUFF_STUN, kShieldHitSeconds, 11, 0);
            } else if (category == 3) {
                removeShield();
            }
            return;
        }
        data->incrNumOfHits(1);
        addBuffEx(BUFF_TUMBLE, kShieldHitSeconds, 9, 0);
        VersusData::getInstance()->onHitRival(false, 9);
        if (rabbitHero)
            triggerCustomEvent(UserEvent::SKILL_HIT_ENEMY, nullptr);
    } else if (kind == 7) {
        // Kind 7 is the kill, but a shield turns it into 2 s of stun for category 3 or of tumble
        // for category 2; a shield of another category holds.
        if (!dead && shielded) {
            if (category == 3) {
                data->incrNumOfHits(1);
                removeShield();
                addBuffEx(BUFF_STUN, kShieldHitSeconds, 7, 0);
            } else if (category == 2) {
                data->incrNumOfHits(1);
                removeShield();
                addBuffEx(BUFF_TUMBLE, kShieldHitSeconds, 7, 0);
            }
        } else if (!dead) {
            data->incrNumOfHits(1);
            data->incrNumOfWolves(1);
            data->incrNumOfKills(1);
            addBuffEx(BUFF_DEAD, kDeadSeconds, 7, 0);
            VersusData::getInstance()->onHitRival(true, 7);
            int one = 1;
            triggerCustomEvent(UserEvent::GET_KILL_ANIMATION, &one);
        }
        triggerCustomEvent(UserEvent::SKILL_HIT_ENEMY, nullptr);
    }
}

void EnemyBase::onAddBuffHandler(pf::EventCustom* event)
{
    auto* params = dynamic_cast<ParamEvent*>(event);
    if (params == nullptr || params->getUserData() == nullptr || params->getParam2() == nullptr)
        return;
    const int a = *static_cast<int*>(params->getUserData());
    const int b = *static_cast<int*>(params->getParam2());
    const float x = getPositionX();
    const float y = getPositionY();
    const float screenX = x - GlobalData::getInstance()->getDistance();
    const bool dead = holdsDeathBuff();
    const auto rebornNextUpdate = [this]() {
        delayCall(0.0f, [this](void* data, int arg) { delayReborn2(data, arg); }, nullptr, 0);
    };

    // PlayerBase::quickBuyItem sends this for a wolf hero; b is not looked at. A dead enemy is
    // reborn first and gets the same 5 s rush from delayReborn3.
    if (a == BUFF_RUSH) {
        if (dead)
            delayCall(0.0f, [this](void* data, int arg) { delayReborn3(data, arg); }, nullptr, BUFF_RUSH);
        else
            addBuffEx(BUFF_RUSH, kRushSeconds, 0, 0);
    } else if (a == 0 && b == BUFF_TUMBLE) {
        // Sent when a rabbit hero tumbles in a trap. An enemy that is dead, below y = 0 or too far
        // left restarts; one left of sKeyPos3 just loses its buffs; one further on is left alone.
        // The trap's BUFF_STUN order matches no branch here.
        if (dead || y < 0.0f || screenX < GlobalData::sLeftTH)
            rebornNextUpdate();
        else if (screenX < GlobalData::sKeyPos3)
            clearAllBuffs();
    } else if (a == 0 && b == BUFF_GIANT) {
        if (dead || y < 0.0f)
            rebornNextUpdate();
    }
}

void EnemyBase::onPauseGameHandler(pf::EventCustom*)
{
    pauseUnit();
}

void EnemyBase::onResumeGameHandler(pf::EventCustom*)
{
    resumeUnit();
    setEnable(true);
}

// ---------------------------------------------------------------------------
// Buffs

void EnemyBase::addBuffEx(int type, float seconds, int param1, int param2)
{
    // A refusal is silent: nothing is queued and the caller is not told.
    for (int blocker : admissionBlockers(type)) {
        if (hasBuff(blocker))
            return;
    }
    addBuffWithCallback(type, seconds, param1, param2);
}

void EnemyBase::onBuffUpdate(BuffItem* item, float dt)
{
    const float n = GlobalData::normalSpeed;
    const float rival = GlobalData::rivalSpeed;
    float& v = GlobalData::roleSpeed;
    const float t = item->elapsed;
    const char* hitSound = wolfSide ? "Audio/hitWolf.wav" : "Audio/hitRabbit.wav";
    // True the first time a bit is asked for on this item, false after that. It has to stay to the
    // right of the time test: && then leaves the bit unset until the moment has come.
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
        // Also raises a speed under the floor at once. With n = 300 and rival = 330 the floor is
        // 165, reached from 300 after 135 / 300 = 0.45 s.
        v = std::max(v - n * dt, 0.5f * rival);
        break;
    case BUFF_RUN_IN_PLACE:
        if (skeleton != nullptr)
            skeleton->setTimeScale(std::max(skeleton->getTimeScale() - 0.5f * dt, 1.0f));
        v = std::min(v + 2.5f * n * dt, 1.5f * n);
        break;
    case BUFF_STUN:
        if (t > 0.15f && once(1))
            playSoundEffect1(hitSound, false);
        v = std::max(v - n * dt, 0.7f * rival);
        break;
    case BUFF_TUMBLE:
        if (t > 0.15f && once(1))
            playSoundEffect1(hitSound, false);
        if (t > 1.0f && once(2))
            playAnimation("run", true);
        // Brakes towards a standstill for the first second; after that the floor jumps to half the
        // rival speed as the run animation returns.
        v = std::max(v - n * dt, t > 1.0f ? 0.5f * rival : 0.0f);
        break;
    case BUFF_DEAD:
        if (t > 0.15f && once(1))
            playSoundEffect1(hitSound, false);
        if (!wolfSide && t > 0.6f && once(2))
            dieToGhost();
        v = wolfSide ? -0.5f * n : std::max(v - n * dt, 0.0f);
        break;
    case BUFF_GIANT:
        v = std::min(v + n * dt, 1.5f * n);
        break;
    case BUFF_CATCH:
        if (t > 0.3f && once(1))
            playSoundEffect("Audio/ding.ogg", false);
        break;
    case BUFF_BITTEN:
        if (t > 0.3f && once(1)) {
            if (animName == "tumble" && animFinished) {
                // Bit 2 is set by hand because the death happens now; otherwise the 0.9 s step
                // would call dieToGhost again.
                item->flags |= 2;
                dieToGhost();
            } else {
                playAnimation("tumble", false);
            }
        }
        if (t > 0.9f && once(2))
            dieToGhost();
        if (t > 0.3f)
            v = std::max(v - 0.5f * n * dt, 0.0f);
        break;
    case BUFF_FELL:
        if (t > 0.6f && once(1))
            dieToGhost();
        break;
    case BUFF_SHIELD:
        if (item->remain < 2.0f && once(1))
            flickerShield();
        break;
    default:
        break;
    }
    // Outside the switch, so buffs without a speed rule also push the current shared speed to the
    // body.
    setVelocityX(GlobalData::roleSpeed);
}

// ---------------------------------------------------------------------------
// Helpers

void EnemyBase::createRunnerBody(b2World* world)
{
    createRunnerBox(world, BODY_CAT_ENEMY);
}

void EnemyBase::setBodyGravityScale(float scale)
{
    if (getPhysicsWorld() == nullptr)
        return;
    PhysicsScene* scene = PhysicsScene::fromWorld(getPhysicsWorld());
    // May run later, so it copies the scale and looks for the body again, which can be gone by
    // then.
    const auto apply = [this, scale]() {
        if (getPhysicsBody() != nullptr)
            getPhysicsBody()->SetGravityScale(scale);
    };
    // Also queued behind changes that are still pending: applied directly, this one would be
    // overwritten by an older request.
    if (scene != nullptr && (scene->isLocked() || getPendingBodyChanges() > 0))
        scene->deferBodyChange(this, apply);
    else
        apply();
}

UnitBase* EnemyBase::getHero()
{
    return dynamic_cast<UnitBase*>(GlobalData::spPlayer);
}

bool EnemyBase::isHeroAlive()
{
    UnitBase* hero = getHero();
    return hero == nullptr ||
           !(hero->hasBuff(BUFF_BITTEN) || hero->hasBuff(BUFF_FELL) || hero->hasBuff(BUFF_DEAD));
}

void EnemyBase::applyChaserSkin(bool wolf, const char* ownSkin)
{
    if (GlobalData::getInstance()->getGameMode() == GlobalData::GAME_MODE_VERSUS) {
        setSpineSkin(UnitAssets::skinName(wolf, VersusData::getInstance()->getRivalRecord().getCategory()).c_str());
    } else {
        // Set before the draw: in stage and endless runs generateRandomRival replaces it with the
        // drawn category's skin, and in other modes it stays.
        setSpineSkin(ownSkin);
        generateRandomRival();
    }
}

void EnemyBase::applyRivalRecord(float& throwInterval, LevelConfigDataItem*& gradeRow)
{
    const RecordItem& record = VersusData::getInstance()->getRivalRecord();
    throwInterval = calcThrowInterval(record.categoryLevel, wolfSide);
    gradeRow = LevelConfig::getInstance()->getCfgItem(record.getCategory(), record.getLevel(), wolfSide);
    setSpineSkin(UnitAssets::skinName(wolfSide, record.getCategory()).c_str());
}

bool EnemyBase::holdsDeathBuff() const
{
    return hasBuff(BUFF_DEAD) || hasBuff(BUFF_FELL) || hasBuff(BUFF_BITTEN);
}
