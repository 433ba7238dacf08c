/*
 * Runs a wolf opponent that answers the hero's jumps after a delay. init builds the light body and
 * the skeleton, starts the swing and subscribes to PLAYER_JUMP. The event only arms jumpDelay;
 * update counts it down and makes the jump. The swing moves the skeleton inside the unit, so the
 * body does not follow it.
 */
#include "units/WolfNpc.h"

#include "SceneLogic/XBody.h"
#include "SceneLogic/XWorld.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/SpinePool.h"
#include "foundation/Utils.h"
#include "platform/actions/Call.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/base/Log.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/Sequence.h"
#include "platform/skeleton/SkeletonNode.h"
#include "units/UnitAssets.h"

namespace {

const float kJumpSpeed = 1280.0f;
const float kFallSpeed = -20.0f;

} // namespace

WolfNpc* WolfNpc::create()
{
    auto* unit = new WolfNpc();
    if (unit->init()) {
        unit->autorelease();
        return unit;
    }
    delete unit;
    return nullptr;
}

WolfNpc::WolfNpc()
{
    wolfSide = true;
}

WolfNpc::~WolfNpc()
{
    // The swing's calls point here: the pooled skeleton must not keep them.
    if (skeleton != nullptr)
        skeleton->stopAllActions();
}

bool WolfNpc::init()
{
    if (!EnemyBase::init())
        return false;
    auto* body = new XBody(pf::Rect(0.0f, 60.0f, 50.0f, 120.0f));
    body->setTag(XWorld::kEnemyTag);
    body->setDynamic(true);
    body->setGravityEnabled(true);
    setBody(body);

    skeleton = SpinePool::getInstance()->createInstance(UnitAssets::kWolfSkeleton);
    if (skeleton != nullptr) {
        skeleton->setAnimation(0, "rush", true);
        addChild(skeleton);
        skeleton->runAction(createYoyoAction(kSwingSeconds, kSwingX));
    } else {
        pf::logWarn("WolfNpc: no skeleton \"%s\"; the runner runs unseen", UnitAssets::kWolfSkeleton);
    }
    const int category = VersusData::getInstance()->getRivalRecord().getCategory();
    setSpineSkin(UnitAssets::skinName(true, category).c_str());

    listenToCustomEvent(UserEvent::PLAYER_JUMP, [this](pf::EventCustom* e) { onPlayerJumpHandler(e); });
    scheduleUpdate();
    return true;
}

pf::ActionInterval* WolfNpc::createYoyoAction(float duration, float dx)
{
    return pf::RepeatForever::create(pf::Sequence::create(
        pf::EaseSineInOut::create(pf::MoveBy::create(duration, pf::Vec2(dx, 0.0f))),
        pf::Call::create([this]() { doAction1(); }),
        pf::EaseSineInOut::create(pf::MoveBy::create(duration, pf::Vec2(-dx, 0.0f)))));
}

void WolfNpc::doAction1()
{
    playSoundEffect("Audio/haojiao.ogg", false);
}

void WolfNpc::onPlayerJumpHandler(pf::EventCustom*)
{
    // A new event before the delay has run out starts it again, so two quick hero jumps give one
    // wolf jump.
    jumpDelay = kJumpDelay;
}

void WolfNpc::update(float dt)
{
    // Returning here also holds jumpDelay, so a pause does not use it up.
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(1))
        return;
    EnemyBase::update(dt);
    // Fires in the frame in which the delay passes zero from above.
    const bool fires = jumpDelay > 0.0f && jumpDelay <= dt;
    // Goes on below zero after the jump, hence the test for a value above zero: 0.010 left with a
    // dt of 0.016 fires and leaves -0.006, which cannot fire again.
    jumpDelay -= dt;
    // Comes before the jump test, so a runner already dropping faster than 20 counts as falling
    // and does not jump.
    if (getVelocity().y < kFallSpeed)
        setMotionState(UserEvent::MOTION_FALL);
    // A hero jump while the wolf is in the air is lost.
    if (fires && motionState == UserEvent::MOTION_RUN) {
        autoJumping = true;
        setVelocityY(kJumpSpeed);
        setMotionState(UserEvent::MOTION_JUMP);
    }
}
