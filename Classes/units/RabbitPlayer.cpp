/*
 * Drives the player's rabbit through cooperating parts: update reads the jump key and runs the
 * timers, the buff callbacks pick animations and change the shared GlobalData::moveSpeed, and
 * updatePosition turns that speed into horizontal velocity. Automatic jumps are solved in
 * autoJump, which may store a second leg that secondJumpProc takes up once the hero passes its
 * start. During the tutorial a pause and a hint take the place of the jump and are counted in the
 * guide flags. Being dead, bitten or fallen clears the other buffs and holds back the return to
 * the default animation.
 */
#include "units/RabbitPlayer.h"

#include "SceneLogic/SceneAI.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "data/LevelConfigDataItem.h"
#include "foundation/Utils.h"
#include "platform/actions/EaseSineIn.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/input/EventCustom.h"
#include "platform/actions/FadeTo.h"
#include "platform/base/Log.h"
#include "platform/nodes/ParticleFlower.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/Sequence.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/TextureCache.h"
#include "units/HeroHooks.h"
#include "units/UnitAssets.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>

RabbitPlayer::RabbitPlayer()
{
    wolfSide = false;
}

RabbitPlayer::~RabbitPlayer()
{
    releaseShield();
}

RabbitPlayer* RabbitPlayer::create()
{
    RabbitPlayer* hero = new RabbitPlayer();
    if (hero->init()) {
        hero->autorelease();
        return hero;
    }
    delete hero;
    return nullptr;
}

void RabbitPlayer::configSpineMix(pf::SkeletonNode* skeleton, void* /*data*/)
{
    if (skeleton == nullptr)
        return;
    // Each pair is one direction, from the first animation to the second: run to jump is listed,
    // but jump to run is not and gets no mix time here.
    static const char* const kMixes[][2] = {
        {"run", "jump"},    {"jump", "fall"},   {"fall", "run"},  {"run", "fall"},
        {"fall", "roll"},   {"fall", "impact"}, {"run", "impact"}, {"fall", "tumble"},
        {"run", "tumble"},  {"rush", "jump"},   {"fall", "rush"},
    };
    for (const auto& mix : kMixes)
        skeleton->setMixDuration(mix[0], mix[1], 0.2f);
}

bool RabbitPlayer::init()
{
    if (!PlayerBase::init())
        return false;

    // A missing skeleton is only logged and init goes on, so later code must cope with a hero that
    // has none.
    if (!attachSkeleton(UnitAssets::kRabbitSkeleton)) {
        pf::logWarn("RabbitPlayer: no skeleton \"%s\"; the hero runs unseen", UnitAssets::kRabbitSkeleton);
    }

    GlobalData* data = GlobalData::getInstance();
    const int category = data->getRabbitCategory();
    gradeRow = LevelConfig::getInstance()->getCfgItem(category, data->getRoleCategoryLevel(category, false), false);
    setDefaultSkin();

    retainSlot(powerTrail, nullptr);
    if (pf::ParticleFlower* trail = pf::ParticleFlower::createWithTotalParticles(256)) {
        retainSlot(powerTrail, trail);
        trail->setTexture(pf::TextureCache::getInstance()->addImage(UnitAssets::kStarPicture));
        trail->setPosition(60.0f, 30.0f);
        trail->setAngle(180.0f);
        trail->setAngleVar(20.0f);
        trail->setSpeed(530.0f);
        trail->setSpeedVar(0.0f);
        trail->setLife(1.4f);
        trail->setLifeVar(0.3f);
    }

    bindSkeletonListeners();
    // The tutorial starts active only while bits 8 to 11 of the guide flags are clear: 0x0FF still
    // passes, 0x100 does not. A derived hero must clear tutorialHero before init runs, because it
    // is read here.
    guideActive = tutorialHero && (GlobalData::getGuideFlags() & 0xFFF) <= 0xFF;
    listenToCustomEvent(UserEvent::GUIDE_HIDE_ARROW, [this](pf::EventCustom* e) { onGuideHideArrowHandler(e); });
    return true;
}

