/*
 * Drives the player's hero: key events become jumps, touched objects become coins, items or buffs,
 * and buff ticks steer the shared GlobalData::moveSpeed. Jump input is kept in jumpQueued and
 * jumpsLeft, read by airJumpInput in the air and by the landing methods, which refill the count
 * before jumpCheck spends it. Hits reach onHitNpcHandler and go on through addBuffEx, the hero's
 * own admission list. Forms change basicSpeed, the temporary category and the skin in morphToForm,
 * and setDefaultSkin puts all three back. Orders to the enemy leave as ENEMY_ADD_BUFF events.
 */
#include "units/PlayerBase.h"

#include "SceneLogic/SceneAI.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "foundation/ParamEvent.h"
#include "foundation/Utils.h"
#include "platform/actions/Call.h"
#include "platform/actions/Delay.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/actions/EaseSineIn.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/input/EventCustom.h"
#include "platform/actions/MoveBy.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/TextureCache.h"
#include "units/HeroHooks.h"
#include "units/UnitAssets.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cstdio>

PlayerBase::PlayerBase()
{
    playerUnit = true;
}

PlayerBase::~PlayerBase()
{
    // The list holds a reference of its own to each title sprite, which has to be given up here.
    clearTitleEffects();
}

bool PlayerBase::init()
{
    if (!UnitBase::init())
        return false;

    // Kept in a slot and not added as a child yet; morphToForm attaches it and formBuffEnded takes
    // it off again. It stays null when the effect cannot be created, so each user tests it.
    if (pf::ParticleSystem* burst = pf::ParticleSystem::create(UnitAssets::kFormBurst)) {
        retainSlot(formEffect, burst);
        burst->setTexture(pf::TextureCache::getInstance()->addImage(UnitAssets::kStarPicture));
        burst->setPosition(0.0f, 90.0f);
    }

    listenToCustomEvent(UserEvent::JUMP, [this](pf::EventCustom* e) { onJumpHandler(e); });
    listenToCustomEvent(UserEvent::USE_ITEM, [this](pf::EventCustom* e) { onUseItemHandler(e); });
    listenToCustomEvent(UserEvent::LANDING, [this](pf::EventCustom* e) { onLandingHandler(e); });
    listenToCustomEvent(UserEvent::HIT_NPC, [this](pf::EventCustom* e) { onHitNpcHandler(e); });
    listenToCustomEvent(UserEvent::HIT_EFFECT, [this](pf::EventCustom* e) { onHitEffectHandler(e); });
    listenToCustomEvent(UserEvent::FALL_TRAP, [this](pf::EventCustom* e) { onFallTrapHandler(e); });
    listenToCustomEvent(UserEvent::KILL_PLAYER, [this](pf::EventCustom* e) { onFallTrapHandler(e); });
    listenToCustomEvent(UserEvent::PERFECT_COINS, [this](pf::EventCustom* e) { onPerfectCoinsHandler(e); });
    listenToCustomEvent(UserEvent::SKILL_HIT_ENEMY, [this](pf::EventCustom* e) { onSkillHitEnemyHandler(e); });
    listenToCustomEvent(UserEvent::RETURN_TO_MAINSCENE, [this](pf::EventCustom* e) { onReturnToMainSceneHandler(e); });
    listenToCustomEvent(UserEvent::ACHIEVE_NEW_TITLE, [this](pf::EventCustom* e) { onAchieveNewTitleHandler(e); });
    listenToCustomEvent(UserEvent::PAUSE_GAME, [this](pf::EventCustom* e) { onPauseGameHandler(e); });
    listenToCustomEvent(UserEvent::RESUME_GAME, [this](pf::EventCustom* e) { onResumeGameHandler(e); });

    GlobalData::sbWaitForFirstLanding = true;
    return true;
}

// ---------------------------------------------------------------------------
// Jump key and jumps

