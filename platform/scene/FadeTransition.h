// A scene switch through a colour: the outgoing scene fades out to the colour
// over the first half, the incoming one fades in over the second. Pushed or
// replaced through the Engine like a scene. Hooks: outgoing
// onExitTransitionDidStart at the start and onExit (and, when replaced, cleanup)
// at the midpoint; incoming onEnter at the midpoint and
// onEnterTransitionDidFinish at the end. Then the Engine runs the incoming scene
// in the transition's place.
#pragma once

#include "platform/scene/Scene.h"

namespace pf {

class ColorLayer;

class FadeTransition : public Scene {
public:
    // Null scene refused (returns null); negative durations count as 0.
    static FadeTransition* create(float duration, Scene* scene, const Color3B& colour);
    bool initWithDuration(float duration, Scene* scene, const Color3B& colour);
    ~FadeTransition() override;

    Scene* getInScene() const { return m_inScene; }
    Scene* getOutScene() const { return m_outScene; }
    float getDuration() const { return m_duration; }
    bool isFinished() const { return m_phase == Phase::Finished; }

    // Called by the Engine when the transition starts running: takes the
    // outgoing scene (may be null) and whether it leaves the stack for good.
    void start(Scene* outScene, bool outSceneRemoved);
    // Runs every hook still owed at once (a switch cut the fade short).
    void finishNow();

    void onEnter() override;
    void visit(RenderBackend& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
               const Color3B& parentColor) override;

protected:
    FadeTransition() = default;

private:
    enum class Phase { Idle, FadingOut, FadingIn, Finished };

    void tick(float dt);
    void reachMidpoint();
    void reachEnd();
    void releaseOutScene();

    Scene* m_inScene = nullptr;
    Scene* m_outScene = nullptr;
    bool m_outSceneRemoved = false;
    ColorLayer* m_layer = nullptr;
    float m_duration = 0.0f;
    double m_elapsed = 0.0;
    Phase m_phase = Phase::Idle;
};

} // namespace pf
