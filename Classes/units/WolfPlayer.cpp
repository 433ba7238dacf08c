/*
 * Drives the wolf hero: key jumps, planned jumps, running speed and reactions to buffs. Each frame
 * update runs the base frame, then either passes the key to the manual jump code or lets
 * checkTiles rebuild the jump plan. From that plan pickJumpNode chooses a segment, autoJump
 * launches towards its end, and secondJumpProc gives a second push when one jump is too weak. The
 * buff handlers steer the shared GlobalData::moveSpeed, which updatePosition turns into the body's
 * horizontal velocity.
 */
#include "units/WolfPlayer.h"

#include "SceneLogic/SceneAI.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/base/Log.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Call.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/nodes/TextureCache.h"
#include "units/HeroHooks.h"
#include "units/UnitAssets.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>

WolfPlayer::WolfPlayer()
{
    wolfSide = true;
}

WolfPlayer::~WolfPlayer() = default;

WolfPlayer* WolfPlayer::create()
{
    WolfPlayer* hero = new WolfPlayer();
    if (hero->init()) {
        hero->autorelease();
        return hero;
    }
    delete hero;
    return nullptr;
}

void WolfPlayer::configSpineMix(pf::SkeletonNode* skeleton, void* /*data*/)
{
    if (skeleton == nullptr)
        return;
    struct Mix
    {
        const char* from;
        const char* to;
        float seconds;
    };
    // Each entry holds for one direction only: "jump" to "fall" blends over 0.2 s, while "fall" to
    // "jump" is not set here.
    static const Mix kMixes[] = {
        {"run", "jump", 0.1f},   {"jump", "fall", 0.2f},   {"fall", "run", 0.1f},    {"run", "fall", 0.2f},
        {"fall", "impact", 0.1f}, {"run", "impact", 0.1f}, {"fall", "tumble", 0.1f}, {"run", "tumble", 0.1f},
        {"rush", "jump", 0.1f},  {"fall", "rush", 0.1f},
    };
    for (const Mix& mix : kMixes)
        skeleton->setMixDuration(mix.from, mix.to, mix.seconds);
}

bool WolfPlayer::init()
{
    if (!PlayerBase::init())
        return false;
    if (!attachSkeleton(UnitAssets::kWolfSkeleton)) {
        pf::logWarn("WolfPlayer: no skeleton \"%s\"; the hero runs unseen", UnitAssets::kWolfSkeleton);
    }
    setDefaultSkin();
    // Empties the slot first, because initEmitter leaves it alone when no particle system can be
    // made; the null test below then skips the position.
    retainSlot(powerTrail, nullptr);
    initEmitter();
    if (powerTrail != nullptr)
        powerTrail->setPosition(100.0f, 80.0f);
    bindSkeletonListeners();
    return true;
}

void WolfPlayer::initEmitter()
{
    pf::ParticleSystem* gears = pf::ParticleSystem::createWithTotalParticles(5);
    if (gears == nullptr)
        return;
    retainSlot(powerTrail, gears);
    gears->setTexture(pf::TextureCache::getInstance()->addImage(UnitAssets::kGearPicture));
    gears->setDuration(pf::ParticleSystem::kDurationInfinity);
    gears->setGravity(pf::Vec2(0.0f, 0.0f));
    gears->setRadialAccel(-120.0f);
    gears->setRadialAccelVar(0.0f);
    gears->setTangentialAccel(30.0f);
    gears->setTangentialAccelVar(0.0f);
    gears->setAngle(90.0f);
    gears->setAngleVar(360.0f);
    gears->setSourcePosition(pf::Vec2(0.0f, 0.0f));
    gears->setPosVar(pf::Vec2(0.0f, 0.0f));
    gears->setLife(1.0f);
    gears->setLifeVar(0.1f);
    gears->setStartSpin(0.0f);
    gears->setStartSpinVar(0.0f);
    gears->setEndSpin(-180.0f);
    gears->setEndSpinVar(15.0f);
    gears->setStartColor(pf::Color4F(0.5f, 0.5f, 0.5f, 1.0f));
    gears->setStartColorVar(pf::Color4F(0.5f, 0.5f, 0.5f, 1.0f));
    gears->setEndColor(pf::Color4F(0.1f, 0.1f, 0.1f, 0.6f));
    gears->setEndColorVar(pf::Color4F(0.1f, 0.1f, 0.1f, 0.6f));
    gears->setStartSize(240.0f);
    gears->setStartSizeVar(0.0f);
    gears->setEndSize(0.0f);
    gears->setEndSizeVar(0.0f);
    // Needs the life set above. 5 particles / 1.0 s gives 5 a second, so new gears appear about as
    // fast as old ones die.
    gears->setEmissionRate(float(gears->getTotalParticles()) / gears->getLife());
    gears->setBlendAdditive(true);
}

