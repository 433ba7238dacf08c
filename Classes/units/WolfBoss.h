// The wolf boss of the boss bonus run (it meets the rabbit hero's run); the
// behaviour both bosses share is BossBase's.
#pragma once

#include "units/BossBase.h"

class WolfBoss : public BossBase
{
public:
    static constexpr float kInitialTarget = 512.0f;
    static constexpr tagBOSS_RANGE kRange = {128.0f, 896.0f};

    // Autoreleased; null when init fails.
    static WolfBoss* create();

    bool init() override;
    // Dynamic box 100 x 340 px with fixed rotation, friction 0, offset (0, 170), tag 768.
    void initPhysicsBody(b2World* world) override;
    void onBuffUpdate(BuffItem* item, float dt) override;

protected:
    WolfBoss();
    ~WolfBoss() override;
};
