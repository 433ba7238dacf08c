/*
 * Steers a thrown item frame by frame towards its target. The first advance sets only the speed
 * and the flying state; later ones speed the item up, enlarge it and point its velocity at the aim
 * again. Each call that gets past the vanish test ends with a bounds check, and the return value
 * tells the owner whether to keep the item.
 */
#include "objects/EffectItem.h"

#include "data/GlobalData.h"
#include "units/BuffItem.h"
#include "units/EnemyBase.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kRabbitAcceleration = 1150.0f;
constexpr float kWolfAcceleration = 2210.0f;
constexpr float kRabbitCap = 1592.0f;
constexpr float kWolfCap = 2652.0f;
constexpr float kMinLength = 0.01f;
constexpr float kLowestY = -200.0f;
constexpr float kHighestY = 920.0f;
}

EffectItem::EffectItem(int kind, bool retarget)
    : EffectBase(kind)
    , m_bRetarget(retarget)
{
}

EffectItem* EffectItem::create(int kind, bool retarget)
{
    auto* item = new EffectItem(kind, retarget);
    if (item->init()) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool EffectItem::init()
{
    return initProjectile(true);
}

void EffectItem::update(float)
{
}

pf::Vec2 EffectItem::fallbackPoint()
{
    GlobalData* data = GlobalData::getInstance();
    const float distance = data->getDistance();
    // With a run distance of 5000 this gives x 7048 on the wolf side and 3976 on the rabbit side.
    return data->getWolfPlayer() ? pf::Vec2(distance + 2048.0f, 360.0f) : pf::Vec2(distance - 1024.0f, 360.0f);
}

bool EffectItem::isTargetDown(pf::Node* target)
{
    // The cast of a null target gives null, so a missing opponent counts as not down.
    auto* enemy = dynamic_cast<EnemyBase*>(target);
    return enemy != nullptr &&
           (enemy->hasBuff(BUFF_BITTEN) || enemy->hasBuff(BUFF_FELL) || enemy->hasBuff(BUFF_DEAD));
}

bool EffectItem::advance(pf::Node* target, float dt)
{
    const bool wolf = GlobalData::getInstance()->getWolfPlayer();
    pf::Vec2 aim = target != nullptr ? target->getPosition() : fallbackPoint();
    if (m_nState == STATE_LAUNCHED) {
        m_fSpeed = kLaunchSpeed;
        m_nState = STATE_FLYING;
    } else if (m_nState == STATE_FLYING) {
        const bool down = isTargetDown(target);
        if (down && m_bRetarget) {
            aim = fallbackPoint();
        }
        // The stored speed is not capped, only the velocity made from it. From 745 the rabbit side
        // reaches its cap after about 0.74 s, the wolf side after about 0.86 s.
        m_fSpeed += (wolf ? kWolfAcceleration : kRabbitAcceleration) * dt;
        grow(dt);
        pf::Vec2 towards = aim + pf::Vec2(0.0f, kAimLift) - getPosition();
        const float length = std::sqrt(towards.x * towards.x + towards.y * towards.y);
        // The length is measured to the current aim, so a retargeted item vanishes near the
        // fallback point and not near the opponent.
        if (down && length < kVanishRadius) {
            m_nState = STATE_FINISHED;
            return false;
        }
        // At the aim point itself there is no direction: the last velocity stays.
        if (length > kMinLength && isItemKind(m_nType)) {
            towards /= length;
            setVelocity(towards * std::min(m_fSpeed, wolf ? kWolfCap : kRabbitCap));
        }
    } else if (m_nState == STATE_FINISHED) {
        setEnable(false);
    }
    const float distance = GlobalData::getInstance()->getDistance();
    const pf::Vec2& at = getPosition();
    // Runs in the launch frame too, so an item outside the lines is reported as finished in the
    // same call.
    if (at.x < distance + GlobalData::sKeyPosM || at.x > distance + GlobalData::sKeyPosN || at.y < kLowestY ||
        at.y > kHighestY) {
        m_nState = STATE_FINISHED;
    }
    return m_nState > 0;
}
