// A rabbit follower: an extra rabbit that trails the rabbit hero 40 to 200 px
// behind, jumps over the course by its own plan and can take the chaser's bite
// in the hero's place. The gameplay world keeps three in a pool per run; a
// follower that reports isIdle() goes back to the pool.
#pragma once

#include "units/UnitBase.h"

namespace pf {
class EventCustom;
}

class RabbitEpigone : public UnitBase
{
public:
    static constexpr uint8_t kOpacity = 160;
    static constexpr float kBittenSeconds = 30.3f;

    // Autoreleased, or null when init fails.
    static RabbitEpigone* create();

    ~RabbitEpigone() override;

    void update(float dt) override;
    bool init() override;
    // Offset (0, 60), tag 1792, a dynamic box 50 x 120 with fixed rotation.
    void initPhysicsBody(b2World* world) override;
    // Into play: not idle, alive, body on, no buffs.
    void reborn() override;
    // The chaser reached this follower: bitten, once.
    void onBeingBited() override;
    void onLanding(SceneObjectBase* other, b2Contact* contact, const b2Manifold* manifold) override;
    // Out of play: idle, back to the pool at the world's next follower pass.
    void requestRevive() override;
    // Trails the hero.
    void updatePosition(float dt) override;
    void autoJump(tagPARABOLA_NODE* segment) override;
    void snapshotJumpSpeedX() override;
    void secondJumpProc() override;
    void onBuffUpdate(BuffItem* item, float dt) override;

    virtual void onLandingHandler(pf::EventCustom* event);
    // User data: the hero's int flag; the first living follower sets it to 1.
    virtual void onBeingAttackedHandler(pf::EventCustom* event);
    virtual void onPauseGameHandler(pf::EventCustom* event);
    // Resumes the nodes; the body only of a follower in play (not idle), so
    // pooled followers stay out of the world.
    virtual void onResumeGameHandler(pf::EventCustom* event);

    bool isIdle() const { return idle; }
    void setIdle(bool value) { idle = value; }
    bool isAlive() const { return alive; }
    void setAlive(bool value) { alive = value; }
    float getFollowOffset() const { return followOffset; }
    float getFollowSpeed() const { return followSpeed; }

protected:
    RabbitEpigone();

    float followOffset = 0.0f;
    float offsetTimer = 0.0f;
    float followSpeed = 0.0f;
    bool idle = true;
    bool alive = false;
};