void RabbitPlayer::initPhysicsBody(b2World* world)
{
    createHeroBody(world, 60.0f, 120.0f);
}

void RabbitPlayer::cleanup()
{
    releaseShield();
    PlayerBase::cleanup();
}

void RabbitPlayer::reborn()
{
    PlayerBase::reborn();
    releaseShield();
    // onRivalUseSkill wants a cooldown below zero, so after this reset a new shield becomes
    // possible only once update has subtracted some time.
    shieldCooldown = 0.0f;
    shieldTime = 0.0f;
    locateTo(GlobalData::getInstance()->getDistance() + GlobalData::sKeyPos1, GlobalData::sRespawnY);
    GlobalData::scrollingSpeed = GlobalData::normalSpeed;
    GlobalData::moveSpeed = GlobalData::basicSpeed;
    setVelocity(pf::Vec2(0.0f, 0.0f));
    setGravityEnable(true);
    setEnable(true);
    // The blink covers the first 3 s after the return. The flicker started with it is switched off
    // by onBuffEnd when the blink runs out.
    addBuffEx(BUFF_BLINK, 3.0f, 0, 0);
    flicker(true);
    showWarning(false);
    showShield(false);
}

// ---------------------------------------------------------------------------
// Frame

void RabbitPlayer::update(float seconds)
{
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(1))
        return;
    PlayerBase::update(seconds);
    shieldCooldown -= seconds;
    shieldTime -= seconds;

    const bool press = jumpKeyDown();
    switch (motionState) {
    case UserEvent::MOTION_RUN:
        // Being bitten, fallen or tumbling restarts the idle count and blocks the jump key. In
        // flight the key is ignored here too, but idle time keeps adding up.
        if (anyBuffOf({BUFF_BITTEN, BUFF_FELL, BUFF_TUMBLE})) {
            idleTime = 0.0f;
        } else if (!hasBuff(BUFF_FLY)) {
            if (jumpsLeft > 0 && press)
                jumpCheck(true);
            else if (guideActive)
                guideCheck();
        }
        idleTime += seconds;
        break;
    default:
        airJumpInput(press);
        break;
    }
    if (press)
        resetTimeOutBuff();
    secondJumpProc();
    updateKeyState();
}

void RabbitPlayer::holdFlightHeight(float seconds)
{
    // The height error is capped at 300 px either way, so a hero far from the target height is not
    // pushed ever harder. Within 30 px of the target the wanted speed stays 0.
    const float e = std::max(-300.0f, std::min(300.0f, 0.72f * GlobalData::sScreenHeight - getPositionY()));
    const float k = std::fabs(GlobalData::sGravity) * 0.05f;
    const bool inside = std::fabs(e) < 30.0f;
    float target = 0.0f;
    if (!inside)
        target = e > 0.0f ? (e - 30.0f) * k * 0.01f : (e + 30.0f) * k * 0.01f;
    float vy = getVelocity().y;
    // Outside the band the speed is corrected only when it falls short of the target. With gravity
    // -2000, k is 100: a hero 130 px too low aims for (130 - 30) * 100 * 0.01 = 100 px/s upward,
    // and while slower than that gains 130 * 100 * 0.5 = 6500 px/s per second. Inside the band the
    // gentler factor 0.3 applies at every speed.
    if ((e > 30.0f && vy < target) || (e < -30.0f && vy > target) || inside) {
        vy += inside ? e * seconds * k * 0.3f : e * seconds * k * 0.5f;
        setVelocityY(vy);
    }
}

