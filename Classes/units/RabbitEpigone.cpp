/*
 * Runs a follower that keeps a drifting distance to the hero on the ground and flies computed
 * parabolas through the air. update drives the tile checks and the second jump, while
 * updatePosition sets the horizontal speed; both depend on motionState. autoJump plans a jump and
 * may leave a second one armed, which secondJumpProc fires in flight. A bite clears alive and adds
 * a buff whose updates lead to the ghost; requestRevive then marks the follower idle, and reborn
 * readies it for play again.
 */
#include "units/RabbitEpigone.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/ParamEvent.h"
#include "foundation/Utils.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/skeleton/TrackItem.h"
#include "units/UnitAssets.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace {

const float kSplitFlightTime = 0.66f;

} // namespace

RabbitEpigone* RabbitEpigone::create()
{
    auto* unit = new RabbitEpigone();
    if (unit->init()) {
        unit->autorelease();
        return unit;
    }
    delete unit;
    return nullptr;
}

RabbitEpigone::RabbitEpigone()
{
    wolfSide = false;
    follower = true;
}

RabbitEpigone::~RabbitEpigone() = default;

bool RabbitEpigone::init()
{
    if (!UnitBase::init())
        return false;
    attachSkeleton(UnitAssets::kRabbitSkeleton);

    setSpineSkin(UnitAssets::skinName(false, GlobalData::getInstance()->getRabbitCategory()).c_str());
    if (skeleton != nullptr)
        skeleton->setEndListener([this](pf::TrackItem* entry) { onAnimationEndHandler(entry->getTrackIndex()); });
    listenToCustomEvent(UserEvent::LANDING, [this](pf::EventCustom* event) { onLandingHandler(event); });
    listenToCustomEvent(UserEvent::BEGING_FATALLY_ATTACKED,
                        [this](pf::EventCustom* event) { onBeingAttackedHandler(event); });
    listenToCustomEvent(UserEvent::PAUSE_GAME, [this](pf::EventCustom* event) { onPauseGameHandler(event); });
    listenToCustomEvent(UserEvent::RESUME_GAME, [this](pf::EventCustom* event) { onResumeGameHandler(event); });
    if (skeleton != nullptr)
        skeleton->setOpacity(kOpacity);
    followSpeed = GlobalData::normalSpeed;
    return true;
}

void RabbitEpigone::initPhysicsBody(b2World* world)
{
    createRunnerBox(world, BODY_CAT_FOLLOWER);
}

void RabbitEpigone::reborn()
{
    UnitBase::reborn();
    stopAllActions();
    motionState = UserEvent::MOTION_NONE;
    setVelocity(pf::Vec2(0.0f, 0.0f));
    setGravityEnable(true);
    setEnable(true);
    idle = false;
    alive = true;
    if (skeleton != nullptr)
        skeleton->setOpacity(kOpacity);
}

void RabbitEpigone::update(float dt)
{
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_UPDATES))
        return;
    UnitBase::update(dt);
    // The margin of 20 keeps a slight downward velocity from ending a run.
    if (getVelocity().y < -20.0f)
        setMotionState(UserEvent::MOTION_FALL);
    if (motionState == UserEvent::MOTION_RUN) {
        if (!hasBuff(BUFF_DEAD) && !hasBuff(BUFF_BITTEN) && !hasBuff(BUFF_IDLE))
            checkTiles();
    } else if (motionState == UserEvent::MOTION_FALL) {
        // A fall that belongs to a planned jump skips the tile check; an unplanned one still gets
        // it.
        if (!autoJumping)
            checkTiles();
    }
    secondJumpProc();
}

void RabbitEpigone::updatePosition(float dt)
{
    pf::Node* hero = GlobalData::spPlayer;
    if (hero == nullptr)
        return;
    offsetTimer -= dt;
    // The timer starts at 0, so the first call already picks an offset; later picks come 1 to 2.5
    // s apart.
    if (offsetTimer < 0.0f) {
        offsetTimer = randomFloat(1.0f, 2.5f);
        followOffset = randomFloat(-200.0f, -40.0f);
    }
    float speed = followSpeed;
    if (hasBuff(BUFF_DEAD) || hasBuff(BUFF_BITTEN) || hasBuff(BUFF_FELL)) {
        followSpeed = 0.0f;
    } else if (motionState == UserEvent::MOTION_RUN) {
        // With the hero 300 ahead and an offset of -100, d is 200 and the speed is moveSpeed +
        // 100. Within 60 of its place the gain drops to 0.1, so d = 50 adds just 5. The clamp
        // limits the correction to 200 either way.
        const float d = std::clamp(hero->getPositionX() - getPositionX() + followOffset, -400.0f, 400.0f);
        speed = GlobalData::moveSpeed + (std::abs(d) < 60.0f ? 0.1f : 0.5f) * d;
        speed = std::max(speed, 0.0f);
        followSpeed = speed;
    } else {
        // The flight keeps the speed it was planned with; following the hero here would make it
        // miss its target.
        speed = jumpSpeedX;
    }
    if (speed != 0.0f)
        setVelocityX(speed);
}

