/*
 * Runs the frog as a small cycle of jump, fall and rest. update counts down the jump timer and
 * launches the jump or turns the frog, a falling speed switches it to the fall, and the landing
 * event stops it and brings back the idle. The motion state picks the animation, and repeated
 * states or names are dropped so that a running animation is not restarted. The skeleton is
 * borrowed from a pool and must go back there.
 */
#include "objects/Frog.h"

#include "SceneLogic/SceneAI.h"
#include "data/GlobalData.h"
#include "foundation/SpinePool.h"
#include "platform/input/EventCustom.h"
#include "platform/base/Random.h"
#include "platform/skeleton/SkeletonNode.h"

#include <box2d/box2d.h>

#include <cmath>

const char* const Frog::kSkeletonFile = "Spines/qingwa/skeleton";

namespace {
constexpr int kSideJumpStageLevel = 36;
constexpr float kFallingSpeed = -20.0f;
// 2 x 788.39: a jump that lands at its starting height lasts this value divided by gravity.
constexpr float kAirTimeSpeed = 1576.78f; // 2 x the jump speed: time in the air x gravity
constexpr float kJumpMargin = 50.0f;
constexpr float kSearchWindow = 1200.0f;
}

Frog::Frog()
    : NpcBase(kSkeletonFile, NpcDefine::NPC_TYPE_FROG)
{
}

Frog* Frog::create()
{
    auto* frog = new Frog();
    if (frog->init()) {
        frog->autorelease();
        return frog;
    }
    delete frog;
    return nullptr;
}

Frog::~Frog()
{
    releaseSkeleton();
}

bool Frog::init()
{
    if (!pf::Sprite::init()) {
        return false;
    }
    m_pSkeleton = SpinePool::getInstance()->createInstance(kSkeletonFile);
    if (m_pSkeleton != nullptr) {
        m_pSkeleton->setAnimation(0, "idle", true);
        m_pSkeleton->setPositionY(-20.0f);
        addChild(m_pSkeleton);
    }
    // The state starts as MOTION_NONE, so this call is not dropped as a repeat; MOTION_RUN falls
    // to the default case and means the idle.
    setMotionState(UserEvent::MOTION_RUN);
    GlobalData* data = GlobalData::getInstance();
    if (data->getGameMode() == GlobalData::GAME_MODE_STAGE) {
        m_fJumpSpeedX = data->getStageLevel() >= kSideJumpStageLevel ? kSideSpeed : 0.0f;
    } else {
        m_fJumpSpeedX = pf::Random::nextInt(0, 100) <= 49 ? kSideSpeed : 0.0f;
    }
    listenToCustomEvent(UserEvent::NPC_LANDING, [this](pf::EventCustom* event) { onLandingHandler(event); });
    return true;
}

void Frog::configSpineMix(pf::SkeletonNode* skeleton, void*)
{
    if (skeleton == nullptr) {
        return;
    }
    skeleton->setMixDuration("idle", "jump", 0.1f);
    skeleton->setMixDuration("jump", "fall", 0.1f);
    skeleton->setMixDuration("fall", "idle", 0.1f);
}

void Frog::start()
{
}

void Frog::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
}

void Frog::update(float dt)
{
    // Returning before the countdown keeps the remaining wait unchanged through a pause.
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_UPDATES)) {
        return;
    }
    m_fJumpTimer -= dt;
    // The limit lies below zero, so a slight downward speed does not count as falling.
    if (getVelocity().y < kFallingSpeed) {
        setMotionState(UserEvent::MOTION_FALL);
    }
    // The timer starts at 0, so a new frog acts in its first running update and not after 1.2 s.
    if (m_fJumpTimer >= 0.0f) {
        return;
    }
    // A jump on the spot needs no room, so it skips the ground check.
    const bool inPlace = m_fJumpSpeedX > -1.0f && m_fJumpSpeedX < 1.0f;
    if (inPlace || checkPos(dt)) {
        m_fJumpTimer = kJumpInterval;
        setVelocity(pf::Vec2(m_bFacingLeft ? -m_fJumpSpeedX : m_fJumpSpeedX, kJumpSpeedY));
        setMotionState(UserEvent::MOTION_JUMP);
    } else {
        // The timer is not reset here, so the next update tests the other direction at once.
        setDirection(!m_bFacingLeft);
    }
}

bool Frog::checkPos(float)
{
    SceneAI* planner = SceneAI::GetSceneAI();
    if (planner == nullptr || planner->getColInfo() == nullptr) {
        return false;
    }
    const float jumpLength = m_fJumpSpeedX * kAirTimeSpeed / std::fabs(GlobalData::sGravity);
    // If gravity were 1000, a side jump would cover 442 x 1.57678, about 697 px, and the open
    // ground would have to be wider than 747.
    return jumpLength + kJumpMargin < calcOpenSpaceWidth(int(getPositionX()), !m_bFacingLeft, kSearchWindow);
}

void Frog::onLandingHandler(pf::EventCustom* event)
{
    // The event reaches every listening frog; its user data names the one that landed.
    if (event == nullptr || event->getUserData() != static_cast<void*>(this)) {
        return;
    }
    setVelocity(pf::Vec2(0.0f, 0.0f));
    setMotionState(UserEvent::MOTION_RUN);
}

void Frog::setMotionState(UserEvent::tagMOTION_STATE_ENUM state)
{
    if (state == m_eMotionState) {
        return;
    }
    m_eMotionState = state;
    switch (state) {
    case UserEvent::MOTION_JUMP:
    case UserEvent::MOTION_ROLL:
        playAnimation("jump", false);
        break;
    case UserEvent::MOTION_FALL:
        playAnimation("fall", false);
        break;
    default:
        playAnimation("idle", true);
        break;
    }
}

void Frog::playAnimation(const std::string& name, bool loop)
{
    if (name == m_strAnimName) {
        return;
    }
    m_strAnimName = name;
    if (m_pSkeleton != nullptr) {
        m_pSkeleton->setAnimation(0, name, loop);
    }
}

void Frog::setDirection(bool left)
{
    m_bFacingLeft = left;
    // Scaling the node mirrors the skeleton with it, since that is its child.
    setScaleX(left ? 1.0f : -1.0f);
}

void Frog::releaseSkeleton()
{
    // Both cleanup and the destructor come through here, so a frog deleted without cleanup still
    // returns its skeleton.
    releasePooledSkeleton(m_pSkeleton);
}

void Frog::cleanup()
{
    releaseSkeleton();
    NpcBase::cleanup();
}