void PlayerBase::updateKeyState()
{
    // Ages the key by one step: a fresh press or release is visible until the next call, then
    // becomes held or up. Code that looks for the edge has to read it before this runs.
    if (jumpKeyState == KEY_PRESSED)
        jumpKeyState = KEY_HELD;
    else if (jumpKeyState == KEY_RELEASED)
        jumpKeyState = KEY_UP;
}

void PlayerBase::onJumpKeyEvent(bool pressed)
{
    jumpKeyState = pressed ? KEY_PRESSED : KEY_RELEASED;
}

void PlayerBase::onJumpHandler(pf::EventCustom* event)
{
    const int* phase = event != nullptr ? static_cast<const int*>(event->getUserData()) : nullptr;
    if (phase == nullptr)
        return;
    if (*phase == 1)
        onJumpKeyEvent(true);
    else if (*phase == 2 || *phase == 4)
        onJumpKeyEvent(false);
}

void PlayerBase::jumpCheck(bool want)
{
    if (!want || anyBuffOf({BUFF_BITTEN, BUFF_FELL, BUFF_DEAD, BUFF_TUMBLE}))
        return;
    // After a landing has refilled the count, maxJumps = 2 leaves one air jump.
    jumpsLeft -= 1;
    jumpQueued = false;
    autoJumping = false;
    setVelocityY(GlobalData::sJumpSpeed1);
    setMotionState(UserEvent::MOTION_JUMP);
    if (GlobalData::bRainbowMode)
        triggerCustomEvent(UserEvent::PLAYER_JUMP, nullptr);
}

void PlayerBase::airJump()
{
    // The caller has already taken this jump off the count. With maxJumps = 2, a press while 2 are
    // left arrives here with 1 and is a full first jump; with 1 left it arrives with 0 and becomes
    // the roll at sJumpSpeed2.
    if (jumpsLeft >= maxJumps - 1) {
        setVelocityY(GlobalData::sJumpSpeed1);
        setMotionState(UserEvent::MOTION_JUMP);
    } else {
        setVelocityY(GlobalData::sJumpSpeed2);
        setMotionState(UserEvent::MOTION_ROLL);
    }
}

void PlayerBase::createHeroBody(b2World* world, float offsetY, float height)
{
    SceneObjectBase::initPhysicsBody(world);
    setBodyOffset(pf::Vec2(0.0f, offsetY));
    setBodyTag(BODY_CAT_PLAYER);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.fixedRotation = true;
    def.position.Set((getPositionX() + m_bodyOffset.x) / PTM, (getPositionY() + m_bodyOffset.y) / PTM);
    createBody(def, [height](b2Body* body) {
        addBoxFixture(body, pf::Size(50.0f, height), pf::Vec2(0.0f, 0.0f), 0.0f, UNIT_FILTER);
    });
}

void PlayerBase::airJumpInput(bool press)
{
    switch (motionState) {
    case UserEvent::MOTION_JUMP:
        // A press while rising is booked now and carried out on the fall: 1 left becomes 0, and
        // MOTION_FALL accepts a queued jump at 0.
        if (!jumpQueued && jumpsLeft > 0 && press) {
            jumpsLeft -= 1;
            jumpQueued = true;
        }
        break;
    case UserEvent::MOTION_ROLL:
        // With no jump left the count goes to -1. The fall branch refuses a queued jump below 0,
        // so this press waits for the landing, where jumpCheck carries it out.
        if (!jumpQueued && jumpsLeft <= 0 && press) {
            jumpsLeft -= 1;
            jumpQueued = true;
        }
        break;
    case UserEvent::MOTION_FALL:
        if (jumpQueued && jumpsLeft >= 0) {
            jumpQueued = false;
            airJump();
        } else if (press) {
            if (jumpsLeft > 0) {
                jumpsLeft -= 1;
                airJump();
            } else if (!jumpQueued) {
                // Too late for an air jump: stored below 0 like a press during the roll, and used
                // on landing.
                jumpsLeft -= 1;
                jumpQueued = true;
            }
        }
        break;
    default:
        break;
    }
}

