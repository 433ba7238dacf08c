// What the two heroes of the boss bonus run share, over the side's hero: a
// constant 1.5 x normal speed, a jump by itself every 1 to 2.5 s, and every
// animation it is asked for restarted. Game thread only.
#pragma once

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "platform/skeleton/SkeletonNode.h"
#include "units/BuffItem.h"

#include <string>

template <class Hero>
class BossRunHero : public Hero
{
public:
    static constexpr float kJumpMin = 1.0f;
    static constexpr float kJumpMax = 2.5f;
    static constexpr float kJumpSpeed = 1280.0f;
    static constexpr float kFallSpeed = -20.0f;

    // The side hero's update, then the jump timer (which runs also while the
    // base update holds for the first landing or a pause).
    void update(float seconds) override
    {
        Hero::update(seconds);
        jumpTimer -= seconds;
        if (this->getVelocity().y < kFallSpeed)
            this->setMotionState(UserEvent::MOTION_FALL);
        if (jumpTimer < 0.0f) {
            // Drawn anew even when the jump is refused.
            jumpTimer = randomFloat(kJumpMin, kJumpMax);
            if (!this->anyBuffOf({BUFF_BITTEN, BUFF_FELL, BUFF_DEAD})) {
                this->autoJumping = true;
                this->setVelocityY(kJumpSpeed);
                this->setMotionState(UserEvent::MOTION_JUMP);
            }
        }
    }
    // Restarts the animation even when it runs already, at time scale 1.
    void playAnimation(const std::string& name, bool loop) override
    {
        this->animName = name;
        this->animFinished = false;
        if (this->skeleton != nullptr) {
            this->skeleton->setTimeScale(1.0f);
            this->skeleton->setAnimation(0, name, loop);
        }
    }
    // Horizontal velocity 1.5 x normal speed, whatever the buffs.
    void updatePosition(float /*seconds*/) override { this->setVelocityX(1.5f * GlobalData::normalSpeed); }

    float getJumpTimer() const { return jumpTimer; }

protected:
    BossRunHero() : jumpTimer(randomFloat(kJumpMin, kJumpMax)) {}
    ~BossRunHero() override = default;

    float jumpTimer;
};
