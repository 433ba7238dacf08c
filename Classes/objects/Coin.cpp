/*
 * Takes a coin or gem from idle through touched and collecting to finished. update() handles the
 * pull, the touch and the start of the collection; from there actions or a scheduled callback lead
 * to removeThis(), which reports the coin. Two static time stamps are shared by all coins, one
 * limiting flights and the other sounds. The free functions at the end turn a track position into
 * a screen position and carry a node over to the HUD layer.
 */
#include "objects/Coin.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/AtlasImage.h"
#include "foundation/Utils.h"
#include "hud/MainPanel.h"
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
#include "platform/actions/Spawn.h"
#include "units/HeroHooks.h"
#include "units/PlayerBase.h"

#include <algorithm>
#include <cmath>

const char* const Coin::kCoinFrame = "Images/specie.png";
const char* const Coin::kGemFrame = "Images/gem.png";
const char* const Coin::kSound = "Audio/coin.wav";

namespace {
constexpr float kAimLift = 60.0f;
// Squared distances, compared before any root is taken: 500 px here, about 283 px in the rainbow
// run.
constexpr float kPullLimitSq = 250000.0f;
constexpr float kRainbowPullLimitSq = 80000.0f;
constexpr float kMinLength = 0.01f;
constexpr float kCounterInset = 48.0f;
const char* const kDelayRemoveKey = "coin_delay_remove";
}

double Coin::s_dLastTimeStamp = Coin::kNeverStamped;
double Coin::s_dFlyTimeStamp = Coin::kNeverStamped;

Coin::Coin(int autoAttract, int kind)
    : m_nAutoAttract(autoAttract)
    , m_nKind(kind)
    , m_pickRect(-27.0f, -22.0f, 48.0f, 48.0f)
{
    // Hands out the address of the state and not a copy, so a reader sees the current value, but
    // only while the coin lives.
    setUserData(&m_nTouchState);
}

Coin* Coin::create(int autoAttract, int kind)
{
    // The hero plays the coin sound through this hook when it credits a coin.
    if (!HeroHooks::s_playCoinSound) {
        // Set only when empty, so a hook installed earlier stays in place.
        HeroHooks::s_playCoinSound = &Coin::playSoundEffect;
    }
    auto* coin = new Coin(autoAttract, kind);
    if (coin->init()) {
        coin->autorelease();
        return coin;
    }
    delete coin;
    return nullptr;
}

Coin::~Coin()
{
    m_nTouchState = STATE_FINISHED;
}

bool Coin::init()
{
    const char* frame = m_nKind == 0 ? kCoinFrame : kGemFrame;
    pf::Rect rect;
    if (!AtlasImage::getSubRectByName(frame, rect)) {
        return false;
    }
    pf::Texture2D* texture = AtlasImage::getAtlasTextureByName(frame);
    if (texture == nullptr || !initWithTexture(texture, rect)) {
        return false;
    }
    start();
    return true;
}

void Coin::start()
{
}

pf::Vec2 Coin::magnetVelocity(const pf::Vec2& direction, float length)
{
    // The speed has a floor of 2.8 n and rises above it only closer than 0.45 n px. With n = 400,
    // a coin 100 px away gets max(1120, 1200) = 1200 px/s and one 300 px away gets 1120.
    const float n = GlobalData::normalSpeed;
    const float speed = std::max(2.8f * n, 3.25f * n - length);
    // Added in x after the pull, so the coin keeps up with the forward movement while it closes
    // in.
    const float drift = GlobalData::bRainbowMode ? 1.5f * n : GlobalData::scrollingSpeed;
    return direction * speed + pf::Vec2(drift, 0.0f);
}

void Coin::update(float dt)
{
    // A coin already touched waits here too; its collection starts with the first update that gets
    // past this test.
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_UPDATES)) {
        return;
    }
    if (m_nTouchState == STATE_IDLE) {
        pf::Node* hero = GlobalData::spPlayer;
        pf::Node* parent = getParent();
        if (hero == nullptr || parent == nullptr) {
            return;
        }
        pf::Vec2 at = getPosition();
        const pf::Vec2 base = parent->getPosition();
        if (m_nAutoAttract != 0 || GlobalData::sbAttractive) {
            // The coin's position is local to its array, so the parent's offset is added before
            // comparing it with the hero's. The aim is 60 px above the hero's position.
            pf::Vec2 towards = hero->getPosition() + pf::Vec2(0.0f, kAimLift) - (at + base);
            const float d2 = towards.x * towards.x + towards.y * towards.y;
            const float limit = GlobalData::bRainbowMode ? kRainbowPullLimitSq : kPullLimitSq;
            if (d2 < limit) {
                const float length = std::sqrt(d2);
                // Skips the division at almost zero distance, where it would blow up; the tiny
                // vector then gives almost no pull.
                if (length > kMinLength) {
                    towards /= length;
                }
                at += magnetVelocity(towards, length) * dt;
                setPosition(at);
            }
        }
        auto* player = dynamic_cast<PlayerBase*>(hero);
        if (player == nullptr) {
            return;
        }
        // Uses the position after this frame's pull. A coin at (100, 50) in an array at (1000,
        // 200) gets a 48 px square starting at (1073, 228).
        const pf::Rect pick(at.x + base.x + m_pickRect.origin.x, at.y + base.y + m_pickRect.origin.y,
                            m_pickRect.size.width, m_pickRect.size.height);
        if (pick.intersectsRect(player->getBoundRect())) {
            // Set before the event goes out, so a listener sees the coin as touched and the next
            // update cannot report it again.
            m_nTouchState = STATE_TOUCHED;
            int type = 1;
            pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::HIT_NPC, &type);
        }
    } else if (m_nTouchState == STATE_TOUCHED) {
        // No branch of update() handles this state, so the collection is started once.
        m_nTouchState = STATE_COLLECTING;
        if (m_nKind != 0) {
            endEffect1();
        } else {
            flyTo(pf::Vec2(kCounterInset, GlobalData::sScreenHeight - kCounterInset));
        }
    }
}