void PlayerBase::formBuffCountdown(BuffItem* item)
{
    // The two flag bits make each step happen once per buff item; the comparison is < because no
    // frame need hit 2.0 or 0.7 exactly.
    if (item->remain < 2.0f && (item->flags & 1u) == 0) {
        item->flags |= 1u;
        flicker(true);
    }
    if (item->remain < 0.7f && (item->flags & 2u) == 0) {
        item->flags |= 2u;
        playSoundEffect("Audio/xing.ogg", false);
        if (formEffect != nullptr)
            static_cast<pf::ParticleSystem*>(formEffect)->resetSystem();
    }
}

void PlayerBase::formBuffEnded()
{
    detach(formEffect);
    flicker(false);
    if (skeleton != nullptr) {
        // The pulse from morphToForm may be cut off halfway, so the scale is set back by hand.
        skeleton->stopAllActions();
        skeleton->setScale(1.0f);
    }
    // Also restores basicSpeed and the temporary category, so the form's speed ends with the buff.
    setDefaultSkin();
}

void PlayerBase::onLanding(SceneObjectBase* /*other*/, b2Contact* /*contact*/, const b2Manifold* /*oldManifold*/)
{
    // A contact made while already running must not refill the jumps or start the queued one.
    if (motionState == UserEvent::MOTION_RUN)
        return;
    // A press whose key is fully up again no longer counts; KEY_RELEASED, the edge itself, still
    // does.
    if (jumpQueued && jumpKeyState == KEY_UP)
        jumpQueued = false;
    GlobalData::sbWaitForFirstLanding = false;
    jumpsLeft = maxJumps;
    setMotionState(UserEvent::MOTION_RUN);
    // Last, because it spends one of the refilled jumps and replaces MOTION_RUN with MOTION_JUMP.
    jumpCheck(jumpQueued);
}

void PlayerBase::onLandingHandler(pf::EventCustom* event)
{
    ParamEvent* landing = dynamic_cast<ParamEvent*>(event);
    // The address is compared as a pf::Node pointer, since a base-class pointer may differ from
    // the object's own; the sender has to pass it in that form.
    if (landing == nullptr || landing->getParam2() != static_cast<pf::Node*>(this))
        return;
    if (jumpQueued && jumpKeyState == KEY_UP)
        jumpQueued = false;
    GlobalData::sbWaitForFirstLanding = false;
    jumpsLeft = maxJumps;
    setMotionState(UserEvent::MOTION_RUN);
    jumpCheck(jumpQueued);
}

// ---------------------------------------------------------------------------
// Frame, position, speed

void PlayerBase::update(float seconds)
{
    UnitBase::update(seconds);
    const pf::Vec2 v = getVelocity();
    if (v.y < -20.0f) {
        // A fall faster than 350 costs the ground jump: 2 becomes 1 with maxJumps = 2. The min
        // leaves lower counts alone, including the -1 of a press waiting for the landing.
        if (v.y < -350.0f)
            jumpsLeft = std::min(jumpsLeft, maxJumps - 1);
        setMotionState(UserEvent::MOTION_FALL);
    }
    checkCaveMiddle();
}

void PlayerBase::checkCaveMiddle()
{
    SceneAI* planner = SceneAI::GetSceneAI();
    if (planner == nullptr || !planner->getChangeFlag2())
        return;
    // Doubling x avoids halving the sum: a cave from 1000 to 1600 is half passed at x = 1300,
    // where 2600 >= 2600.
    if (2.0f * getPositionX() >= float(planner->caveBeginX() + planner->caveEndX())) {
        // Cleared before the event goes out, so one raised flag gives one CHANGE_SCENE_BGD.
        planner->clearChangeFlag2();
        triggerCustomEvent(UserEvent::CHANGE_SCENE_BGD, nullptr);
    }
}

