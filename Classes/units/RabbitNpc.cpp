/*
 * Builds an opponent in three layers: the unit with its physics body, a holder sprite that swings
 * sideways, and the skeleton hanging from that holder. The swing is an endless action on the
 * holder whose two callbacks come back into the unit to turn the head and to start a jump. The
 * jump sets only velocity and state, and update switches to the fall once the unit sinks fast
 * enough.
 */
#include "units/RabbitNpc.h"

#include "SceneLogic/XBody.h"
#include "SceneLogic/XWorld.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/SpinePool.h"
#include "platform/actions/Call.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/base/Log.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/Sequence.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/nodes/Sprite.h"
#include "units/UnitAssets.h"

namespace {

const float kJumpSpeed = 1280.0f;
const float kFallSpeed = -20.0f;

} // namespace

RabbitNpc* RabbitNpc::create()
{
    auto* unit = new RabbitNpc();
    if (unit->init()) {
        unit->autorelease();
        return unit;
    }
    delete unit;
    return nullptr;
}

RabbitNpc::RabbitNpc()
{
    wolfSide = false;
}

RabbitNpc::~RabbitNpc()
{
    if (yoyoHolder != nullptr) {
        // The swing's callbacks capture this, so the actions stop before the holder is let go. The
        // release pairs with the retain in init; the holder is still null when init failed before
        // creating it.
        yoyoHolder->stopAllActions();
        yoyoHolder->release();
        yoyoHolder = nullptr;
    }
}

bool RabbitNpc::init()
{
    if (!EnemyBase::init())
        return false;
    yoyoHolder = pf::Sprite::create();
    if (yoyoHolder == nullptr)
        return false;
    yoyoHolder->retain();
    addChild(yoyoHolder);

    skeleton = SpinePool::getInstance()->createInstance(UnitAssets::kRabbitSkeleton);
    if (skeleton != nullptr) {
        skeleton->setAnimation(0, "rush", true);
        yoyoHolder->addChild(skeleton);
    } else {
        pf::logWarn("RabbitNpc: no skeleton \"%s\"; the runner runs unseen", UnitAssets::kRabbitSkeleton);
    }
    yoyoHolder->runAction(createYoyoAction(kSwingSeconds, kSwingX));
    const int category = VersusData::getInstance()->getRivalRecord().getCategory();
    setSpineSkin(UnitAssets::skinName(false, category).c_str());

    auto* body = new XBody(pf::Rect(0.0f, 60.0f, 50.0f, 120.0f));
    body->setTag(XWorld::kEnemyTag);
    body->setDynamic(true);
    body->setGravityEnabled(true);
    setBody(body);

    scheduleUpdate();
    return true;
}

pf::ActionInterval* RabbitNpc::createYoyoAction(float duration, float dx)
{
    // Both moves are relative and cancel out: with dx -230 the holder goes to -230 and back to 0,
    // so cycles add no drift. At 1.8 s a leg, one cycle takes 3.6 s.
    return pf::RepeatForever::create(pf::Sequence::create(
        pf::EaseSineInOut::create(pf::MoveBy::create(duration, pf::Vec2(dx, 0.0f))),
        pf::Call::create([this]() { doAction1(); }),
        pf::EaseSineInOut::create(pf::MoveBy::create(duration, pf::Vec2(-dx, 0.0f))),
        pf::Call::create([this]() { doAction2(); })));
}

void RabbitNpc::doAction1()
{
    addBuffEx(BUFF_TURNHEAD, kTurnHeadSeconds, 0, 0);
}

void RabbitNpc::doAction2()
{
    autoJumping = true;
    setVelocityY(kJumpSpeed);
    setMotionState(UserEvent::MOTION_JUMP);
}

void RabbitNpc::update(float dt)
{
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(1))
        return;
    EnemyBase::update(dt);
    // Checked after the base update. A vertical speed of -20 or above, such as 0 at rest, leaves
    // the motion state as it is.
    if (getVelocity().y < kFallSpeed)
        setMotionState(UserEvent::MOTION_FALL);
}

void RabbitNpc::onPauseGameHandler(pf::EventCustom*)
{
    if (skeleton != nullptr)
        skeleton->pause();
    if (yoyoHolder != nullptr)
        yoyoHolder->pause();
    pause();
    setEnable(false);
}

void RabbitNpc::onResumeGameHandler(pf::EventCustom*)
{
    if (skeleton != nullptr)
        skeleton->resume();
    if (yoyoHolder != nullptr)
        yoyoHolder->resume();
    resume();
    setEnable(true);
}
