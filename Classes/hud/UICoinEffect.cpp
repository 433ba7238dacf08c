/*
 * Throws a coin outwards, then steers it to a fixed target and reports its amount once on arrival.
 * initWidthArgs starts the throw as an action, while update, driven by the owner, gathers speed
 * from the first frame and takes over the steering after a short delay.
 */
#include "hud/UICoinEffect.h"

#include "UserEvent.h"
#include "foundation/ParamEvent.h"
#include "platform/BitmapLabel.h"
#include "platform/EaseSineOut.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "platform/MoveBy.h"
#include "platform/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

namespace {
// Compared directly with the effect's own position, so the parent's coordinates must match those
// of the counter.
const pf::Vec2 kTarget(48.0f, 672.0f);
constexpr float kReportDistance = 50.0f;
constexpr float kHomingDelay = 0.4f;
} // namespace

UICoinEffect* UICoinEffect::create()
{
    auto* effect = new (std::nothrow) UICoinEffect();
    if (effect != nullptr && effect->init()) {
        effect->autorelease();
        return effect;
    }
    delete effect;
    return nullptr;
}

void UICoinEffect::initWidthArgs(int amount, const pf::Vec2& direction, float distance)
{
    m_nAmount = amount;
    m_coin = pf::Sprite::create("Images/specie.png");
    if (m_coin == nullptr)
        m_coin = pf::Sprite::create();
    m_coin->setPosition(0.0f, 0.0f);
    addChild(m_coin);
    // A single coin stays centred without a label; larger amounts move it left to make room for
    // the text.
    if (amount > 1) {
        m_coin->setPositionX(-32.0f);
        char text[24];
        std::snprintf(text, sizeof(text), "+%d", amount);
        pf::BitmapLabel* label = pf::BitmapLabel::create(text, "fonts/Num2.fnt");
        label->setAnchorPoint(pf::Vec2(0.0f, 0.5f));
        label->setPosition(0.0f, 0.0f);
        addChild(label);
    }
    runAction(pf::EaseSineOut::create(pf::MoveBy::create(0.5f, pf::Vec2(direction.x * distance, direction.y * distance))));
}

void UICoinEffect::update(float dt)
{
    m_fElapsed += dt;
    // Speed grows during the delay too, so homing starts at about 1200 * 0.4 = 480 and reaches the
    // cap after 1.75 s. The member itself is not capped.
    m_fSpeed += kAcceleration * dt;
    pf::Vec2 d(kTarget.x - getPositionX(), kTarget.y - getPositionY());
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Avoids dividing by zero when the coin sits on the target.
    if (length > 0.01f)
        d = pf::Vec2(d.x / length, d.y / length);
    if (length < kReportDistance && m_nState >= 0) {
        // Changed before the dispatch, so the amount cannot be reported twice. The event carries a
        // pointer to the member, so listeners should copy the number.
        m_nState = -1;
        ParamEvent event(UserEvent::GET_COIN_ANIMATION, &m_nAmount, nullptr);
        pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }
    // Homing begins 0.1 s before the 0.5 s throw ends, so the two movements briefly overlap.
    if (m_fElapsed > kHomingDelay) {
        const float speed = std::min(m_fSpeed, kMaxSpeed);
        m_velocity = pf::Vec2(d.x * speed, d.y * speed);
        setPosition(getPositionX() + m_velocity.x * dt, getPositionY() + m_velocity.y * dt);
    }
}