void PlayerBase::setPosition(const pf::Vec2& position)
{
    UnitBase::setPosition(position);
    GlobalData::getInstance()->setPlayerPosY(position.y);
    boundRect = pf::Rect(position.x - 25.0f, position.y, 50.0f, wolfSide ? kWolfHeight : kRabbitHeight);
}

void PlayerBase::setVelocity(const pf::Vec2& velocity)
{
    SceneObjectBase::setVelocity(velocity);
}

float PlayerBase::getJumpSpeedX() const
{
    return GlobalData::moveSpeed;
}

void PlayerBase::snapshotJumpSpeedX()
{
    jumpSpeedX = std::max(GlobalData::basicSpeed, GlobalData::moveSpeed);
    gravity = GlobalData::sGravity;
}

void PlayerBase::applyMoveSpeed()
{
    setVelocityX(GlobalData::moveSpeed);
}

void PlayerBase::onBuffUpdate(BuffItem* item, float seconds)
{
    // A reference: the cases change the shared speed, and applyMoveSpeed at the end hands it to
    // the body whatever the buff type.
    float& v = GlobalData::moveSpeed;
    const float b = GlobalData::basicSpeed;
    const float n = GlobalData::normalSpeed;
    switch (item->type) {
    case BUFF_NONE:
    case BUFF_BLINK:
        closeToValue(v, b, n, seconds);
        break;
    case BUFF_HAPPY:
        closeToValue(v, b, 0.5f * n, seconds);
        if (item->elapsed > 0.0f && (item->flags & 1u) == 0) {
            item->flags |= 1u;
            addBubbleEffect(BUBBLE_CHEER);
        }
        break;
    case BUFF_STUN:
        // From v = b = n = 300 the floor of 210 is reached after 0.3 s.
        v = std::max(0.7f * b, v - n * seconds);
        break;
    case BUFF_TUMBLE:
        // The trap's tumble lasts 1.2 s, so 0.3 s remain for recovery, worth up to 3.5 * 0.3 =
        // 1.05 n. The 0.7 s tumble from object 25 ends before this phase, still braking.
        if (item->elapsed < 0.9f)
            v = std::max(0.0f, v - n * seconds);
        else
            v = std::min(b, v + 3.5f * n * seconds);
        break;
    case BUFF_GIANT:
        v = std::min(v + n * seconds, 1.5f * n);
        break;
    case BUFF_FLY:
        v = std::min(v + n * seconds, 2.0f * n);
        break;
    case BUFF_CATCH:
        if (item->elapsed > 0.3f && (item->flags & 1u) == 0) {
            item->flags |= 1u;
            playSoundEffect("Audio/ding.ogg", false);
        }
        break;
    case BUFF_BITTEN:
        if (item->elapsed > 0.3f)
            v = std::max(0.0f, v - n * seconds);
        break;
    case BUFF_FELL:
        v = std::max(0.0f, v - n * seconds);
        break;
    default:
        break;
    }
    applyMoveSpeed();
}

bool PlayerBase::isDead() const
{
    return anyBuffOf({BUFF_BITTEN, BUFF_FELL, BUFF_DEAD});
}

void PlayerBase::reborn()
{
    UnitBase::reborn();
    clearTitleEffects();
    stopAllActions();
    jumpQueued = false;
    // No jump until a landing refills the count; a press during this fall is queued for it.
    jumpsLeft = 0;
    jumpKeyState = KEY_UP;
    setDefaultSkin();
    setMotionState(UserEvent::MOTION_FALL);
    GlobalData::sbWaitForFirstLanding = true;
}

void PlayerBase::onPauseGameHandler(pf::EventCustom* /*event*/)
{
    pauseUnit();
}

void PlayerBase::onResumeGameHandler(pf::EventCustom* /*event*/)
{
    resumeUnit();
    setEnable(true);
}

void PlayerBase::triggerCustomEvent(const std::string& name, void* userData)
{
    dispatchEvent(name, userData);
}

// ---------------------------------------------------------------------------
// Hits and pickups

