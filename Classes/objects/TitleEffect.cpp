/*
 * Shows a title banner that shrinks into place in the world and then moves to the HUD for its
 * exit. start queues the whole schedule on the picture; doAction1 switches to the flying state and
 * changes the parent, and doAction0 finishes. update drifts the banner with the world until the
 * flying state begins.
 */
#include "objects/TitleEffect.h"

#include "data/GlobalData.h"
#include "hud/MainPanel.h"
#include "platform/Call.h"
#include "platform/Delay.h"
#include "platform/EaseBackOut.h"
#include "platform/EaseSineInOut.h"
#include "platform/MoveTo.h"
#include "platform/ScaleTo.h"
#include "platform/Sequence.h"

TitleEffect::TitleEffect(const std::string& imageName)
    : SceneEffectBase(imageName)
{
}

TitleEffect* TitleEffect::create(const std::string& imageName)
{
    auto* effect = new TitleEffect(imageName);
    if (effect->init()) {
        effect->autorelease();
        return effect;
    }
    delete effect;
    return nullptr;
}

void TitleEffect::start()
{
    if (m_pPicture == nullptr) {
        return;
    }
    m_pPicture->setScale(8.0f);
    m_pPicture->stopAllActions();
    // The shrink from 8 to 2 takes 0.8 s and the hold 2 s, so doAction1 comes at 2.8 s and
    // doAction0 would follow at 3.8 s. The 3.5 s timer is counted separately in update.
    m_pPicture->runAction(pf::Sequence::create(pf::EaseBackOut::create(pf::ScaleTo::create(0.8f, 2.0f)),
                                               pf::Delay::create(2.0f), pf::Call::create([this]() { doAction1(); }),
                                               pf::Delay::create(1.0f), pf::Call::create([this]() { doAction0(); }),
                                               nullptr));
    m_fTimer = 3.5f;
}

void TitleEffect::doAction1()
{
    m_nState = STATE_FLYING;
    if (m_pPicture != nullptr) {
        m_pPicture->setScale(2.0f);
    }
    pf::Node* layer = MainPanel::getEffectLayer();
    if (layer == nullptr || getParent() == layer) {
        return;
    }
    GlobalData* data = GlobalData::getInstance();
    // Taken before the reparenting, while the position is still in world terms: (3000, 500) less a
    // scroll of (2600, 100) gives (400, 400).
    const pf::Vec2 point = getPosition() - pf::Vec2(data->getDistance(), data->getVertPosY());
    retain();
    // No cleanup, because the picture's sequence, which made this very call, still has steps to
    // run.
    removeFromParentAndCleanup(false);
    setPosition(point);
    layer->addChild(this);
    release();
}

void TitleEffect::update(float dt)
{
    m_fTimer -= dt;
    if (m_fTimer < 0.0f) {
        m_nState = STATE_FINISHED;
    }
    if (m_nState == STATE_FLYING) {
        if (GlobalData::spPlayer != nullptr) {
            const float x = GlobalData::getInstance()->getWolfPlayer() ? GlobalData::sKeyPos8 : GlobalData::sKeyPos1;
            stopAllActions();
            runAction(pf::Sequence::create(pf::EaseSineInOut::create(pf::MoveTo::create(1.0f, pf::Vec2(x, 200.0f))),
                                           pf::Call::create([this]() { doAction0(); }), nullptr));
        }
        // Skips the world drift below, which has no place in screen coordinates.
        return;
    }
    setPositionX(getPositionX() + GlobalData::moveSpeed * dt);
}