void WolfPlayer::initPhysicsBody(b2World* world)
{
    createHeroBody(world, 85.0f, 170.0f);
}

void WolfPlayer::reborn()
{
    PlayerBase::reborn();
    locateTo(GlobalData::getInstance()->getDistance() + GlobalData::sKeyPos8, GlobalData::sRespawnY);
    GlobalData::scrollingSpeed = GlobalData::normalSpeed;
    GlobalData::moveSpeed = GlobalData::basicSpeed;
    setVelocity(pf::Vec2(0.0f, 0.0f));
    setGravityEnable(true);
    setEnable(true);
    addBuffEx(BUFF_BLINK, 3.0f, 0, 0);
    // Switched on by hand, since onBuffAdded does nothing for BUFF_BLINK; onBuffEnd switches it
    // off.
    flicker(true);
    // Cleared last, because addBuffEx above sets it again if a caster or giant buff is still in
    // the set.
    powerJumpTime = 0.0f;
}

void WolfPlayer::morph(bool on)
{
    if (on == morphed)
        return;
    // Stored before the skeleton test, so the flag is right for a hero without a skeleton too.
    morphed = on;
    if (skeleton == nullptr)
        return;
    // Ends a scaling still under way, so that two of them do not pull the size in different
    // directions.
    skeleton->stopAllActions();
    if (on) {
        skeleton->runAction(pf::EaseBackOut::create(pf::ScaleTo::create(0.7f, 1.5f)));
    } else {
        skeleton->runAction(pf::EaseBackOut::create(pf::ScaleTo::create(0.5f, 1.0f)));
        // A fade stopped part way would leave the skeleton half transparent.
        skeleton->setOpacity(255);
    }
}

// ---------------------------------------------------------------------------
// Frame

void WolfPlayer::update(float seconds)
{
    // Returns before the base update, so powerJumpTime and the key state stand still as well.
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(1))
        return;
    PlayerBase::update(seconds);
    powerJumpTime -= seconds;

    const bool press = jumpKeyDown();
    switch (motionState) {
    case UserEvent::MOTION_RUN:
        // The order sets the priority: under caster or giant the planner jumps and the key is
        // ignored on the ground; otherwise a press beats the planning left over in powerJumpTime.
        if (anyBuffOf({BUFF_CASTER, BUFF_GIANT}))
            checkTiles();
        else if (jumpsLeft > 0 && press)
            jumpCheck(true);
        else if (powerJumpTime > 0.0f)
            checkTiles();
        break;
    default:
        airJumpInput(press);
        break;
    }
    // A fall outside an automatic jump gets a new plan under these buffs. An automatic one is left
    // alone, as its arc already has a target.
    if (motionState == UserEvent::MOTION_FALL && !autoJumping && anyBuffOf({BUFF_CASTER, BUFF_GIANT, BUFF_BLINK}))
        checkTiles();
    // Comes after the jump input, so one press can both jump and end the blink.
    if (press)
        resetTimeOutBuff();
    secondJumpProc();
    updateKeyState();
}

void WolfPlayer::updatePosition(float seconds)
{
    // In rainbow mode the run's distance alone gives x; neither the velocity nor the fall test
    // below is used.
    if (GlobalData::bRainbowMode) {
        setPositionX(GlobalData::rainbowDistance + GlobalData::sKeyPos8);
        return;
    }
    float speed = GlobalData::moveSpeed;
    const bool airborne = motionState == UserEvent::MOTION_JUMP || motionState == UserEvent::MOTION_ROLL ||
                          motionState == UserEvent::MOTION_FALL;
    // An automatic jump starts from jumpSpeedX rather than the current moveSpeed, which buffs may
    // change in flight.
    if (airborne && autoJumping)
        speed = jumpSpeedX;
    // With no buff at all this moves the speed towards normal and replaces the choice above. With
    // a buff, onBuffUpdate adjusts moveSpeed instead.
    if (motionState >= UserEvent::MOTION_RUN && motionState <= UserEvent::MOTION_FALL && !hasAnyBuff()) {
        closeToValue(GlobalData::moveSpeed, GlobalData::basicSpeed, GlobalData::normalSpeed, seconds);
        speed = GlobalData::moveSpeed;
    }
    // The test for FELL and DEAD stops the buff from being added again each frame below -100. Its
    // 30.5 s far outlast the 1 s after which onBuffUpdate asks for the revive.
    if (getPositionY() < -100.0f && !anyBuffOf({BUFF_FELL, BUFF_DEAD}))
        addBuffEx(BUFF_FELL, 30.5f, 0, 0);
    setVelocityX(speed);
}