void PlayerBase::onHitNpcHandler(pf::EventCustom* event)
{
    const int* data = event != nullptr ? static_cast<const int*>(event->getUserData()) : nullptr;
    if (data == nullptr)
        return;
    const int t = *data & 0xFF;
    const bool blocked = anyBuffOf({BUFF_GIANT, BUFF_CASTER, BUFF_FLY, BUFF_BLINK, BUFF_BITTEN, BUFF_FELL, BUFF_DEAD});
    GlobalData* data0 = GlobalData::getInstance();
    // A trap's buff on the hero; the rabbit's chaser is told to take it too.
    const auto hitByTrap = [this, t](int buff, float seconds) {
        playSoundEffect("Audio/diushi.ogg", false);
        addBuffEx(buff, seconds, t, 0);
        if (!wolfSide) {
            // Receivers get pointers to locals: a 0 and the buff type, the pair
            // EnemyBase::onAddBuffHandler tests for. They are valid only during the dispatch.
            int zero = 0;
            int type = buff;
            dispatchParamEvent(UserEvent::ENEMY_ADD_BUFF, &zero, &type);
        }
    };
    switch (t) {
    case 1: {
        data0->incrNumOfCoins(1);
        if (!GlobalData::bRainbowMode)
            data0->incrTempCoins(1);
        HeroHooks::playCoinSound();
        int coins = 1;
        triggerCustomEvent(UserEvent::REWARD_COINS, &coins);
        break;
    }
    case 2:
        data0->incrNumOfJewels(1);
        HeroHooks::playCoinSound();
        break;
    case 5:
    case 15:
        if (blocked)
            break;
        hitByTrap(BUFF_TUMBLE, 1.2f);
        break;
    case 6:
    case 14:
    case 16:
        if (blocked)
            break;
        hitByTrap(BUFF_STUN, 2.0f);
        break;
    case 7:
    case 9:
    case 11:
        playSoundEffect("Audio/huoqudaoju.ogg", false);
        break;
    case 8:
    case 17:
    case 12:
        quickBuyItem(t);
        break;
    case 10:
        // Put off by a zero-second call, so the item is applied after this hit handler has
        // returned.
        delayCall(0.0f, [this](void* d, int item) { delay_quickBuyItem(d, item); }, nullptr, 10);
        break;
    case 13:
    case 22:
        if (blocked)
            break;
        playSoundEffect("Audio/diushi.ogg", false);
        addBuffEx(BUFF_STUN, 1.5f, t, 0);
        break;
    case 18: {
        data0->incrNumOfCoins(5);
        HeroHooks::playCoinSound();
        int coins = 5;
        triggerCustomEvent(UserEvent::REWARD_COINS, &coins);
        break;
    }
    case 19:
        playSoundEffect("Audio/open.ogg", false);
        morph2Handler();
        break;
    case 20:
        playSoundEffect("Audio/open.ogg", false);
        morph3Handler();
        break;
    case 24:
        // A shield stops object 24 completely and survives it.
        if (blocked || hasBuff(BUFF_SHIELD))
            break;
        playSoundEffect1("Audio/hit.wav", false);
        addBuffEx(BUFF_STUN, 1.0f, t, 0);
        break;
    case 25:
    case 26: {
        if (blocked)
            break;
        if (!hasBuff(BUFF_SHIELD)) {
            playSoundEffect1("Audio/hit.wav", false);
            if (t == 25)
                addBuffEx(BUFF_TUMBLE, 0.7f, t, 0);
            else
                addBuffEx(BUFF_DEAD, 30.5f, t, 0);
            break;
        }
        // The shield holds against 25 and 26 unless the current form is 2 or 3. Form 2 loses it
        // and is stunned by 25 or tumbled by 26; form 3 loses it to 25 without further harm and is
        // stunned by 26. EnemyBase::onEffectHandler grades kinds 9 and 7 the same way.
        const int form = data0->getTempCategory();
        if (form != 2 && form != 3)
            break;
        removeBuff(BUFF_SHIELD);
        shieldCrash();
        if (t == 25 && form == 2)
            addBuffEx(BUFF_STUN, 1.0f, t, 0);
        else if (t == 26 && form == 2)
            addBuffEx(BUFF_TUMBLE, 0.7f, t, 0);
        else if (t == 26 && form == 3)
            addBuffEx(BUFF_STUN, 2.0f, t, 0);
        break;
    }
    default:
        break;
    }
}

