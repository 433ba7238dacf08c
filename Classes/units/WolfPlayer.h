// The wolf side's hero of the stage, endless and versus runs: jumps on the key
// like every hero, and by itself along the jump plan while giant, caster or
// blinking and for a short while after a power mode; trails gears as a caster;
// is knocked backwards when struck dead. Game thread only.
#pragma once

#include "units/PlayerBase.h"

class b2World;

class WolfPlayer : public PlayerBase
{
public:
    // Autoreleased; null when init fails.
    static WolfPlayer* create();
    // Skeleton pool callback: the hero's animation mixes.
    static void configSpineMix(pf::SkeletonNode* skeleton, void* data);

    void update(float seconds) override;
    bool init() override;
    // Dynamic box 50 x 170 px, centre 85 px above the node, friction 0, tag 512.
    void initPhysicsBody(b2World* world) override;
    void reborn() override;
    void morph(bool on) override;
    // A request while giant or caster keeps the planning on for 3 s more.
    void addBuffEx(int type, float seconds, int param1, int param2) override;
    // Looks the animation up and nothing else: the wolf never raises animFinished.
    void onAnimationEndHandler(int track) override;
    void updatePosition(float seconds) override;
    void pickJumpNode() override;
    void autoJump(tagPARABOLA_NODE* segment) override;
    void secondJumpProc() override;
    bool conformSingleJump(tagPARABOLA_NODE* segment) override;
    void onBuffAdded(BuffItem* item) override;
    void onBuffEnd(BuffItem* item) override;
    void onBuffUpdate(BuffItem* item, float seconds) override;
    // Ends the blink and the planning time.
    void resetTimeOutBuff() override;

    // The caster's gear emitter, kept in powerTrail; null when it cannot be made.
    void initEmitter();

    float getPowerJumpTime() const { return powerJumpTime; }

    // Seconds of planning after a buff request in a power mode.
    static constexpr float kPowerJumpSeconds = 3.0f;

protected:
    WolfPlayer();
    ~WolfPlayer() override;

    float powerJumpTime = 0.0f;
};