void RabbitPlayer::updatePosition(float seconds)
{
    // In rainbow mode x follows the run's own distance directly, so no horizontal velocity is set
    // and the checks below, including the one for falling, are skipped.
    if (GlobalData::bRainbowMode) {
        setPositionX(GlobalData::rainbowDistance + GlobalData::sKeyPos1);
        return;
    }
    float s = GlobalData::moveSpeed;
    const bool airborne = motionState == UserEvent::MOTION_JUMP || motionState == UserEvent::MOTION_ROLL ||
                          motionState == UserEvent::MOTION_FALL;
    if (airborne && autoJumping)
        s = jumpSpeedX;
    if (hasBuff(BUFF_FLY))
        holdFlightHeight(seconds);
    // Without buffs the speed drifts back toward normal here; while a buff runs, onBuffUpdate
    // adjusts it instead. The idle head turn is also started from this branch.
    if (!autoJumping && !hasAnyBuff()) {
        closeToValue(GlobalData::moveSpeed, GlobalData::basicSpeed, GlobalData::normalSpeed, seconds);
        s = GlobalData::moveSpeed;
        if (idleTime > 8.0f && motionState == UserEvent::MOTION_RUN) {
            idleTime = 0.0f;
            addBuffEx(BUFF_TURNHEAD, 0.56f, 0, 0);
        }
    }
    // The three excluded buffs keep a hero below -100 from being given the fall again every frame,
    // or on top of another death.
    if (getPositionY() < -100.0f && !anyBuffOf({BUFF_BITTEN, BUFF_FELL, BUFF_DEAD}))
        addBuffEx(BUFF_FELL, 30.5f, 0, 0);
    setVelocityX(s);
}

// ---------------------------------------------------------------------------
// Buffs

void RabbitPlayer::onBuffAdded(BuffItem* item)
{
    switch (item->type) {
    case BUFF_IDLE:
        playAnimation("idle", true);
        break;
    case BUFF_HAPPY:
        playAnimation("happy", true);
        addBubbleEffect(BUBBLE_CHEER);
        break;
    case BUFF_STUN:
        playAnimation("impact", true);
        addBubbleEffect(item->param1 == 6 || item->param1 == 16 ? BUBBLE_HATEFUL : BUBBLE_HIT);
        break;
    case BUFF_TUMBLE:
        playAnimation("tumble", false);
        if (item->param1 == 5 || item->param1 == 15)
            cancelJumpOnHit();
        addBubbleEffect(BUBBLE_HATEFUL);
        break;
    case BUFF_DEAD:
        // Clearing the other buffs comes first, so that anything their removal does happens before
        // the position is saved and the hit animation starts. The bite and the fall follow the
        // same order.
        removeExcept(BUFF_DEAD);
        GlobalData::saveDiedPosX();
        showWarning(false);
        showShield(false);
        playAnimation("hit", false);
        addBubbleEffect(BUBBLE_HIT);
        break;
    case BUFF_FLY:
        startFlight();
        break;
    case BUFF_TURNHEAD:
        playAnimation("turnhead", false);
        break;
    case BUFF_THROW:
        playAnimation("throw", false);
        break;
    case BUFF_BITTEN:
        removeExcept(BUFF_BITTEN);
        GlobalData::saveDiedPosX();
        showWarning(false);
        showShield(false);
        break;
    case BUFF_FELL:
        removeExcept(BUFF_FELL);
        GlobalData::saveDiedPosX();
        showWarning(false);
        showShield(false);
        playAnimation("tumble", false);
        break;
    case BUFF_SHIELD:
        showShield(true);
        break;
    default:
        break;
    }
}

void RabbitPlayer::onBuffRemoved(BuffItem* item)
{
    UnitBase::onBuffRemoved(item);
}