void WolfPlayer::addBuffEx(int type, float seconds, int param1, int param2)
{
    // Looks at the set before the new buff goes in: the first caster or giant does not start the
    // time, but a later request does, even one that the base refuses.
    if (anyBuffOf({BUFF_CASTER, BUFF_GIANT}))
        powerJumpTime = kPowerJumpSeconds;
    PlayerBase::addBuffEx(type, seconds, param1, param2);
}

void WolfPlayer::resetTimeOutBuff()
{
    if (!hasBuff(BUFF_BLINK))
        return;
    removeBuff(BUFF_BLINK);
    // Otherwise update would go on planning jumps on the ground after the player has taken over.
    powerJumpTime = 0.0f;
}

void WolfPlayer::onAnimationEndHandler(int /*track*/)
{
    if (skeleton != nullptr)
        (void)skeleton->getCurrent(0);
}

// ---------------------------------------------------------------------------
// Jump plan

void WolfPlayer::pickJumpNode()
{
    if (autoJumping) {
        UnitBase::pickJumpNode();
        return;
    }
    const float vy = getVelocity().y;
    // A rising hero is left alone; a new jump starts only from a run or a fall.
    if (!(motionState == UserEvent::MOTION_RUN || (motionState == UserEvent::MOTION_FALL && vy <= 0.0f)))
        return;
    const float x = getPositionX();
    for (tagPARABOLA_NODE* s : jumpPlan) {
        // Takes a segment only in its first half: from 100 to 500, x = 250 qualifies (150 < 250)
        // and x = 350 does not.
        if (s->x0 < x && x < s->x1 && std::fabs(x - s->x0) < std::fabs(x - s->x1)) {
            // If one jump is too weak the hero waits: for a level landing the speed needed shrinks
            // as x nears x1, so a later frame may pass. A fall faster than sJumpSpeed1 jumps at
            // once.
            if (conformSingleJump(s) || vy < -GlobalData::sJumpSpeed1)
                autoJump(s);
            // The first matching segment decides, even when no jump was made.
            return;
        }
    }
}

bool WolfPlayer::conformSingleJump(tagPARABOLA_NODE* segment)
{
    if (segment == nullptr || !jumpSpeedUsable(GlobalData::moveSpeed, GlobalData::sGravity))
        return false;
    // Solves dy = vy * t + g * t * t / 2 for vy. With 600 px to go at speed 600, level ground and
    // gravity -2000, t is 1 and vy is 1000. Needs x before x1, which pickJumpNode has checked.
    const float t = (segment->x1 - getPositionX()) / GlobalData::moveSpeed;
    const float vy = (segment->y1 - getPositionY()) / t - 0.5f * GlobalData::sGravity * t;
    return vy <= GlobalData::sJumpSpeed1;
}

void WolfPlayer::autoJump(tagPARABOLA_NODE* segment)
{
    snapshotJumpSpeedX();
    const float x = getPositionX();
    const float y = getPositionY();
    const float vx = getJumpSpeedX();
    const float g = getGravity();
    secondJumpArmed = false;
    if (segment == nullptr || !jumpSpeedUsable(vx, g))
        return;
    const float t = (segment->x1 - x) / vx;
    float vy = (segment->y1 - y) / t - 0.5f * g * t;
    // Too fast for one jump, so the flight is split at the midpoint between hero and landing. Half
    // the time keeps the climb term and halves the gravity term: 800 px level at speed 400 and
    // gravity -2000 needs 2000 in one jump, but 1000 in each of two.
    if (vy > GlobalData::sJumpSpeed1) {
        const float h = t / 2.0f;
        secondJump = tagPARABOLA_NODE(x + vx * h, y + (segment->y1 - y) / 2.0f, segment->x1, segment->y1);
        vy = ((segment->y1 - y) / 2.0f) / h - 0.5f * GlobalData::sGravity * h;
        secondJumpArmed = true;
    }
    // Written as a negation so that a NaN time is refused too. The body has not been touched yet,
    // so giving up here leaves the current motion as it was.
    if (!(t > 0.0f) || !std::isfinite(vy)) {
        secondJumpArmed = false;
        return;
    }
    // Counts as the first jump and never gives one back: with maxJumps 2, 2 becomes 1 and 0 stays
    // 0.
    jumpsLeft = std::min(jumpsLeft, maxJumps - 1);
    autoJumping = true;
    setVelocityY(vy);
    setMotionState(UserEvent::MOTION_JUMP);
}

