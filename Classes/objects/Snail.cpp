/*
 * Drives a creature that patrols level ground: each update measures the open space ahead and
 * reverses the snail when there is too little. SetDirection keeps facing, mirrored art and
 * velocity in step, so turns should go through it. The base's update is not called, so the default
 * collect does not run.
 */
#include "objects/Snail.h"

#include "SceneLogic/SceneAI.h"
#include "data/GlobalData.h"
#include "platform/Random.h"

#include <box2d/box2d.h>

namespace {
constexpr float kSearchWindow = 600.0f;
}

Snail::Snail()
    : NpcBase("Images/snail.png", NpcDefine::NPC_TYPE_SNAIL)
{
}

Snail* Snail::create()
{
    auto* snail = new Snail();
    if (snail->init()) {
        snail->autorelease();
        return snail;
    }
    delete snail;
    return nullptr;
}

void Snail::start()
{
}

void Snail::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
    // The first direction is drawn here, once the body has been set up.
    SetDirection(pf::Random::nextInt(0, 100) <= 49);
}

void Snail::SetDirection(bool left)
{
    m_bFacingLeft = left;
    setScaleX(left ? 1.0f : -1.0f);
    setVelocity(pf::Vec2(left ? -m_fCrawlSpeed : m_fCrawlSpeed, 0.0f));
}

bool Snail::CheckPos(float)
{
    SceneAI* planner = SceneAI::GetSceneAI();
    if (planner == nullptr || planner->getColInfo() == nullptr) {
        return false;
    }
    // Exactly 70 px counts as too narrow, 71 does not; the search looks no further than 600 px.
    return calcOpenSpaceWidth(int(getPositionX()), !m_bFacingLeft, kSearchWindow) > kTurnWidth;
}

void Snail::update(float dt)
{
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_UPDATES)) {
        return;
    }
    if (!CheckPos(dt)) {
        SetDirection(!m_bFacingLeft);
    }
}
