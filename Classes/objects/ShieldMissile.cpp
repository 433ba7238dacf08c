/*
 * Steers a homing missile without physics: advance moves it by its stored velocity, measures the
 * way to the target and then re-aims for the next frame. The state goes from launched to flying to
 * finished, and the return value tells the caller whether the missile lives on.
 */
#include "objects/ShieldMissile.h"

#include "UserEvent.h"
#include "foundation/ParamEvent.h"
#include "objects/EffectItem.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"

#include <algorithm>
#include <cmath>

const char* const ShieldMissile::kFlashImage = "Images/effect/offset.png";

namespace {
constexpr float kAcceleration = 2210.0f;
constexpr float kCap = 2652.0f;
constexpr float kMinLength = 0.01f;
}

ShieldMissile::ShieldMissile(int kind)
    : EffectBase(kind)
{
}

ShieldMissile* ShieldMissile::create(int kind)
{
    auto* missile = new ShieldMissile(kind);
    if (missile->init()) {
        missile->autorelease();
        return missile;
    }
    delete missile;
    return nullptr;
}

bool ShieldMissile::init()
{
    return initProjectile(true);
}

void ShieldMissile::initPhysicsBody(b2World*)
{
}

void ShieldMissile::setVelocity(const pf::Vec2& velocity)
{
    m_velocity = velocity;
}

bool ShieldMissile::advance(pf::Node* target, float dt)
{
    // A target set on the missile takes precedence over the one passed in.
    if (m_pTarget != nullptr) {
        target = m_pTarget;
    }
    auto* chased = dynamic_cast<EffectBase*>(m_pTarget);
    if (chased != nullptr && chased->getState() < 0) {
        m_nState = STATE_FINISHED;
        return false;
    }
    // The launch frame only sets the speed; movement starts with the next call.
    if (m_nState == STATE_LAUNCHED && target != nullptr) {
        m_fSpeed = kLaunchSpeed;
        m_nState = STATE_FLYING;
    } else if (m_nState == STATE_FLYING && target != nullptr) {
        m_fSpeed += kAcceleration * dt;
        grow(dt);
        const pf::Vec2 at = getPosition() + m_velocity * dt;
        locateTo(at.x, at.y);
        // The positions are compared as they stand, so missile and target must share one
        // coordinate space.
        pf::Vec2 towards = target->getPosition() - at;
        const float length = std::sqrt(towards.x * towards.x + towards.y * towards.y);
        // Guards the division when the missile sits on its target; such a length is within reach
        // anyway and ends the flight below.
        if (length > kMinLength) {
            towards /= length;
        }
        if (length < kReach) {
            m_nState = STATE_FINISHED;
            auto* item = dynamic_cast<EffectItem*>(target);
            if (item != nullptr) {
                item->setState(STATE_FINISHED);
                // With the missile at (100, 200) and the item at (140, 200) the gap is 40, under
                // the reach of 70, and the flash goes to (120, 200). The event carries a pointer
                // to this local, so a listener must copy the point before dispatchEvent returns.
                pf::Vec2 midpoint = (at + item->getPosition()) / 2.0f;
                ParamEvent event(UserEvent::ADD_SCENE_EFFECT, const_cast<char*>(kFlashImage), &midpoint);
                pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
            }
            return false;
        }
        if (isItemKind(m_nType)) {
            // The cap limits the velocity, not m_fSpeed, which goes on growing. From 1060 it is
            // reached after (2652 - 1060) / 2210, about 0.72 s.
            m_velocity = towards * std::min(m_fSpeed, kCap);
        }
    } else if (m_nState == STATE_FINISHED) {
        setEnable(false);
    }
    return m_nState > 0;
}