// Works in two passes: the first switch fires the timed steps of the buff, the second adjusts
// moveSpeed, and applyMoveSpeed closes the pass. Bits in item->flags mark steps already done, so
// each fires once per buff although this runs repeatedly. A fall returns early and never reaches
// the speed part.
void RabbitPlayer::onBuffUpdate(BuffItem* item, float seconds)
{
    const float x = getPositionX();
    switch (item->type) {
    case BUFF_NONE:
        if (idleTime > 8.0f && motionState == UserEvent::MOTION_RUN) {
            idleTime = 0.0f;
            addBuffEx(BUFF_TURNHEAD, 0.56f, 0, 0);
        }
        break;
    case BUFF_DEAD:
        if (item->remain > 0.6f && (item->flags & 1u) == 0) {
            item->flags |= 1u;
            dieToGhost();
        }
        break;
    case BUFF_FLY:
        // After 5 s the flight looks for a place to land: more than 480 px of open space starting
        // 256 px ahead, or more than 400 px starting 302 px ahead. Until one is found the check
        // repeats on each update.
        if (item->elapsed > 5.0f) {
            const float ahead = calcOpenSpaceWidth(int(x + 256.0f), true, 800.0f);
            if (ahead > 480.0f || calcOpenSpaceWidth(int(x + 302.0f), true, 800.0f) > 400.0f) {
                pf::logDebug("RabbitPlayer: open ground ahead (%.0f px), the flight ends", double(ahead));
                setVelocityY(0.0f);
                addBuffEx(BUFF_BLINK, 5.0f, 0, 0);
                flicker(true);
                checkTiles();
            }
        }
        break;
    case BUFF_BLINK:
        // The blink may be cut short after 1 s when more than 520 px ahead is open. Otherwise
        // checkTiles keeps running, and autoJump makes jumps by itself for a blinking hero.
        if (item->elapsed > 1.0f && calcOpenSpaceWidth(int(x), true, 1040.0f) > 520.0f)
            resetTimeOutBuff();
        else
            checkTiles();
        break;
    case BUFF_BITTEN:
        if (item->elapsed > 0.3f && (item->flags & 1u) == 0) {
            item->flags |= 1u;
            // Bit 1 marks the tumble step and bit 2 the ghost step. If a tumble has already played
            // out by 0.3 s, the ghost comes at once and bit 2 keeps the 0.9 s step from repeating
            // it; otherwise the tumble starts now and the ghost follows at 0.9 s.
            if (animName != "tumble" || !animFinished) {
                playAnimation("tumble", false);
            } else {
                item->flags |= 2u;
                dieToGhost();
            }
        }
        if (item->elapsed > 0.9f && (item->flags & 2u) == 0) {
            item->flags |= 2u;
            dieToGhost();
        }
        break;
    case BUFF_FELL:
        if (item->elapsed > 1.0f && (item->flags & 1u) == 0) {
            item->flags |= 1u;
            pauseAndRevive();
        }
        return;
    case BUFF_FORM2:
    case BUFF_FORM3:
        formBuffCountdown(item);
        break;
    case BUFF_SHIELD:
        if (item->remain < 2.0f && (item->flags & 1u) == 0) {
            item->flags |= 1u;
            flickerShield();
        }
        break;
    default:
        break;
    }

    // This is a reference, so the cases below write the run's shared speed directly. Rates are
    // scaled by the normal speed: a tumble from normal speed stops in 1 s, and a flight goes from
    // normal to double speed in 1 s.
    float& v = GlobalData::moveSpeed;
    const float b = GlobalData::basicSpeed;
    const float n = GlobalData::normalSpeed;
    switch (item->type) {
    case BUFF_HAPPY:
        closeToValue(v, b, 0.5f * n, seconds);
        break;
    case BUFF_STUN:
        // The floor also works upward: with a basic speed of 500 a hero at 300 is lifted to 350 at
        // once.
        v = std::max(0.7f * b, v - n * seconds);
        break;
    case BUFF_TUMBLE:
    case BUFF_DEAD:
        v = std::max(0.0f, v - n * seconds);
        break;
    case BUFF_FLY:
        v = std::min(v + n * seconds, 2.0f * n);
        break;
    case BUFF_BLINK:
        closeToValue(v, b, n, seconds);
        break;
    case BUFF_BITTEN:
        if (item->elapsed > 0.3f)
            v = std::max(0.0f, v - n * seconds);
        break;
    case BUFF_FORM2:
    case BUFF_FORM3:
        // Flight, tumble and stun set the speed themselves, so a form running alongside them
        // leaves it alone rather than pulling against them.
        if (!anyBuffOf({BUFF_FLY, BUFF_TUMBLE, BUFF_STUN}))
            closeToValue(v, b, n, seconds);
        break;
    default:
        break;
    }
    applyMoveSpeed();
}

