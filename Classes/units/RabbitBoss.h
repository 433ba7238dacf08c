// The rabbit boss of the boss bonus run (it meets the wolf hero's run); the
// behaviour both bosses share is BossBase's.
#pragma once

#include "units/BossBase.h"

class RabbitBoss : public BossBase
{
public:
    static constexpr float kInitialTarget = 1024.0f;
    static constexpr tagBOSS_RANGE kRange = {640.0f, 1600.0f};

    // Autoreleased; null when init fails.
    static RabbitBoss* create();

    bool init() override;
    // Dynamic box 100 x 240 px with fixed rotation, friction 0, offset (0, 120), tag 768.
    void initPhysicsBody(b2World* world) override;
    // The ghost has gone: BOSS_SCENE_END (a ParamEvent without data).
    void requestRevive() override;
    void onBuffUpdate(BuffItem* item, float dt) override;

protected:
    RabbitBoss();
    ~RabbitBoss() override;
};
