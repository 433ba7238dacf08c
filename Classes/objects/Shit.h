// The peel a crow drops: it falls, lies 0.8 s once it has landed (NPC_LANDING),
// then fades in 0.3 s and is finished; touched, it fades at once. A pause stops
// the fade and disables it; the resume enables it again.
#pragma once

#include "objects/NpcBase.h"

namespace pf {
class EventCustom;
}

class Shit : public NpcBase
{
public:
    static constexpr float kFallingTime = 78900.0f; // waits for the landing
    static constexpr float kLyingTime = 0.8f;
    static constexpr float kFadeTime = 0.3f;

    static Shit* create();

    bool init() override;
    void update(float dt) override;
    // Dynamic 64 x 55 box.
    void initPhysicsBody(b2World* world) override;
    // Nothing: the peel does not bob.
    void start() override;

    virtual void onLandingHandler(pf::EventCustom* event);
    virtual void onPauseGameHandler(pf::EventCustom* event);
    virtual void onResumeGameHandler(pf::EventCustom* event);

    float getPhaseTimer() const { return m_fPhaseTimer; }

protected:
    Shit();

private:
    float m_fPhaseTimer = kFallingTime;
};