void RabbitPlayer::onBuffEnd(BuffItem* item)
{
    switch (item->type) {
    case BUFF_FLY:
        resetSkeleton();
        GlobalData::sbAttractive = false;
        addBuffEx(BUFF_BLINK, 5.0f, 0, 0);
        flicker(true);
        checkTiles();
        break;
    case BUFF_BLINK:
        flicker(false);
        morph(false);
        break;
    case BUFF_SHIELD:
        shieldCooldown = 5.0f;
        showShield(false);
        break;
    case BUFF_FORM2:
    case BUFF_FORM3:
        formBuffEnded();
        break;
    case BUFF_DEAD:
    case BUFF_BITTEN:
        break;
    default:
        if (anyBuffOf({BUFF_BITTEN, BUFF_FELL, BUFF_DEAD}))
            break;
        // The ending buff may still be listed, so a tumble does not count itself as a reason to
        // keep the tumble animation. Any other buff that ends during a tumble leaves that
        // animation playing.
        if (hasBuff(BUFF_TUMBLE) && item->type != BUFF_TUMBLE)
            break;
        if (hasBuff(BUFF_FLY) && item->type != BUFF_FLY)
            break;
        playDefaultAnimation();
        break;
    }
}

// ---------------------------------------------------------------------------
// Shield and warning

void RabbitPlayer::onRivalUseSkill(int /*kind*/)
{
    if (shieldCooldown >= 0.0f || gradeRow == nullptr)
        return;
    const int r = randomInt(0, 99);
    // A draw from 0 to 99 against a rate of 30 succeeds for 0 to 29; a rate of 0 never does.
    if (r < gradeRow->shieldrate) {
        shieldTime = float(gradeRow->duration) * 0.001f;
        // A duration of 3000 ms gives a 3 s shield and an 8 s cooldown, leaving 5 s once it
        // expires. onBuffEnd sets those 5 s again, so a shield that ends early still costs the
        // full wait.
        shieldCooldown = shieldTime + 5.0f;
        addBuffEx(BUFF_SHIELD, shieldTime, 0, 0);
    }
}

void RabbitPlayer::showShield(bool on)
{
    if (!on) {
        releaseShield();
        return;
    }
    addShieldSkeleton(shieldNode, UnitAssets::kShieldSkeleton, pf::Vec2(0.0f, 60.0f));
}

// Reached from the destructor, cleanup, reborn, the death reactions and the delayed crash
// callback, so it often runs with no shield up.
void RabbitPlayer::releaseShield()
{
    returnToPool(shieldNode);
}

void RabbitPlayer::shieldCrash()
{
    if (shieldNode == nullptr)
        return;
    shieldNode->setAnimation(0, "shieldCrash", false);
    // The node stays in place for half a second so that the crash animation can be seen before the
    // skeleton goes back to the pool.
    delayCall(0.5f, [this](void* data, int value) { delayRemoveShieldEffect(data, value); }, nullptr, 0);
}

void RabbitPlayer::delayRemoveShieldEffect(void* /*data*/, int /*value*/)
{
    releaseShield();
}

void RabbitPlayer::flickerShield()
{
    if (shieldNode == nullptr)
        return;
    // Old actions are stopped first so that repeated calls do not stack fades. One pulse lasts 0.5
    // s, giving about four in the last 2 s of the shield.
    shieldNode->stopAllActions();
    shieldNode->runAction(
        pf::RepeatForever::create(pf::Sequence::create(pf::EaseSineInOut::create(pf::FadeTo::create(0.25f, 32)),
                                                       pf::EaseSineInOut::create(pf::FadeTo::create(0.25f, 255)))));
}

