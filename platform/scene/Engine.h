// The frame driver: owns the scene stack, the scheduler, the action runner and
// the event dispatcher, and runs one frame per step(dt) in a fixed order.
// Scene switches asked for during a frame take effect at the start of the next.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Types.h"

namespace pf {

class ActionRunner;
class EventDispatcher;
class FadeTransition;
class HeadlessBackend;
class Node;
class RenderBackend;
class Scene;
class Scheduler;
class View;

class Engine {
public:
    // Made on first use; lives for the rest of the process.
    static Engine* getInstance();
    // The instance if it exists (for destructors that run late).
    static Engine* peekInstance();

    // --- scenes (the engine retains every scene it holds) --------------------
    // The first scene; refused (logged) when a scene is already there.
    void runWithScene(Scene* scene);
    // Replaces the top scene at the start of the next frame; of several replaces
    // in one frame the last wins and the others are released unseen. Order of
    // the switch: outgoing onExitTransitionDidStart, onExit, cleanup, release;
    // incoming onEnter, onEnterTransitionDidFinish. A FadeTransition gives the
    // fade instead. Null refused.
    void replaceScene(Scene* scene);
    // Replaces the whole stack at the start of the next frame: the running
    // scene leaves as in replaceScene, then every covered scene, top first, gets
    // its cleanup and is released (its exit hooks came when it was covered),
    // then `scene` enters. Scenes pushed in the same frame die unseen. Null
    // refused.
    void replaceStack(Scene* scene);
    // Covers the top scene: it gets its exit hooks (so its nodes are paused) but
    // no cleanup, and no frames until it is uncovered. Also deferred.
    void pushScene(Scene* scene);
    // Removes the top scene (exit hooks, cleanup, release) and re-enters the one
    // below. Refused (logged) when only one scene is left.
    void popScene();
    // The scene that gets frames (a FadeTransition while one runs); null until
    // the first frame after runWithScene.
    Scene* getRunningScene() const { return m_running; }
    // Scenes on the stack, pending switches included.
    size_t getSceneCount() const { return m_scenes.size(); }
    // The scene at `index` from the bottom of the stack (pending switches
    // included); null out of range.
    Scene* getScene(size_t index) const { return index < m_scenes.size() ? m_scenes[index] : nullptr; }

    // --- view ---------------------------------------------------------------
    // Retained. Without a view the sizes below are zero.
    void setView(View* view);
    View* getView() const { return m_view; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // The design size.
    Size getWinSize() const;
    // Seconds per frame the host should step (default 1/30).
    void setAnimationInterval(float seconds);
    float getAnimationInterval() const { return m_animationInterval; }
    // Updated and drawn above every scene; retained; entered at once.
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return m_notificationNode; }

    // --- loop ---------------------------------------------------------------
    // One frame: apply a pending scene switch; scheduler (updates, timers, then
    // actions); draw the running scene then the notification node; drain the
    // autorelease pool. Stopped: only the pool is drained. After end(): the
    // first step terminates, later ones do nothing. Negative dt counts as 0.
    void step(float dt);
    void stopAnimation();
    void startAnimation();
    bool isAnimationRunning() const { return m_animating; }
    // Terminates at the next step: scenes get their exit hooks and cleanup and
    // are released, schedules and listeners dropped, caches purged (reset hooks).
    void end();
    bool isEnded() const { return m_ended; }
    unsigned getTotalFrames() const { return m_totalFrames; }
    // The dt of the last frame that advanced.
    float getDeltaTime() const { return m_deltaTime; }
    // Game time: the seconds of every frame that advanced, 0 before the first.
    double getGameTime() const { return m_gameTime; }

    // --- services -----------------------------------------------------------
    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionRunner* getActionRunner() const { return m_actionRunner.get(); }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher.get(); }
    RenderBackend* getRenderBackend() const { return m_renderBackend; }
    // Not owned; must outlive its use. Null restores the built-in headless one.
    void setRenderBackend(RenderBackend* backend);
    HeadlessBackend* getHeadlessBackend() const { return m_headless.get(); }

    // --- tests --------------------------------------------------------------
    // Ends everything at once (as end()), drains the pool, runs the reset hooks,
    // clears scheduler, action runner and dispatcher, drops the view, restores
    // the defaults and the counters. Every test fixture calls it in TearDown.
    static void resetForTests();
    // Called by resetForTests and by end() (to purge caches), in registration
    // order. Registration stays for the whole process (see ResetHooks).
    static void addResetHook(std::function<void()> hook);
    // The same, keeping one hook per name (a second registration replaces it).
    static void addResetHook(const std::string& name, std::function<void()> hook);

    // For FadeTransition: its fade is over; swap it for its scene next frame.
    void transitionDidFinish(FadeTransition* transition);

private:
    Engine();
    ~Engine() = delete;

    void applyPendingSwitch();
    void releaseUnwound();
    void finishTransition(bool now);
    void draw();
    void purge();
    void runResetHooks();

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionRunner> m_actionRunner;
    std::unique_ptr<EventDispatcher> m_eventDispatcher;
    std::unique_ptr<HeadlessBackend> m_headless;
    RenderBackend* m_renderBackend = nullptr;

    std::vector<Scene*> m_scenes;
    // Covered scenes taken off by replaceStack, top first; cleaned at the switch.
    std::vector<Scene*> m_unwound;
    Scene* m_running = nullptr;
    bool m_switchPending = false;
    FadeTransition* m_finishedTransition = nullptr;
    Node* m_notificationNode = nullptr;
    View* m_view = nullptr;

    float m_animationInterval = 1.0f / 30.0f;
    float m_deltaTime = 0.0f;
    double m_gameTime = 0.0;
    unsigned m_totalFrames = 0;
    bool m_animating = true;
    bool m_endRequested = false;
    bool m_ended = false;
    bool m_inStep = false;

    static Engine* s_instance;
};

} // namespace pf
