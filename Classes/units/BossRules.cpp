/*
 * Pure functions that keep no state: the caller passes in the target and hit points, and applyHit
 * writes both back.
 */
#include "units/BossRules.h"

#include <algorithm>
#include <cmath>

float BossRules::steerSpeed(float screenX, float target, float n)
{
    const float d = std::fabs(screenX - target);
    if (target < screenX)
        return 1.5f * n - n * d / 400.0f;
    // The cap is reached 50 px behind the target: n x 50 / 200 = 0.25 n.
    if (target > screenX)
        return std::min(1.5f * n + n * d / 200.0f, 1.75f * n);
    return 1.5f * n;
}

float BossRules::creep(float target, float dt, const tagBOSS_RANGE& range)
{
    return std::min(target + dt * kCreepPerSecond, range.high);
}

bool BossRules::applyHit(float v, const tagBOSS_RANGE& range, float& target, float& hp)
{
    float frac = 0.0f;
    if (target > range.high)
        frac = 1.0f;
    else if (target >= range.low)
        frac = (target - range.low) / range.span();
    // With range 200..600, target 400 and v 0.45, frac is 0.5 and the push 135, giving 265.
    target = std::max(range.low, target - range.span() * v * frac * 1.5f);
    const bool dies = hp > 0.0f && hp <= v;
    if (v < 1.0f && hp > 0.0f)
        hp = std::max(6.0f, hp - 3.0f * v);
    else
        hp = std::max(0.0f, hp - v);
    return dies;
}