pf::Vec2 Coin::calcScreenSpaceCoord() const
{
    return trackPointOnScreen(this);
}

void Coin::changeToEffect()
{
    moveToEffectLayer(this);
}

void Coin::flyTo(const pf::Vec2& target)
{
    // Must come before the move is created, since the target is in effect layer coordinates.
    changeToEffect();
    const double time = now();
    stopAllActions();
    // With a flight started at 5.00 s, a coin arriving at 5.05 s is hidden and counted at about
    // 5.20 s; one at 5.15 s flies.
    if (time > s_dFlyTimeStamp + kThrottle) {
        s_dFlyTimeStamp = time;
        // Runs beside the move below and also takes 0.9 s: the shrinking starts as the coin
        // arrives and ends with the fade.
        runAction(pf::Sequence::create(pf::EaseBackOut::create(pf::ScaleTo::create(0.3f, 1.2f)),
                                       pf::Delay::create(0.3f), pf::ScaleTo::create(0.3f, 0.01f), nullptr));
        runAction(pf::Sequence::create(pf::EaseSineInOut::create(pf::MoveTo::create(0.6f, target)),
                                       pf::FadeTo::create(0.3f, 0), pf::Call::create([this]() { removeThis(); }),
                                       nullptr));
    } else {
        setVisible(false);
        scheduleOnce([this](float dt) { delayRemove(dt); }, kHiddenCountDelay, kDelayRemoveKey);
    }
}

void Coin::endEffect1()
{
    stopAllActions();
    runAction(pf::Sequence::create(pf::EaseSineOut::create(pf::ScaleTo::create(0.2f, 1.5f)),
                                   pf::ScaleTo::create(0.2f, 0.01f), nullptr));
    // The gem stays a child of its array, so the 240 px are relative to the track. Both sequences
    // last 0.4 s.
    runAction(pf::Sequence::create(pf::EaseSineOut::create(pf::MoveBy::create(0.2f, pf::Vec2(0.0f, 240.0f))),
                                   pf::FadeTo::create(0.2f, 0), pf::Call::create([this]() { removeThis(); }), nullptr));
}

void Coin::delayRemove(float)
{
    removeThis();
}

void Coin::removeThis()
{
    // Finished before the event, so canRemove() already holds for listeners; the array drops the
    // coin in its own update.
    m_nTouchState = STATE_FINISHED;
    int amount = 1;
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::GET_COIN_ANIMATION, &amount);
}

void Coin::playSoundEffect()
{
    const double time = now();
    // The stamp belongs to the class, so several coins credited in one frame make one sound.
    if (s_dLastTimeStamp + kThrottle < time) {
        s_dLastTimeStamp = time;
        playSoundEffect1(kSound, false);
    }
}

double Coin::now()
{
    return pf::Engine::getInstance()->getGameTime();
}

void Coin::resetForTests()
{
    s_dLastTimeStamp = kNeverStamped;
    s_dFlyTimeStamp = kNeverStamped;
}

pf::Vec2 trackPointOnScreen(const pf::Node* node)
{
    pf::Vec2 point = node->getPosition();
    pf::Node* parent = node->getParent();
    if (parent == nullptr || parent == MainPanel::getEffectLayer()) {
        return point;
    }
    // A node at (64, 0) in an array at (5000, 300), with distance 4800 and vertical position 50,
    // gives (264, 250). Only the direct parent's offset is added.
    point += parent->getPosition();
    point.x -= GlobalData::bRainbowMode ? GlobalData::rainbowDistance : GlobalData::getInstance()->getDistance();
    point.y -= GlobalData::getInstance()->getVertPosY();
    return point;
}

void moveToEffectLayer(pf::Node* node)
{
    pf::Node* layer = MainPanel::getEffectLayer();
    if (layer == nullptr || node->getParent() == layer) {
        return;
    }
    // Measured while the node still has its old parent, whose offset is part of the result.
    const pf::Vec2 point = trackPointOnScreen(node);
    node->retain();
    // No cleanup, so actions and scheduled callbacks outlive the change of parent.
    node->removeFromParentAndCleanup(false);
    node->setPosition(point);
    layer->addChild(node);
    node->release();
}