void WolfPlayer::secondJumpProc()
{
    // These buffs hold the second jump back but leave it armed, so it can still come if they end
    // before the landing x is passed.
    if (anyBuffOf({BUFF_BITTEN, BUFF_FELL, BUFF_TUMBLE, BUFF_FLY}) || !(autoJumping && secondJumpArmed))
        return;
    const float x = getPositionX();
    if (!(x < secondJump.x1)) {
        secondJumpArmed = false;
        return;
    }
    if (!(x > secondJump.x0))
        return;
    // Disarmed before the remaining tests, so the jump is tried once even if they refuse it.
    secondJumpArmed = false;
    const float vx = getJumpSpeedX();
    if (!jumpSpeedUsable(vx, GlobalData::sGravity))
        return;
    // Two jumps are now used; the lower bound keeps a maxJumps of 1 from giving -1.
    jumpsLeft = std::max(0, std::min(jumpsLeft, maxJumps - 2));
    // Worked out again from the real position, not the planned midpoint, which makes up for the
    // frame's overshoot: at x 406 instead of 400, with x1 800 and speed 400, t is 0.985 rather
    // than 1.
    const float t = (secondJump.x1 - x) / vx;
    const float vy = (secondJump.y1 - getPositionY()) / t - 0.5f * GlobalData::sGravity * t;
    if (!std::isfinite(vy))
        return;
    autoJumping = true;
    setVelocityY(vy);
    setMotionState(UserEvent::MOTION_ROLL);
}

// ---------------------------------------------------------------------------
// Buffs

void WolfPlayer::onBuffAdded(BuffItem* item)
{
    switch (item->type) {
    case BUFF_HAPPY:
        playAnimation(wolfSide ? "laugh" : "happy", true);
        addBubbleEffect(BUBBLE_CHEER);
        break;
    case BUFF_STUN:
        // Catch and tumble play their own animation, which the stun must not replace.
        if (!anyBuffOf({BUFF_CATCH, BUFF_TUMBLE}))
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
        removeExcept(BUFF_DEAD);
        if (!GlobalData::bRainbowMode) {
            playAnimation("hit", false);
            addBubbleEffect(BUBBLE_HIT);
            GlobalData::saveDiedPosX();
        }
        break;
    case BUFF_GIANT:
        removeCategory(BUFF_HAPPY);
        flicker(false);
        morph(true);
        if (playerUnit) {
            GlobalData::sbAttractive = true;
            HeroHooks::showSuperModeMask(true);
            // The event carries the addresses of these locals, so a listener must copy the values
            // and not keep the pointers.
            int zero = 0;
            int type = BUFF_GIANT;
            dispatchParamEvent(UserEvent::ENEMY_ADD_BUFF, &zero, &type);
        }
        break;
    case BUFF_CASTER:
        removeCategory(BUFF_HAPPY);
        playAnimation("caster", true);
        if (playerUnit) {
            GlobalData::sbAttractive = true;
            HeroHooks::showSuperModeMask(true);
        }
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
    case BUFF_FELL:
        removeExcept(BUFF_FELL);
        GlobalData::saveDiedPosX();
        playAnimation("tumble", false);
        break;
    default:
        break;
    }
}

