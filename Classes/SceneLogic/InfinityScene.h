// The gameplay scene of endless and versus runs: the endless terrain; a versus
// run is complete when its timer has run out (an endless run never completes
// here), and STAGE_END follows within 5 s.
#pragma once

#include "SceneLogic/CoreScene.h"

class InfinityScene : public CoreScene
{
public:
    static constexpr float kEndDelay = 5.0f;

    static InfinityScene* create();
    bool init() override;
    void update(float dt) override;
    // Versus runs take the rival of the side instead of the chaser or runner,
    // and no followers.
    void createRoles(bool rabbitSide) override;
    // STAGE_END once per run, and only when the run is complete.
    void triggerEnd();
    float getEndTimer() const { return m_fEndTimer; }

protected:
    InfinityScene() = default;

private:
    float m_fEndTimer = 0.0f;
    bool m_bEndSent = false;
};
