// A coin thrown out from a point that then homes in on the HUD's coin counter
// at (48, 672) and reports its amount there once ("get_coin_animation"). The
// owner calls update every frame and removes the coin (with cleanup) as soon as
// getState() is below 0; the coin never removes itself.
#pragma once

#include "SpriteBase.h"

class UICoinEffect : public SpriteBase
{
public:
    static constexpr float kAcceleration = 1200.0f;
    static constexpr float kMaxSpeed = 2100.0f;

    // An empty effect; null on failure.
    static UICoinEffect* create();
    // Image, "+%d" label above one coin, and a 0.5 s eased throw of
    // direction x distance.
    void initWidthArgs(int amount, const pf::Vec2& direction, float distance);
    void update(float dt) override;
    // 0 while flying, -1 once the amount was reported.
    int getState() const { return m_nState; }
    int getAmount() const { return m_nAmount; }
    float getSpeed() const { return m_fSpeed; }
    const pf::Vec2& getVelocity() const { return m_velocity; }
    pf::Sprite* getCoin() const { return m_coin; }

protected:
    UICoinEffect() = default;

private:
    pf::Vec2 m_velocity;
    pf::Sprite* m_coin = nullptr;
    int m_nState = 0;
    int m_nAmount = 0;
    float m_fSpeed = 0.0f;
    float m_fElapsed = 0.0f;
};
