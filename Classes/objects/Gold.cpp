/*
 * Takes a gold piece through its states: 0 waits and can be pulled and picked, 1 is picked, 2 is
 * flying to the counter and -1 is done. update drives the first two steps; from then on the
 * actions started by flyTo carry it, and the last of them calls removeThis, which reports the
 * coins.
 */
#include "objects/Gold.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "objects/Coin.h"
#include "platform/Call.h"
#include "platform/Delay.h"
#include "platform/EaseBackOut.h"
#include "platform/EaseSineInOut.h"
#include "platform/Engine.h"
#include "platform/EventCustom.h"
#include "platform/EventDispatcher.h"
#include "platform/FadeTo.h"
#include "platform/MoveTo.h"
#include "platform/Random.h"
#include "platform/RepeatForever.h"
#include "platform/ScaleBy.h"
#include "platform/ScaleTo.h"
#include "platform/Sequence.h"
#include "units/PlayerBase.h"

#include <cmath>

namespace {
constexpr float kAimLift = 60.0f;
constexpr float kMinLength = 0.01f;
constexpr float kCounterInset = 48.0f;
constexpr float kPulse = 1.15f;
}

Gold::Gold()
    : NpcBase("Images/jinbi.png", NpcDefine::NPC_TYPE_GOLD)
{
}

Gold* Gold::create()
{
    auto* gold = new Gold();
    if (gold->init()) {
        gold->autorelease();
        return gold;
    }
    delete gold;
    return nullptr;
}

bool Gold::init()
{
    if (!NpcBase::init()) {
        return false;
    }
    listenToCustomEvent(UserEvent::PAUSE_GAME, [this](pf::EventCustom* event) { onPauseGameHandler(event); });
    listenToCustomEvent(UserEvent::RESUME_GAME, [this](pf::EventCustom* event) { onResumeGameHandler(event); });
    return true;
}

void Gold::initPhysicsBody(b2World* world)
{
    SceneObjectBase::initPhysicsBody(world);
    // The rectangle is relative to the node: at (500, 300) it covers x 461 to 539 and y 261 to
    // 339.
    m_pickRect = pf::Rect(-39.0f, -39.0f, 78.0f, 78.0f);
}

void Gold::start()
{
    if (m_pChild == nullptr) {
        return;
    }
    const float wait = pf::Random::nextFloat(0.2f, 0.5f);
    // The delay is part of the loop, so one round takes 0.8 to 1.1 s. Scaling by 1.15 and then by
    // 1 / 1.15 returns to the starting size, so the pulse does not drift.
    m_pChild->runAction(pf::RepeatForever::create(pf::Sequence::create(
        pf::Delay::create(wait), pf::EaseSineInOut::create(pf::ScaleBy::create(0.3f, kPulse)),
        pf::EaseSineInOut::create(pf::ScaleBy::create(0.3f, 1.0f / kPulse)), nullptr)));
}

void Gold::update(float dt)
{
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_UPDATES)) {
        return;
    }
    if (m_nState == 0) {
        pf::Node* hero = GlobalData::spPlayer;
        if (hero == nullptr || getParent() == nullptr) {
            return;
        }
        pf::Vec2 at = getPosition();
        if ((GlobalData::bRainbowMode || GlobalData::sbAttractive) &&
            at.x < GlobalData::getInstance()->getRightBorder()) {
            pf::Vec2 towards = hero->getPosition() + pf::Vec2(0.0f, kAimLift) - at;
            const float d2 = towards.x * towards.x + towards.y * towards.y;
            // Squares are compared, so the root is taken only within range: an offset of (120,
            // 150) gives 36900, under 40000, and a length of about 192.
            if (d2 < kPullRadiusSq) {
                const float length = std::sqrt(d2);
                // Almost at the aim point the division would blow up, so the vector stays as it
                // is.
                if (length > kMinLength) {
                    towards /= length;
                }
                at += Coin::magnetVelocity(towards, length) * dt;
                setPosition(at);
            }
        }
        auto* player = dynamic_cast<PlayerBase*>(hero);
        if (player == nullptr) {
            return;
        }
        // Uses the position after the pull, so a piece can be picked in the same update that
        // brings it to the hero.
        const pf::Rect pick(at.x + m_pickRect.origin.x, at.y + m_pickRect.origin.y, m_pickRect.size.width,
                            m_pickRect.size.height);
        if (pick.intersectsRect(player->getBoundRect())) {
            m_nState = 1;
            // Listeners get a pointer to a local variable and must read it during the dispatch.
            int type = NpcDefine::NPC_TYPE_GOLD;
            pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::HIT_NPC, &type);
        }
    } else if (m_nState == 1) {
        // State 2 matches no branch above, so later updates leave the flight alone and it starts
        // only once.
        m_nState = 2;
        setEnable(false);
        // With a screen height of 720 the target is (48, 672).
        flyTo(pf::Vec2(kCounterInset, GlobalData::sScreenHeight - kCounterInset));
    }
}

void Gold::flyTo(const pf::Vec2& target)
{
    changeToEffect();
    stopAllActions();
    if (m_pChild != nullptr) {
        // The endless pulse has to stop first, or it would change the scale along with the
        // shrinking below.
        m_pChild->stopAllActions();
        m_pChild->runAction(pf::Sequence::create(pf::EaseBackOut::create(pf::ScaleTo::create(0.3f, 1.2f)),
                                                 pf::Delay::create(0.3f), pf::ScaleTo::create(0.3f, 0.01f), nullptr));
    }
    // Move and fade take 0.6 + 0.3 s, as long as the three 0.3 s steps of the picture, so both end
    // together before removeThis runs.
    runAction(pf::Sequence::create(pf::EaseSineInOut::create(pf::MoveTo::create(0.6f, target)),
                                   pf::FadeTo::create(0.3f, 0), pf::Call::create([this]() { removeThis(); }), nullptr));
}

void Gold::removeThis()
{
    m_nState = -1;
    int amount = 5;
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::GET_COIN_ANIMATION, &amount);
}

void Gold::onPauseGameHandler(pf::EventCustom*)
{
    pause();
}

void Gold::onResumeGameHandler(pf::EventCustom*)
{
    resume();
}
