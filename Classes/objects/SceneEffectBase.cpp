/*
 * Runs a short effect on two levels: the picture child rises by an action, while the node drifts
 * along the world in update. Either the action's closing call or the timer sets the finished
 * state, which the owner polls.
 */
#include "objects/SceneEffectBase.h"

#include "data/GlobalData.h"
#include "platform/Call.h"
#include "platform/Delay.h"
#include "platform/EaseSineOut.h"
#include "platform/MoveBy.h"
#include "platform/Sequence.h"

namespace {
constexpr float kRise = 150.0f;
constexpr float kRiseTime = 0.4f;
constexpr float kHoldTime = 0.6f;
constexpr float kLongestLife = 1.5f;
}

SceneEffectBase::SceneEffectBase(const std::string& imageName)
    : m_strImageName(imageName)
{
}

bool SceneEffectBase::init()
{
    if (!pf::Sprite::init()) {
        return false;
    }
    m_pPicture = pf::Sprite::create(m_strImageName);
    if (m_pPicture != nullptr) {
        addChild(m_pPicture);
    }
    start();
    return true;
}

void SceneEffectBase::start()
{
    // Without a picture the timer stays at 0, so the first update with a positive dt finishes the
    // effect.
    if (m_pPicture == nullptr) {
        return;
    }
    m_pPicture->stopAllActions();
    // Rise and hold take 0.4 + 0.6 = 1 s; the 1.5 s timer is the fallback should the closing call
    // not come.
    m_pPicture->runAction(pf::Sequence::create(pf::EaseSineOut::create(pf::MoveBy::create(kRiseTime, pf::Vec2(0.0f, kRise))),
                                               pf::Delay::create(kHoldTime),
                                               pf::Call::create([this]() { doAction0(); }), nullptr));
    m_fTimer = kLongestLife;
}

void SceneEffectBase::doAction0()
{
    m_nState = STATE_FINISHED;
}

void SceneEffectBase::update(float dt)
{
    m_fTimer -= dt;
    if (m_fTimer < 0.0f) {
        m_nState = STATE_FINISHED;
    }
    setPositionX(getPositionX() + GlobalData::moveSpeed * dt);
}
