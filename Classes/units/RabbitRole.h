// The rabbit runner ahead of the wolf hero in the stage and endless runs: waits
// idle at its spawn until scared, runs, turns its head now and then, throws
// knives back at the hero and rushes at the hero's power item.
#pragma once

#include "units/EnemyBase.h"

class RabbitRole : public EnemyBase
{
public:
    static constexpr float kIdleSeconds = 86400.0f;
    static constexpr float kThrowDelay = 0.37f;
    static constexpr float kMinEndlessInterval = 3.5f;
    static constexpr float kDeadCountdown = 900.0f;

    // Autoreleased, or null when init fails.
    static RabbitRole* create();

    ~RabbitRole() override;

    void update(float dt) override;
    bool init() override;
    void initPhysicsBody(b2World* world) override;
    // A new life ahead of the screen, idle at a spawn column of the map.
    void reborn() override;
    // (speed factor - 100) x 0.12 + 8 s (endless, versus) or 5 s (stage).
    void requestRevive() override;
    void updatePosition(float dt) override;
    void onBuffUpdate(BuffItem* item, float dt) override;

    // Sends ENEMY_SHOOT_BOMB unless dead, bitten or fallen.
    virtual void delayCreateEffectItem(float dt);
    virtual float getCurrentGravity() const;
    virtual float getCurrentSpeedX() const;

    float getThrowInterval() const { return throwInterval; }
    float getThrowCountdown() const { return throwCountdown; }
    float getTurnHeadTimer() const { return turnHeadTimer; }
    float getAliveTime() const { return aliveTime; }

protected:
    RabbitRole();

    // The base interval of the record's category and level.
    void refreshBaseInterval();

    float turnHeadTimer = 0.0f;
    float throwCountdown = 9.0f;
    float throwInterval = 9.0f;
    float aliveTime = 0.0f;
    float baseInterval = 9.0f;  // of the last init or reborn
};