void PlayerBase::onHitEffectHandler(pf::EventCustom* event)
{
    if (event != nullptr)
        (void)event->getUserData();
}

void PlayerBase::onFallTrapHandler(pf::EventCustom* /*event*/)
{
    addBuffEx(BUFF_FELL, 30.5f, 0, 0);
}

void PlayerBase::onBeingBited()
{
    if (playerUnit) {
        int taken = 0;
        dispatchParamEvent(UserEvent::BEGING_FATALLY_ATTACKED, &taken, nullptr);
        // A listener sets the int to a nonzero value to absorb the bite, and the hero then only
        // loses a stun. This relies on the event being delivered before dispatchParamEvent
        // returns.
        if (taken != 0) {
            if (hasBuff(BUFF_STUN))
                removeCategory(BUFF_STUN);
            return;
        }
    }
    addBuffEx(BUFF_BITTEN, 30.3f, 0, 0);
}

void PlayerBase::addBuffEx(int type, float seconds, int param1, int param2)
{
    bool refused = false;
    // The hero's counterpart of EnemyBase's table, with different entries, so a change to one does
    // not reach the other. Types without a case are admitted whatever is held, and a refusal is
    // not reported.
    switch (type) {
    case BUFF_HAPPY:
        refused = anyBuffOf({290, 291, 306, 307, 517, 1108});
        break;
    case BUFF_STUN:
        refused = anyBuffOf({290, 291, 305, 306, 307, 308, 517, 1108});
        break;
    case BUFF_TUMBLE:
        refused = anyBuffOf({291, 305, 306, 307, 308, 517, 1108});
        break;
    case BUFF_DEAD:
        refused = anyBuffOf({305, 306, 307, 308, 517, 1108});
        break;
    case BUFF_GIANT:
    case BUFF_CASTER:
    case BUFF_FLY:
    case BUFF_BLINK:
        refused = anyBuffOf({291, 517, 1108});
        break;
    case BUFF_TURNHEAD:
    case BUFF_LAUGH:
        refused = anyBuffOf({1, 2, 289, 290, 291, 305, 306, 307, 515, 516, 517, 1108});
        break;
    case BUFF_THROW:
        refused = anyBuffOf({290, 291, 305, 306, 307, 515, 516, 517, 1108});
        break;
    case BUFF_CATCH:
        refused = anyBuffOf({290, 291, 517, 1108});
        break;
    case BUFF_BITTEN:
        refused = anyBuffOf({291, 305, 306, 307, 308, 517, 1108});
        break;
    case BUFF_FORM2:
        refused = anyBuffOf({291, 517, 1108, 770});
        break;
    case BUFF_FORM3:
    case BUFF_SHIELD:
    case BUFF_FELL:
        refused = anyBuffOf({291, 517, 1108});
        break;
    default:
        break;
    }
    if (!refused)
        addBuffWithCallback(type, seconds, param1, param2);
}