void WolfPlayer::onBuffUpdate(BuffItem* item, float seconds)
{
    switch (item->type) {
    case BUFF_DEAD:
    case BUFF_FELL:
        // Bit 0 lets the request through once; without it each frame after the first second would
        // ask again.
        if (item->elapsed > 1.0f && (item->flags & 1u) == 0) {
            item->flags |= 1u;
            pauseAndRevive();
        }
        break;
    case BUFF_BLINK:
        if (motionState == UserEvent::MOTION_RUN) {
            // After 1 s the blink ends early if the open space is wider than 520; until then the
            // planner jumps for the hero.
            if (item->elapsed > 1.0f && calcOpenSpaceWidth(int(getPositionX()), true, 1040.0f) > 520.0f)
                resetTimeOutBuff();
            else
                checkTiles();
        }
        break;
    case BUFF_CATCH:
        if (item->elapsed > 0.3f && (item->flags & 1u) == 0) {
            item->flags |= 1u;
            playSoundEffect("Audio/ding.ogg", false);
        }
        break;
    case BUFF_FORM2:
    case BUFF_FORM3:
        formBuffCountdown(item);
        break;
    default:
        break;
    }

    // A reference, so the cases below write the global itself. The switch runs for each active
    // buff, so several buffs each apply their own step in one frame.
    float& m = GlobalData::moveSpeed;
    const float n = GlobalData::normalSpeed;
    const float b = GlobalData::basicSpeed;
    switch (item->type) {
    case BUFF_HAPPY:
        closeToValue(m, b, 0.5f * n, seconds);
        break;
    case BUFF_STUN:
        // Loses n per second down to a floor: with n 600 and b 500, 600 falls to 350 and stays
        // there. A lower speed is lifted to the floor at once.
        m = std::max(m - n * seconds, 0.7f * b);
        break;
    case BUFF_TUMBLE:
    case BUFF_FELL:
        m = std::max(m - n * seconds, 0.0f);
        break;
    case BUFF_DEAD:
        m = -n;
        break;
    case BUFF_GIANT:
        // From normal speed the cap of 1.5 * n is reached in half a second.
        m = std::min(m + n * seconds, 1.5f * n);
        break;
    case BUFF_CASTER:
    case BUFF_BLINK:
        closeToValue(m, b, n, seconds);
        break;
    case BUFF_FORM2:
    case BUFF_FORM3:
        // The listed buffs decide the speed themselves, so a form buff leaves it to them.
        if (!anyBuffOf({BUFF_CASTER, BUFF_GIANT, BUFF_FELL, BUFF_DEAD, BUFF_STUN, BUFF_TUMBLE}))
            closeToValue(m, b, n, seconds);
        break;
    default:
        break;
    }
    applyMoveSpeed();
}

void WolfPlayer::onBuffEnd(BuffItem* item)
{
    // Hides the base member of the same name. Comparing with the ending type lets a tumble or
    // caster restore the default animation even if it is still in the set.
    const auto defaultRule = [this](int ending) {
        if (anyBuffOf({BUFF_BITTEN, BUFF_FELL, BUFF_DEAD}))
            return;
        if (hasBuff(BUFF_TUMBLE) && ending != BUFF_TUMBLE)
            return;
        if (hasBuff(BUFF_CASTER) && ending != BUFF_CASTER)
            return;
        playDefaultAnimation();
    };
    switch (item->type) {
    case BUFF_DEAD:
        pauseAndRevive();
        break;
    case BUFF_GIANT:
        // The hero stays enlarged through this blink, as morph(false) comes only at the blink's
        // end. No animation is restored, since the giant buff started none.
        addBuffEx(BUFF_BLINK, 5.0f, 0, 0);
        flicker(true);
        if (playerUnit) {
            GlobalData::sbAttractive = false;
            HeroHooks::showSuperModeMask(false);
        }
        break;
    case BUFF_CASTER:
        if (playerUnit) {
            GlobalData::sbAttractive = false;
            HeroHooks::showSuperModeMask(false);
        }
        addBuffEx(BUFF_BLINK, 5.0f, 0, 0);
        flicker(true);
        defaultRule(item->type);
        break;
    case BUFF_BLINK:
        flicker(false);
        morph(false);
        break;
    case BUFF_CATCH:
        addBuffEx(BUFF_BLINK, 5.0f, 0, 0);
        flicker(true);
        // Brings its own looping animation through onBuffAdded, so the default one is not played
        // here.
        addBuffEx(BUFF_HAPPY, 3.5f, 0, 0);
        break;
    case BUFF_FORM2:
    case BUFF_FORM3:
        formBuffEnded();
        break;
    default:
        defaultRule(item->type);
        break;
    }
}
