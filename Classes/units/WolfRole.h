// The wolf chaser behind the rabbit hero in the stage and endless runs: holds
// back close behind the hero, catches up from far behind, howls on coming into
// sight, and bites when the rabbit run layer lets it (2.5 s cool-down).
#pragma once

#include "units/EnemyBase.h"

class WolfRole : public EnemyBase
{
public:
    static constexpr float kCatchCoolDown = 2.5f;
    static constexpr float kHoldBackDistance = 60.0f;

    // Autoreleased, or null when init fails.
    static WolfRole* create();

    ~WolfRole() override;

    void update(float dt) override;
    bool init() override;
    void initPhysicsBody(b2World* world) override;
    // A new life behind the screen's left edge, at a spawn column of the map.
    void reborn() override;
    // Any BUFF_CATCH request starts the cool-down, admitted or not.
    void addBuffEx(int type, float seconds, int param1, int param2) override;
    // The chase rule.
    void updatePosition(float dt) override;
    void onBuffUpdate(BuffItem* item, float dt) override;

    // The run layers let it bite only while this is below zero.
    float getAttackCoolDown() const { return attackCoolDown; }
    float getHowlMark() const { return howlMark; }
    void onKillPlayerHandler(pf::EventCustom* event);
    // "run" on track 0, looping.
    void resumeAction();

protected:
    WolfRole();

    float howlMark = 0.0f;
    float attackCoolDown = 0.0f;
};
