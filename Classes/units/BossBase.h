// The behaviour both bosses of the boss bonus run share. A boss has 100 hit
// points and is steered towards a target screen x that creeps forward 320 px/s
// and that the hero's thrown items push back; it jumps every 2 to 4.5 s, is
// stunned by peaches and knives and killed by a gourd. Every hit is answered with
// ADD_COIN_EFFECT carrying the item kind. Screen x is measured against
// GlobalData::rainbowDistance. The item-hit handler runs inside the physics step
// (it is sent by the contact rules): it changes no body there.
#pragma once

#include "units/BossRules.h"
#include "units/EnemyBase.h"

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
    double lastHitSoundTime = -1.0; // game time; below 0 so that the first hit sounds
    int stoneCounter = 0;
};