void PlayerBase::quickBuyItem(int item)
{
    switch (item) {
    case 8:
    case 17:
        if (wolfSide) {
            playSoundEffect("Audio/pelvorDrag.ogg", false);
            addBuffEx(BUFF_CASTER, 8.0f, 0, 0);
            if (powerTrail != nullptr) {
                detach(powerTrail);
                addChild(powerTrail);
            }
            // The runner ahead dashes; its reader expects an int behind both pointers.
            int order = BUFF_RUSH;
            int none = 0;
            dispatchParamEvent(UserEvent::ENEMY_ADD_BUFF, &order, &none);
        } else {
            playSoundEffect("Audio/feixing.ogg", false);
            addBuffEx(BUFF_FLY, 8.0f, 0, 0);
            if (powerTrail != nullptr && skeleton != nullptr) {
                detach(powerTrail);
                skeleton->addChild(powerTrail);
            }
            setGravityEnable(false);
            // With gravity off, a rise or fall would go on unchecked, so it is ended here; the
            // forward speed comes back with the next applyMoveSpeed.
            setVelocity(pf::Vec2(0.0f, 0.0f));
        }
        break;
    case 10:
    case 12:
        if (wolfSide) {
            playSoundEffect("Audio/pelvorGo.ogg", false);
            addBuffEx(BUFF_GIANT, 5.0f, 0, 0);
        } else {
            playSoundEffect("Audio/pear.ogg", false);
            pf::Vec2 position = getPosition();
            triggerCustomEvent(UserEvent::CREATE_EPIGONE, &position);
        }
        break;
    default:
        break;
    }
}

void PlayerBase::delay_quickBuyItem(void* /*data*/, int item)
{
    quickBuyItem(item);
}

void PlayerBase::morph2Handler()
{
    morphToForm(2, BUFF_FORM2, 100);
}

void PlayerBase::morph3Handler()
{
    morphToForm(3, BUFF_FORM3, 200);
}

void PlayerBase::morphToForm(int form, int buffType, int coins)
{
    GlobalData* data = GlobalData::getInstance();
    // True when the hero is already at this form or above: category 3 opening form 2 is paid 100
    // coins instead.
    if (data->getTempCategory() > form - 1) {
        data->incrNumOfCoins(coins);
        int amount = coins;
        pf::Vec2 at = getPosition() + pf::Vec2(0.0f, wolfSide ? 170.0f : 120.0f);
        dispatchParamEvent(UserEvent::ADD_COIN_EFFECT, &amount, &at);
        return;
    }
    addBuffEx(buffType, 10.0f, 0, 0);
    LevelConfig* config = LevelConfig::getInstance();
    const int level = config->getMaxLevelByCategory(form, wolfSide);
    const int factor = config->calcSpeedFactor(form, level, wolfSide);
    // A percentage at the form's highest level: 120 gives 1.2 times normalSpeed.
    GlobalData::basicSpeed = float(factor) * GlobalData::normalSpeed * 0.01f;
    // Makes a second pickup of the same form pay coins, and sets how a shield answers missiles in
    // onHitNpcHandler.
    data->setTempCategory(form);
    setSpineSkin(UnitAssets::skinName(wolfSide, form).c_str());
    if (skeleton != nullptr) {
        // A pulse still running would leave an odd scale, and ScaleBy multiplies whatever it
        // finds; from 1 the sequence goes to 2 and back in 0.8 s.
        skeleton->stopAllActions();
        skeleton->setScale(1.0f);
        pf::ActionInterval* pulse = pf::ScaleBy::create(0.4f, 2.0f);
        skeleton->runAction(pf::Sequence::create(pf::EaseSineOut::create(pulse), pf::EaseSineIn::create(pulse->reverse())));
    }
    if (formEffect != nullptr) {
        detach(formEffect);
        addChild(formEffect);
        static_cast<pf::ParticleSystem*>(formEffect)->resetSystem();
    }
    playSoundEffect(wolfSide ? "Audio/pelvorGo.ogg" : "Audio/skarrowItem.ogg", false);
}

void PlayerBase::setDefaultSkin()
{
    GlobalData* data = GlobalData::getInstance();
    const int category = wolfSide ? data->getWolfCategory() : data->getRabbitCategory();
    GlobalData::basicSpeed = GlobalData::normalSpeed * float(data->getSpeedFactor()) * 0.01f;
    data->setTempCategory(category);
    setSpineSkin(UnitAssets::skinName(wolfSide, category).c_str());
}

