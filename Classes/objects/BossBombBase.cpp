/*
 * Steers a thrown item towards a point above the boss, with speeds chosen by the player's side.
 * Each advance call moves the state on, from launched to flying to finished, and returns whether
 * the state is still positive.
 */
#include "objects/BossBombBase.h"

#include "data/GlobalData.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kMinLength = 0.01f;
constexpr float kLowestY = -100.0f;
constexpr float kHighestY = 920.0f;

struct tagBOSS_BOMB_FLIGHT
{
    float aimLift;
    float launch;
    float acceleration;
    float cap;
};
constexpr tagBOSS_BOMB_FLIGHT kRabbitFlight = {170.0f, 745.0f, 1150.0f, 1592.0f};
constexpr tagBOSS_BOMB_FLIGHT kWolfFlight = {100.0f, 1540.0f, 2210.0f, 2652.0f};
}

BossBombBase::BossBombBase(int kind)
    : EffectBase(kind)
{
}

BossBombBase* BossBombBase::create(int kind)
{
    auto* bomb = new BossBombBase(kind);
    if (bomb->init()) {
        bomb->autorelease();
        return bomb;
    }
    delete bomb;
    return nullptr;
}

bool BossBombBase::init()
{
    return initProjectile(false);
}

// Empty because the movement needs the boss, which only advance receives.
void BossBombBase::update(float)
{
}

bool BossBombBase::advance(pf::Node* boss, float dt)
{
    const tagBOSS_BOMB_FLIGHT& flight = GlobalData::getInstance()->getWolfPlayer() ? kWolfFlight : kRabbitFlight;
    if (m_nState == STATE_LAUNCHED) {
        // The launch call only sets the speed; homing starts with the next one.
        m_fSpeed = flight.launch;
        m_nState = STATE_FLYING;
    } else if (m_nState == STATE_FLYING && boss != nullptr) {
        // On the rabbit side 0.1 s of flight raises 745 to 860. The speed itself keeps growing;
        // the cap limits only the velocity, from about 0.74 s on (0.5 s on the wolf side).
        m_fSpeed += flight.acceleration * dt;
        grow(dt);
        pf::Vec2 towards = boss->getPosition() + pf::Vec2(0.0f, flight.aimLift) - getPosition();
        const float length = std::sqrt(towards.x * towards.x + towards.y * towards.y);
        if (length < kVanishRadius) {
            m_nState = STATE_FINISHED;
            return false;
        }
        if (length > kMinLength && isItemKind(m_nType)) {
            towards /= length;
            setVelocity(towards * std::min(m_fSpeed, flight.cap));
        }
    } else if (m_nState == STATE_FINISHED) {
        setEnable(false);
    }
    const pf::Vec2& at = getPosition();
    // The side limits follow rainbowDistance, while the height limits are fixed.
    if (at.x < GlobalData::rainbowDistance || at.x > GlobalData::rainbowDistance + GlobalData::sScreenWidth ||
        at.y < kLowestY || at.y > kHighestY) {
        m_nState = STATE_FINISHED;
    }
    return m_nState > 0;
}