void RabbitEpigone::snapshotJumpSpeedX()
{
    // A hero slower than normalSpeed does not slow the follower's jumps: the higher of the two
    // speeds counts.
    jumpSpeedX = std::max(GlobalData::moveSpeed, GlobalData::normalSpeed);
    gravity = GlobalData::sGravity;
}

void RabbitEpigone::autoJump(tagPARABOLA_NODE* segment)
{
    if (segment == nullptr)
        return;
    snapshotJumpSpeedX();
    const float vx = getJumpSpeedX();
    const float g = getGravity();
    const float x = getPositionX();
    const float y = getPositionY();
    float t = (segment->x1 - x) / vx;
    // Solves y1 = y + vy * t + g * t * t / 2 for vy, with t fixed by the horizontal distance.
    float vy = (segment->y1 - y) / t - 0.5f * g * t;
    // A long flight that needs more than sJumpSpeed1 is split halfway. For example, a level target
    // 400 ahead with vx 500 and g -2000 gives t = 0.8 and vy = 800; if that is over sJumpSpeed1,
    // the first leg takes 0.4 s with vy = 400 and the second starts 200 ahead.
    if (vy > GlobalData::sJumpSpeed1 && t > kSplitFlightTime) {
        secondJumpArmed = true;
        t *= 0.5f;
        secondJump = tagPARABOLA_NODE(x + vx * t, y + (segment->y1 - y) * 0.5f, segment->x1, segment->y1);
        vy = ((segment->y1 - y) * 0.5f) / t - 0.5f * GlobalData::sGravity * t;
    } else {
        secondJumpArmed = false;
    }
    autoJumping = true;
    setVelocityY(vy);
    setMotionState(UserEvent::MOTION_JUMP);
}

void RabbitEpigone::secondJumpProc()
{
    if (hasBuff(BUFF_BITTEN) || hasBuff(BUFF_FELL) || !autoJumping || !secondJumpArmed)
        return;
    const float x = getPositionX();
    // At or past the target, t below would be zero or negative, so the second jump is dropped.
    if (!(x < secondJump.x1)) {
        secondJumpArmed = false;
        return;
    }
    if (!(x > secondJump.x0))
        return;
    secondJumpArmed = false;
    // Solved again from the real position, since the frame that passes x0 is already beyond the
    // planned point.
    const float t = (secondJump.x1 - x) / getJumpSpeedX();
    const float vy = (secondJump.y1 - getPositionY()) / t - 0.5f * getGravity() * t;
    autoJumping = true;
    setVelocityY(vy);
    setMotionState(UserEvent::MOTION_ROLL);
}

void RabbitEpigone::onLandingHandler(pf::EventCustom* event)
{
    auto* params = dynamic_cast<ParamEvent*>(event);
    // The event names the unit that landed, so landings of others are ignored.
    if (params != nullptr && params->getParam2() == static_cast<pf::Node*>(this))
        setMotionState(UserEvent::MOTION_RUN);
}

void RabbitEpigone::onLanding(SceneObjectBase*, b2Contact*, const b2Manifold*)
{
    setMotionState(UserEvent::MOTION_RUN);
}

void RabbitEpigone::onBeingAttackedHandler(pf::EventCustom* event)
{
    if (event == nullptr || event->getUserData() == nullptr)
        return;
    int* flag = static_cast<int*>(event->getUserData());
    // The listeners share one flag, so the first follower to set it keeps the rest from being
    // bitten too.
    if (alive && !idle && *flag == 0) {
        *flag = 1;
        alive = false;
        addBuffEx(BUFF_BITTEN, kBittenSeconds, 0, 0);
    }
}

void RabbitEpigone::onBeingBited()
{
    if (!alive)
        return;
    // Cleared before the buff is added, so a second bite finds the follower no longer alive and
    // adds nothing.
    alive = false;
    addBuffEx(BUFF_BITTEN, kBittenSeconds, 0, 0);
}

void RabbitEpigone::onBuffUpdate(BuffItem* item, float)
{
    if (item->type != BUFF_BITTEN)
        return;
    // Bit 1 marks the step at 0.3 s, bit 2 the ghost. A tumble that has already finished leads to
    // the ghost at once; otherwise it is played and the ghost waits until 0.9 s.
    if (!(item->flags & 1) && item->elapsed > 0.3f) {
        item->flags |= 1;
        if (!animFinished || animName != "tumble") {
            playAnimation("tumble", false);
        } else {
            item->flags |= 2;
            dieToGhost();
        }
    }
    if (!(item->flags & 2) && item->elapsed > 0.9f) {
        item->flags |= 2;
        dieToGhost();
    }
}

void RabbitEpigone::requestRevive()
{
    idle = true;
}

void RabbitEpigone::onPauseGameHandler(pf::EventCustom*)
{
    pauseUnit();
}

void RabbitEpigone::onResumeGameHandler(pf::EventCustom*)
{
    resumeUnit();
    if (!idle)
        setEnable(true);
}
