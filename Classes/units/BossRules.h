// The arithmetic the two bosses of the boss bonus run share: the speed that
// steers a boss to its target screen x, the creep of that target, and what a hit
// of strength v does to the target and to the hit points. Stateless.
#pragma once

// A boss's target range in screen x.
struct tagBOSS_RANGE
{
    float low;
    float high;
    float span() const { return high - low; }
};

class BossRules
{
public:
    BossRules() = delete;

    static constexpr float kCreepPerSecond = 1280.0f * 0.25f;

    // Ahead of the target 1.5 n - n d / 400 (below 0 far ahead), behind it
    // min(1.5 n + n d / 200, 1.75 n), on it 1.5 n; d = |screenX - target|.
    static float steerSpeed(float screenX, float target, float normalSpeed);
    // The target after dt seconds of creeping forward, capped at the range's top.
    static float creep(float target, float dt, const tagBOSS_RANGE& range);
    // A hit of strength v: the target goes back by span x v x frac x 1.5 (never
    // below low; frac is the target's place in the range, 0..1), and the hit
    // points fall by 3v (never below 6) for a small hit (v < 1) on a living
    // boss, else by v (never below 0). True when the hit kills: hp was above 0
    // and at most v before it.
    static bool applyHit(float v, const tagBOSS_RANGE& range, float& target, float& hp);
};
