// The frog: jumps every 1.2 s, in place before stage 36 (and for half the frogs
// of the endless and versus runs), otherwise 442 px/s sideways when the open
// ground ahead is longer than the jump, else it turns. It rests on NPC_LANDING.
// Drawn by a pooled skeleton that goes back to its pool when the frog is cleaned up.
#pragma once

#include "UserEvent.h"
#include "objects/NpcBase.h"

#include <string>

namespace pf {
class EventCustom;
class SkeletonNode;
}

class Frog : public NpcBase
{
public:
    static const char* const kSkeletonFile; // "Spines/qingwa/skeleton"
    static constexpr float kJumpSpeedY = 788.39f;
    static constexpr float kSideSpeed = 442.0f;
    static constexpr float kJumpInterval = 1.2f;

    static Frog* create();
    ~Frog() override;

    bool init() override;
    void cleanup() override;
    void update(float dt) override;
    void initPhysicsBody(b2World* world) override;
    // Nothing: the skeleton idles.
    void start() override;
    virtual void onLandingHandler(pf::EventCustom* event);

    // Whether the open ground in the facing direction is longer than a jump + 50.
    bool checkPos(float dt);
    // true: face (and jump) left; the art faces left at x scale 1.
    void setDirection(bool left);
    void playAnimation(const std::string& name, bool loop);
    void setMotionState(UserEvent::tagMOTION_STATE_ENUM state);

    UserEvent::tagMOTION_STATE_ENUM getMotionState() const { return m_eMotionState; }
    const std::string& getAnimationName() const { return m_strAnimName; }
    float getJumpSpeedX() const { return m_fJumpSpeedX; }
    void setJumpSpeedX(float speed) { m_fJumpSpeedX = speed; }
    bool isFacingLeft() const { return m_bFacingLeft; }
    pf::SkeletonNode* getSkeleton() const { return m_pSkeleton; }

    // Mixes idle -> jump -> fall -> idle, 0.1 s each, on a new pool skeleton.
    static void configSpineMix(pf::SkeletonNode* skeleton, void* data);

protected:
    Frog();

private:
    void releaseSkeleton();

    pf::SkeletonNode* m_pSkeleton = nullptr;
    UserEvent::tagMOTION_STATE_ENUM m_eMotionState = UserEvent::MOTION_NONE;
    std::string m_strAnimName;
    float m_fJumpTimer = 0.0f;
    float m_fJumpSpeedX = 0.0f;
    bool m_bFacingLeft = true;
};
