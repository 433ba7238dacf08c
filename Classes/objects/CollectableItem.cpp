/*
 * Takes a pickup from the magnet's pull through the rise to its replacement by a thrown item.
 * update() calls pull() in state 0 and collect() in state 1, a state no method of this class sets;
 * then the rise action leads to doAction19(), which finishes the item and sends the event. flyTo()
 * is another way out, ending in removeThis() without that event.
 */
#include "objects/CollectableItem.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/ParamEvent.h"
#include "platform/Call.h"
#include "platform/Delay.h"
#include "platform/EaseBackOut.h"
#include "platform/EaseSineInOut.h"
#include "platform/EaseSineOut.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "platform/FadeTo.h"
#include "platform/MoveBy.h"
#include "platform/MoveTo.h"
#include "platform/ScaleTo.h"
#include "platform/Sequence.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kMinLength = 0.01f;
}

CollectableItem::CollectableItem(const std::string& imageName, NpcDefine::tagNPC_TYPE_ENUM type)
    : NpcBase(imageName, type)
{
}

void CollectableItem::update(float dt)
{
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_UPDATES)) {
        return;
    }
    if (m_nState == 0) {
        pull();
    } else if (m_nState == 1) {
        collect();
        return;
    }
    // When pull() returns early it leaves the velocity as it was, so an item already drawn in
    // keeps its last course after the magnet ends.
    if ((m_velocity.x != 0.0f || m_velocity.y != 0.0f) && m_nState >= 0) {
        const pf::Vec2 to = getPosition() + m_velocity * dt;
        locateTo(to.x, to.y);
    }
}

void CollectableItem::pull()
{
    if (!GlobalData::sbAttractive || GlobalData::spPlayer == nullptr) {
        return;
    }
    const pf::Vec2 at = getPosition();
    // Items still beyond the right edge of the screen are left alone, even within the radius.
    if (at.x >= GlobalData::getInstance()->getRightBorder()) {
        return;
    }
    pf::Vec2 towards = GlobalData::spPlayer->getPosition() + pf::Vec2(0.0f, kAimLift) - at;
    const float r2 = towards.x * towards.x + towards.y * towards.y;
    // The limit is 500 px squared; an item at exactly that distance is not pulled.
    if (r2 >= kPullRadiusSq) {
        return;
    }
    const float r = std::sqrt(r2);
    if (r > kMinLength) {
        towards /= r;
    }
    setDynamic(true);
    const float n = GlobalData::normalSpeed;
    // With n = 400 the speed is max(720, 900 - r): 800 px/s at 100 px, and 720 from 180 px
    // outwards.
    m_velocity = towards * std::max(1.8f * n, 2.25f * n - r);
}

void CollectableItem::collect()
{
    // Changed first, so update() does not collect the item twice; it also makes batchMove() false
    // during the rise.
    m_nState = 2;
    setEnable(false);
    if (m_pChild != nullptr) {
        m_pChild->stopAllActions();
    }
    // Cleared so that the rise is the only movement left, as update() still applies a velocity in
    // state 2.
    m_velocity = pf::Vec2(0.0f, 0.0f);
    // Through the world object, so that a touch reported inside the step is safe.
    removePhysicsBody();
    stopAllActions();
    runAction(pf::Sequence::create(pf::EaseSineOut::create(pf::MoveBy::create(kRiseTime, pf::Vec2(0.0f, kRise))),
                                   pf::Call::create([this]() { doAction19(); }), nullptr));
}

void CollectableItem::doAction19()
{
    m_nState = -1;
    pf::Vec2 at = getPosition();
    int type = m_nType;
    // The event carries addresses of locals, so a listener must copy the values it wants to keep.
    ParamEvent event(UserEvent::COLLECTABLEITEM_2_EFFECT, &at, &type);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

bool CollectableItem::batchMove()
{
    return m_nState != 2;
}

void CollectableItem::updatePosition(float)
{
    batchMove();
}

void CollectableItem::removeThis()
{
    m_nState = -1;
}

void CollectableItem::flyTo(const pf::Vec2& target)
{
    // Before the moves, since the target is in effect layer coordinates.
    changeToEffect();
    stopAllActions();
    removePhysicsBody();
    if (m_pChild != nullptr) {
        m_pChild->stopAllActions();
        // The child scales while the item itself moves and fades; both sequences last 1.5 s, so
        // removeThis() comes when the picture has shrunk.
        m_pChild->runAction(pf::Sequence::create(pf::EaseBackOut::create(pf::ScaleTo::create(0.3f, 1.5f)),
                                                 pf::Delay::create(0.9f), pf::ScaleTo::create(0.3f, 0.01f), nullptr));
    }
    runAction(pf::Sequence::create(pf::EaseSineOut::create(pf::MoveBy::create(0.3f, pf::Vec2(0.0f, 100.0f))),
                                   pf::EaseSineInOut::create(pf::MoveTo::create(0.9f, target)),
                                   pf::FadeTo::create(0.3f, 0), pf::Call::create([this]() { removeThis(); }), nullptr));
}
