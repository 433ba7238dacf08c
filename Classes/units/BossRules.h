// The arithmetic the two bosses of the boss bonus run share: the speed that
// steers a boss to its target screen x, the creep of that target, and what a hit
// of strength v does to the target and to the hit points (BossRules, stateless);
// and BossBase, the behaviour both bosses share. A boss has 100 hit points and is
// steered towards a target screen x that creeps forward 320 px/s and that the
// hero's thrown items push back; it jumps every 2 to 4.5 s, is stunned by peaches
// and knives and killed by a gourd. Every hit is answered with ADD_COIN_EFFECT
// carrying the item kind. Screen x is measured against
// GlobalData::rainbowDistance. The item-hit handler runs inside the physics step
// (it is sent by the contact rules): it changes no body there.
#pragma once

#include "units/EnemyBase.h"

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

class BossBase : public EnemyBase
{
public:
    static constexpr float kMaxHP = 100.0f;
    static constexpr float kHitSoundGap = 0.3f;

    // Nothing while waiting for the hero's first landing or with pause bit 1.
    void update(float dt) override;
    // Landed: running, full gravity (after the step when the world steps).
    void onLanding(SceneObjectBase* other, b2Contact* contact, const b2Manifold* manifold) override;
    void updatePosition(float dt) override;
    void onLandingHandler(pf::EventCustom* event) override;
    // User data: an int whose low byte is the item kind (7, 9, 11); none: ignored.
    void onEffectHandler(pf::EventCustom* event) override;
    // User data: an int; 16 makes the next gourd halve the hit points twice.
    virtual void onBossStoneEffectHandler(pf::EventCustom* event);

    float getHP() const { return hp; }
    // A hit of strength v on the target and the hit points; a killing hit
    // gives BUFF_DEAD for 30.5 s.
    void slowDown(float v);
    // The stun sound, at most once per 0.3 s of the wall clock.
    void playHitSoundEffect();

    float getRunSpeed() const { return runSpeed; }
    float getTargetScreenX() const { return targetScreenX; }
    void setTargetScreenX(float x) { targetScreenX = x; }
    float getJumpCountdown() const { return jumpCountdown; }
    int getStoneCounter() const { return stoneCounter; }

protected:
    BossBase(bool wolf, float initialTarget, const tagBOSS_RANGE& range);
    ~BossBase() override;

    // The base init, then the skeleton (scaled 2, rushing at time scale 0.7;
    // a missing one is logged under logName), the skin, the falling state and
    // the stone listener.
    bool initBoss(const char* skeletonPath, const char* skin, const char* logName);
    // Dynamic box with fixed rotation, friction 0, tag 768.
    void initBossBody(b2World* world, const pf::Size& size, const pf::Vec2& offset);

    const tagBOSS_RANGE bossRange;
    float runSpeed = 0.0f;
    float targetScreenX;
    float hp = kMaxHP;
    float jumpCountdown = 0.0f;
    double lastHitSoundTime = 0.0;
    int stoneCounter = 0;
};