void RabbitPlayer::showWarning(bool on)
{
    if (!on) {
        if (warningSprite != nullptr) {
            // The pointer is cleared together with the removal because this class takes no
            // reference of its own to the sprite.
            warningSprite->removeFromParentAndCleanup(true);
            warningSprite = nullptr;
        }
        return;
    }
    if (warningSprite != nullptr)
        return;
    warningSprite = pf::Sprite::create(UnitAssets::kWarningPicture);
    if (warningSprite == nullptr)
        return;
    warningSprite->setPosition(0.0f, 200.0f);
    addChild(warningSprite);
    pf::ActionInterval* grow = pf::ScaleBy::create(0.4f, 1.2f);
    warningSprite->runAction(pf::RepeatForever::create(
        pf::Sequence::create(pf::EaseSineIn::create(grow), pf::EaseSineOut::create(grow->reverse()))));
}

// ---------------------------------------------------------------------------
// Automatic jumps and the jump tutorial

void RabbitPlayer::autoJump(tagPARABOLA_NODE* segment)
{
    // The horizontal speed is frozen first, since the solution below and updatePosition must use
    // the same value.
    snapshotJumpSpeedX();
    const float x = getPositionX();
    const float y = getPositionY();
    const float vx = getJumpSpeedX();
    const float g = GlobalData::sGravity;
    // A second leg left from an earlier plan is dropped before any early return can leave it
    // armed.
    secondJumpArmed = false;
    if (segment == nullptr || !jumpSpeedUsable(vx, g))
        return;
    const float t = (segment->x1 - x) / vx;
    float vy = (segment->y1 - y) / t - 0.5f * g * t;
    const float h = t / 2.0f;
    // A take-off above 1280 is split at half the time and half the rise. With dx 900, dy 150, vx
    // 600 and g -2000, t is 1.5 s and vy would be 1600; each half then lasts 0.75 s and needs 75 /
    // 0.75 + 750 = 850, with the second starting 450 px on and 75 px up.
    if (vy > kSplitSpeed) {
        vy = ((segment->y1 - y) / 2.0f) / h - 0.5f * g * h;
        secondJump = tagPARABOLA_NODE(x + vx * h, y + (segment->y1 - y) / 2.0f, segment->x1, segment->y1);
        secondJumpArmed = true;
    }
    // A segment end level with or behind the hero makes t zero or negative; written this way, the
    // test rejects a NaN as well.
    if (!(t > 0.0f) || !std::isfinite(vy)) {
        secondJumpArmed = false;
        return;
    }
    if (anyBuffOf({BUFF_GIANT, BUFF_BLINK})) {
        // The automatic jump uses up the first of the hero's jumps, and a lower remaining count is
        // never raised.
        jumpsLeft = std::min(jumpsLeft, maxJumps - 1);
        autoJumping = true;
        setVelocityY(vy);
        setMotionState(UserEvent::MOTION_JUMP);
        return;
    }
    if (hasBuff(BUFF_FLY) || !tutorialHero)
        return;
    // One hint at a time, and none for a segment starting within 10 px of the last marked x, so
    // the same spot does not pause the run again.
    if (guideWaiting || std::fabs(segment->x0 - float(guideMarkX)) <= 10.0f)
        return;

    tagPARABOLA_NODE first(x, y, segment->x1, segment->y1);
    tagPARABOLA_NODE second = first;
    if (secondJumpArmed) {
        first.x1 = secondJump.x0;
        // The hint draws what the player's own key presses will do, so its heights come from the
        // fixed jump speeds and not from the solved vy. With sJumpSpeed1 at 1000, h 0.75 and g
        // -2000, the first arc ends 750 - 562.5 = 187.5 px up.
        first.y1 = y + GlobalData::sJumpSpeed1 * h + 0.5f * g * h * h;
        second = tagPARABOLA_NODE(first.x1, first.y1, segment->x1,
                                  first.y1 + GlobalData::sJumpSpeed2 * h + 0.5f * g * h * h);
    }
    tagPARABOLA_LIST arcs = {&first, &second};
    pf::Vec2 motion(vx, g);
    // The arcs and the motion vector are locals, so a listener must copy whatever it needs after
    // the dispatch returns.
    dispatchParamEvent(UserEvent::GUIDE_DRAW_SHOW, &arcs, &motion);
    guideWaiting = true;
    guideMarkX = int(segment->x0);
    updateGuideFlags(0, true);
}

