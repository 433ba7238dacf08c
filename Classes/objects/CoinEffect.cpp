/*
 * Shows an amount beside a coin picture, lets it rise in the world and then flies it to the
 * counter. start() runs the rise, whose last action calls doAction1(); that marks the popup as
 * flying and calls flyTo(), whose last action calls removeThis(). The state tells update() whether
 * the popup still moves with the world, and a timer ends it if the actions take too long.
 */
#include "objects/CoinEffect.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "hud/MainPanel.h"
#include "objects/Coin.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/actions/Call.h"
#include "platform/actions/Delay.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/actions/FadeTo.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"

#include <cstdio>

namespace {
constexpr float kLongestLife = 3.0f;
constexpr float kCounterInset = 48.0f;
}

CoinEffect::CoinEffect(int amount)
    : SceneEffectBase("Images/specie.png")
    , m_nAmount(amount)
{
}

CoinEffect* CoinEffect::create(int amount)
{
    auto* effect = new CoinEffect(amount);
    if (effect->init()) {
        effect->autorelease();
        return effect;
    }
    delete effect;
    return nullptr;
}

bool CoinEffect::init()
{
    if (!SceneEffectBase::init()) {
        return false;
    }
    char text[32];
    // The buffer has room for a sign and all digits of an int.
    std::snprintf(text, sizeof(text), "+%d", m_nAmount);
    m_strText = text;
    if (m_pPicture != nullptr) {
        m_pPicture->setPositionX(-32.0f);
    }
    pf::BitmapLabel* label = pf::BitmapLabel::create(m_strText, "fonts/Num2.fnt", 0.0f, pf::TextHAlignment::LEFT);
    if (label != nullptr) {
        // Anchored at its left middle, so longer numbers grow to the right, away from the picture
        // at -32.
        label->setAnchorPoint(pf::Vec2(0.0f, 0.5f));
        label->setPosition(0.0f, 0.0f);
        addChild(label);
    }
    return true;
}

void CoinEffect::start()
{
    stopAllActions();
    runAction(pf::Sequence::create(pf::EaseSineOut::create(pf::MoveBy::create(0.4f, pf::Vec2(0.0f, 160.0f))),
                                   pf::Delay::create(0.1f), pf::Call::create([this]() { doAction1(); }), nullptr));
    runAction(pf::EaseSineOut::create(pf::ScaleTo::create(0.4f, 1.5f)));
    // The usual course needs 0.5 s for the rise and 0.9 s for the flight, well within this limit.
    m_fTimer = kLongestLife;
}

void CoinEffect::update(float dt)
{
    m_fTimer -= dt;
    // The timer also runs during the flight. Once it has expired, the pending removeThis() finds
    // the popup finished and sends no amount.
    if (m_fTimer < 0.0f) {
        m_nState = STATE_FINISHED;
    }
    if (m_nState == STATE_FLYING) {
        return;
    }
    // Carries the popup along in the world. On the HUD layer positions are screen positions, so
    // there the actions alone move it.
    setPositionX(getPositionX() + GlobalData::moveSpeed * dt);
}

void CoinEffect::doAction1()
{
    // Set before the flight starts, so that update() adds no world movement to the path towards
    // the counter.
    m_nState = STATE_FLYING;
    flyTo(pf::Vec2(kCounterInset, GlobalData::sScreenHeight - kCounterInset));
}

pf::Vec2 CoinEffect::calcScreenSpaceCoord() const
{
    return trackPointOnScreen(this);
}

void CoinEffect::changeToUiEffect()
{
    moveToEffectLayer(this);
}

void CoinEffect::flyTo(const pf::Vec2& target)
{
    // First, because the target is given in the layer's coordinates.
    changeToUiEffect();
    stopAllActions();
    runAction(pf::Sequence::create(pf::EaseBackOut::create(pf::ScaleTo::create(0.3f, 1.2f)), pf::Delay::create(0.3f),
                                   pf::ScaleTo::create(0.3f, 0.01f), nullptr));
    // Move and fade take 0.9 s, the same as the scaling above, so the report comes when the popup
    // has shrunk away.
    runAction(pf::Sequence::create(pf::EaseSineInOut::create(pf::MoveTo::create(0.6f, target)),
                                   pf::FadeTo::create(0.3f, 0), pf::Call::create([this]() { removeThis(); }), nullptr));
}

void CoinEffect::removeThis()
{
    if (m_nState == STATE_FINISHED) {
        return;
    }
    m_nState = STATE_FINISHED;
    // A local copy, so a listener writing through the pointer leaves m_nAmount unchanged.
    int amount = m_nAmount;
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::GET_COIN_ANIMATION, &amount);
}