void PlayerBase::onPerfectCoinsHandler(pf::EventCustom* /*event*/)
{
    if (anyBuffOf({BUFF_CASTER, BUFF_FLY, BUFF_GIANT}))
        return;
    GlobalData::getInstance()->incrNumOfPerfects(1);
    playSoundEffect("Audio/wanmei.ogg", false);
    addBubbleEffect(BUBBLE_FLAWLESS);
}

void PlayerBase::onSkillHitEnemyHandler(pf::EventCustom* /*event*/)
{
    // EnemyBase sends SKILL_HIT_ENEMY at the hit; the cheer follows a second later through
    // addBuffEx, so a hero hit in between may be refused it.
    scheduleOnce([this](float dt) { delayAddHappyBuff(dt); }, 1.0f, "delayAddHappyBuff");
}

void PlayerBase::delayAddHappyBuff(float /*seconds*/)
{
    addBuffEx(BUFF_HAPPY, 1.0f, 0, 0);
}

void PlayerBase::onReturnToMainSceneHandler(pf::EventCustom* /*event*/)
{
    jumpQueued = false;
    jumpKeyState = KEY_UP;
}

void PlayerBase::onAchieveNewTitleHandler(pf::EventCustom* event)
{
    playSoundEffect("Audio/shuxingjiangli.ogg", false);
    const int* title = event != nullptr ? static_cast<const int*>(event->getUserData()) : nullptr;
    if (title == nullptr || *title <= 0)
        return;
    char name[64];
    std::snprintf(name, sizeof(name), UnitAssets::kTitlePicture, *title);
    pf::Sprite* sprite = pf::Sprite::create(name);
    if (sprite == nullptr)
        return;
    sprite->setScale(9.0f);
    sprite->setPositionY(wolfSide ? 230.0f : 180.0f);
    addChild(sprite);
    // Shrinks from 9 to 2 in 0.8 s, holds for 1 s, rises 150 in 0.5 s and then takes itself off,
    // 2.3 s in all.
    sprite->runAction(pf::Sequence::create(pf::EaseBackOut::create(pf::ScaleTo::create(0.8f, 2.0f)),
                                           pf::Delay::create(1.0f),
                                           pf::EaseSineOut::create(pf::MoveBy::create(0.5f, pf::Vec2(0.0f, 150.0f))),
                                           pf::Call::create([this]() { removeTitleEffect(); })));
    // One reference for titleSprites; removeTitleEffect or clearTitleEffects gives it back.
    sprite->retain();
    titleSprites.push_back(sprite);
}

void PlayerBase::removeTitleEffect()
{
    if (titleSprites.empty())
        return;
    // The oldest sprite is the one that has finished, because all run the same 2.3 s sequence in
    // the order they were added.
    pf::Sprite* sprite = titleSprites.front();
    titleSprites.erase(titleSprites.begin());
    sprite->removeFromParentAndCleanup(true);
    // Its own last action may be what calls this: let it go at the frame's end.
    sprite->autorelease();
}

void PlayerBase::clearTitleEffects()
{
    // The list is emptied before any sprite is touched, so a call of removeTitleEffect during the
    // cleanup finds nothing to release twice.
    const std::vector<pf::Sprite*> list = titleSprites;
    titleSprites.clear();
    for (pf::Sprite* sprite : list) {
        // The running sequence ends in a Call that captures this object, which may be in its
        // destructor here, so cleanup is requested along with the removal.
        sprite->removeFromParentAndCleanup(true);
        sprite->release();
    }
}

void PlayerBase::resetTimeOutBuff()
{
    removeBuff(BUFF_BLINK);
}

void PlayerBase::onUseItemHandler(pf::EventCustom* /*event*/)
{
}

void PlayerBase::onRivalUseSkill(int /*kind*/)
{
}

void PlayerBase::showShield(bool /*on*/)
{
}

// onHitNpcHandler removes the shield buff itself before calling this, so an override does not have
// to.
void PlayerBase::shieldCrash()
{
}