// Fires the stored second leg while x lies strictly between its start and its end; past the end it
// is dropped, as no flight time would remain. In the tutorial, with at most two jump hints
// counted, it pauses with a hint instead of jumping.
void RabbitPlayer::secondJumpProc()
{
    const bool inTutorial = tutorialHero && (GlobalData::getGuideFlags() & 0xF) <= 2;
    if (anyBuffOf({BUFF_BITTEN, BUFF_FELL, BUFF_DEAD, BUFF_FLY, BUFF_TUMBLE})) {
        secondJumpArmed = false;
        return;
    }
    if (!autoJumping && !inTutorial)
        return;
    if (!secondJumpArmed)
        return;
    const float x = getPositionX();
    if (x >= secondJump.x1) {
        secondJumpArmed = false;
        return;
    }
    if (x <= secondJump.x0)
        return;
    // Disarmed before the speed checks, so a leg that cannot be solved is given up and not retried
    // every frame.
    secondJumpArmed = false;
    if (inTutorial) {
        guideWaiting = true;
        guideMarkX = int(x);
        updateGuideFlags(0, true);
        return;
    }
    const float vx = getJumpSpeedX();
    const float g = GlobalData::sGravity;
    if (!jumpSpeedUsable(vx, g))
        return;
    jumpsLeft = std::max(0, std::min(jumpsLeft, maxJumps - 2));
    // Solved again from the real position, because the frame usually lands a little past the
    // planned start: with 438 px left at 600 px/s, t is 0.73 s and not the planned 0.75.
    const float t = (secondJump.x1 - x) / vx;
    const float vy = (secondJump.y1 - getPositionY()) / t - 0.5f * g * t;
    if (!std::isfinite(vy))
        return;
    autoJumping = true;
    setVelocityY(vy);
    setMotionState(UserEvent::MOTION_ROLL);
}

void RabbitPlayer::guideCheck()
{
    // Up to the fifth hint: the newcomer check lets a player past the tutorial
    // only with a jump count above 4.
    if ((GlobalData::getGuideFlags() & 0xF) <= 4)
        checkTiles();
}

void RabbitPlayer::updateGuideFlags(int kind, bool show)
{
    const unsigned f = GlobalData::getGuideFlags();
    unsigned n = f;
    if (show && kind == 0) {
        // Each hint count has its own four bits, and stopping at 15 keeps it from carrying into
        // the next: flags 0x13 become 0x14 for a jump hint and 0x23 for an item hint. At 15 the
        // hint still pauses the run, but the flags stay unchanged and are not stored.
        const unsigned count = std::min(15u, (n & 0xFu) + 1u);
        n = (n & ~0xFu) | count;
        GlobalData::setPauseBits(3);
        dispatchEvent(UserEvent::PAUSE_GAME, nullptr);
        dispatchEvent(UserEvent::GUIDE_SHOW_JUMP, nullptr);
    } else if (show && kind == 1) {
        const unsigned count = std::min(15u, ((n >> 4) & 0xFu) + 1u);
        n = (n & ~0xF0u) | (count << 4);
        GlobalData::setPauseBits(3);
        dispatchEvent(UserEvent::PAUSE_GAME, nullptr);
        dispatchEvent(UserEvent::GUIDE_SHOW_USE_ITEM, nullptr);
    }
    if (n != f) {
        // Both counts must be high enough to end the tutorial: 0x25 does, with five jump hints and
        // two item hints, while 0x15 does not.
        if ((n & 0xFu) > 4 && ((n >> 4) & 0xFu) > 1)
            guideActive = false;
        GlobalData::setGuideFlags(n);
    }
}

void RabbitPlayer::onGuideHideArrowHandler(pf::EventCustom* /*event*/)
{
    guideWaiting = false;
}
