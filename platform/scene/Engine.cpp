/*
 * Owns the frame loop, the scene stack and the services that run with them. Scene calls such as
 * pushScene() or replaceScene() change just the stack and mark a switch as pending; step()
 * performs it at the start of the next frame, before the scheduler runs and the frame is drawn.
 * The stack and m_running hold separate references, so a scene taken off the stack lives until it
 * has left the stage. A finished fade is likewise noted first and replaced by its inner scene on a
 * later step. end() is a request too, carried out by the next step through purge().
 */
#include "platform/scene/Engine.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/ReleasePool.h"
#include "platform/base/ResetHooks.h"
#include "platform/scene/ActionRunner.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/FadeTransition.h"
#include "platform/scene/HeadlessBackend.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/View.h"

namespace pf {

Engine* Engine::s_instance = nullptr;

Engine* Engine::getInstance()
{
    if (!s_instance) {
        s_instance = new Engine();
    }
    return s_instance;
}

// Creates nothing, so it returns null until getInstance() has been called once.
Engine* Engine::peekInstance()
{
    return s_instance;
}

Engine::Engine()
    : m_scheduler(new Scheduler()),
      m_actionRunner(new ActionRunner()),
      m_eventDispatcher(new EventDispatcher()),
      m_headless(new HeadlessBackend())
{
    // step() updates just the scheduler, so the action runner is handed to it here.
    m_scheduler->setActionRunner(m_actionRunner.get());
    m_renderBackend = m_headless.get();
}

// --- scenes -----------------------------------------------------------------

void Engine::runWithScene(Scene* scene)
{
    if (!scene) {
        logError("Engine::runWithScene: null scene");
        return;
    }
    if (!m_scenes.empty() || m_running) {
        logError("Engine::runWithScene: a scene is already there; use replaceScene");
        return;
    }
    pushScene(scene);
}

void Engine::replaceScene(Scene* scene)
{
    if (!scene) {
        logError("Engine::replaceScene: null scene");
        return;
    }
    if (m_scenes.empty()) {
        pushScene(scene);
        return;
    }
    // Retained before the previous scene is released, so passing the scene that is already on top
    // is harmless.
    scene->retain();
    // A scene replaced before it ever ran dies here; the running one is still
    // held by m_running until the switch.
    Scene* previous = m_scenes.back();
    m_scenes.back() = scene;
    previous->release();
    m_switchPending = true;
}

void Engine::replaceStack(Scene* scene)
{
    if (!scene) {
        logError("Engine::replaceStack: null scene");
        return;
    }
    scene->retain();
    // The running scene is held by m_running until the switch; the others keep
    // the stack's reference until their cleanup.
    for (auto it = m_scenes.rbegin(); it != m_scenes.rend(); ++it) {
        if (*it == m_running) {
            (*it)->release();
        } else {
            m_unwound.push_back(*it);
        }
    }
    m_scenes.clear();
    m_scenes.push_back(scene);
    m_switchPending = true;
}

void Engine::releaseUnwound()
{
    std::vector<Scene*> unwound;
    // The list is detached first, so scenes added by a cleanup hook go into a fresh list and do
    // not disturb the loop.
    unwound.swap(m_unwound);
    for (Scene* scene : unwound) {
        scene->cleanup();
        scene->release();
    }
}

void Engine::pushScene(Scene* scene)
{
    if (!scene) {
        logError("Engine::pushScene: null scene");
        return;
    }
    scene->retain();
    m_scenes.push_back(scene);
    m_switchPending = true;
}

void Engine::popScene()
{
    // The last scene cannot be popped, which would leave the stack empty.
    if (m_scenes.size() <= 1) {
        logError("Engine::popScene: no scene below the top one; use replaceScene or end()");
        return;
    }
    Scene* top = m_scenes.back();
    m_scenes.pop_back();
    // If this scene is on stage, m_running still holds it until the switch.
    top->release();
    m_switchPending = true;
}

void Engine::applyPendingSwitch()
{
    if (!m_switchPending) {
        return;
    }
    // Cleared before any hook runs, so a switch requested by a hook stays pending for the next
    // step.
    m_switchPending = false;
    if (auto* fade = dynamic_cast<FadeTransition*>(m_running)) {
        if (m_scenes.empty() || m_scenes.back() != fade) {
            // The fade is cut short: owe its scenes their hooks first.
            fade->finishNow();
            finishTransition(true);
        }
    }
    Scene* incoming = m_scenes.empty() ? nullptr : m_scenes.back();
    // The top may be unchanged after several calls: a scene pushed and popped within one frame
    // ends here, and the running scene gets no hooks.
    if (incoming == m_running) {
        releaseUnwound();
        return;
    }
    Scene* outgoing = m_running;
    // Tells a scene that has left the stack from one that is merely covered and will come back,
    // which exitStage() is told below.
    const bool outgoingRemoved =
        outgoing && std::find(m_scenes.begin(), m_scenes.end(), outgoing) == m_scenes.end();
    // m_running's reference, taken before any hook runs: a hook may replace or
    // pop the incoming scene, which then leaves at the next switch point.
    if (incoming) {
        incoming->retain();
    }

    if (auto* fade = dynamic_cast<FadeTransition*>(incoming)) {
        m_running = incoming;
        // The fade takes over while m_running's reference still keeps the outgoing scene alive;
        // that reference is dropped afterwards.
        fade->start(outgoing, outgoingRemoved);
        if (outgoing) {
            outgoing->release();
        }
        releaseUnwound();
        fade->onEnter();
        fade->onEnterTransitionDidFinish();
        return;
    }

    if (outgoing) {
        outgoing->exitStage(outgoingRemoved);
        // Cleared before the release, so code run by the scene's destruction does not find it as
        // the running scene.
        m_running = nullptr;
        outgoing->release();
    }
    releaseUnwound();
    m_running = incoming;
    if (incoming) {
        incoming->onEnter();
        // A scene that is no longer running after onEnter() does not get the second hook.
        if (incoming->isRunning()) {
            incoming->onEnterTransitionDidFinish();
        }
    }
}

void Engine::transitionDidFinish(FadeTransition* transition)
{
    // Just a note: the exchange waits for finishTransition() in a later step. A fade that is no
    // longer running is ignored.
    if (transition && transition == m_running) {
        m_finishedTransition = transition;
    }
}

void Engine::finishTransition(bool now)
{
    auto* fade = dynamic_cast<FadeTransition*>(m_running);
    // Without `now`, the running fade must be the one that reported its end.
    if (!fade || (!now && fade != m_finishedTransition)) {
        return;
    }
    m_finishedTransition = nullptr;
    Scene* inner = fade->getInScene();
    // This reference is for m_running; the one below is for the stack slot, taken only if the fade
    // is still on the stack.
    inner->retain();
    auto it = std::find(m_scenes.begin(), m_scenes.end(), static_cast<Scene*>(fade));
    if (it != m_scenes.end()) {
        inner->retain();
        *it = inner;
        fade->release();
    }
    // The inner scene becomes the running one before the fade's exit hooks, so they see the new
    // state. The last release drops the reference m_running held on the fade.
    m_running = inner;
    fade->onExitTransitionDidStart();
    fade->onExit();
    fade->cleanup();
    fade->release();
}

// --- view -------------------------------------------------------------------

void Engine::setView(View* view)
{
    assignRetained(m_view, view);
}

Size Engine::getVisibleSize() const
{
    // Without a view the size is zero, so layouts that need it must run after setView().
    return m_view ? m_view->getVisibleSize() : Size::ZERO;
}

Vec2 Engine::getVisibleOrigin() const
{
    return m_view ? m_view->getVisibleOrigin() : Vec2::ZERO;
}

Size Engine::getWinSize() const
{
    return m_view ? m_view->getDesignResolutionSize() : Size::ZERO;
}

void Engine::setAnimationInterval(float seconds)
{
    if (seconds <= 0.0f) {
        logError("Engine::setAnimationInterval: the interval must be positive (got %g)", seconds);
        return;
    }
    m_animationInterval = seconds;
}

void Engine::setNotificationNode(Node* node)
{
    if (node == m_notificationNode) {
        return;
    }
    // The new node is retained and stored before the old one leaves, so the old node's exit hooks
    // already see the replacement.
    if (node) {
        node->retain();
    }
    Node* old = m_notificationNode;
    m_notificationNode = node;
    if (old) {
        old->exitStage(true);
        old->release();
    }
    // A node that is already running is not entered a second time.
    if (node && !node->isRunning()) {
        node->onEnter();
        node->onEnterTransitionDidFinish();
    }
}

// --- loop -------------------------------------------------------------------

void Engine::step(float dt)
{
    if (m_ended) {
        return;
    }
    if (m_inStep) {
        logError("Engine::step called from inside a frame; the host alone steps the engine");
        return;
    }
    m_inStep = true;
    // Tested before the animation flag, so an engine whose animation is stopped still ends when
    // asked.
    if (m_endRequested) {
        purge();
        m_endRequested = false;
        m_ended = true;
        m_inStep = false;
        return;
    }
    // While stopped, autoreleased objects are still freed, but game time and the frame count stand
    // still.
    if (!m_animating) {
        ReleasePool::getInstance()->clear();
        m_inStep = false;
        return;
    }
    // A negative frame time counts as zero, so game time does not run backwards.
    m_deltaTime = std::max(0.0f, dt);
    m_gameTime += m_deltaTime;
    ++m_totalFrames;
    // A finished fade is replaced first, so the switch below compares the stack with the inner
    // scene and not with the fade.
    finishTransition(false);
    applyPendingSwitch();
    m_scheduler->update(m_deltaTime);
    draw();
    // Autoreleased objects live until here; whatever must outlast the frame needs a reference by
    // now.
    ReleasePool::getInstance()->clear();
    m_inStep = false;
}

void Engine::draw()
{
    RenderBackend& renderer = *m_renderBackend;
    renderer.beginFrame();
    // There is no running scene before the first switch. The notification node is visited after
    // the scene, from the same identity transform, so the scene's movement and opacity do not
    // affect it.
    if (m_running) {
        m_running->visit(renderer, AffineTransform::IDENTITY, 255, Color3B::WHITE);
    }
    if (m_notificationNode) {
        m_notificationNode->visit(renderer, AffineTransform::IDENTITY, 255, Color3B::WHITE);
    }
    renderer.endFrame();
}

void Engine::stopAnimation()
{
    m_animating = false;
}

void Engine::startAnimation()
{
    m_animating = true;
}

void Engine::end()
{
    m_endRequested = true;
}

void Engine::purge()
{
    // Completing the fade first leaves its inner scene as the running one, so the code below has a
    // plain scene to take down.
    if (dynamic_cast<FadeTransition*>(m_running)) {
        static_cast<FadeTransition*>(m_running)->finishNow();
        finishTransition(true);
    }
    m_switchPending = false;
    m_finishedTransition = nullptr;
    Scene* running = m_running;
    // Cleared before the exit hooks, while the local pointer keeps track of the scene.
    m_running = nullptr;
    if (running) {
        running->exitStage(true);
        // The stack, when it holds the scene, keeps it until the walk below.
        running->release();
    }
    releaseUnwound();
    // Covered scenes are already off stage; stop what they still hold.
    std::vector<Scene*> scenes;
    scenes.swap(m_scenes);
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
        // The running scene already went through exitStage(true), so it just loses the stack's
        // reference here.
        if (*it != running) {
            (*it)->cleanup();
        }
        (*it)->release();
    }
    setNotificationNode(nullptr);
    ReleasePool::getInstance()->clear();
    // The services are emptied after the scenes have left, so exit and cleanup hooks could still
    // use them.
    m_scheduler->unscheduleAll();
    m_actionRunner->removeAll();
    m_eventDispatcher->removeAllListeners();
    runResetHooks();
    // Cleared again for objects autoreleased by the removals and hooks since the first clear.
    ReleasePool::getInstance()->clear();
}

void Engine::setRenderBackend(RenderBackend* backend)
{
    // The backend is not owned: it must outlive its use here, and null goes back to the built-in
    // headless one.
    m_renderBackend = backend ? backend : m_headless.get();
}

// --- tests ------------------------------------------------------------------

void Engine::runResetHooks()
{
    ResetHooks::runAll();
}

void Engine::resetForTests()
{
    Engine* engine = getInstance();
    // If a frame was abandoned midway the flag would still be set, and step() would refuse to run.
    engine->m_inStep = false;
    engine->purge();
    engine->m_eventDispatcher->resetForTests();
    engine->setView(nullptr);
    View::resetContextAttributesForTests();
    engine->m_renderBackend = engine->m_headless.get();
    engine->m_headless->reset();
    engine->m_headless->setRecording(false);
    engine->m_animationInterval = 1.0f / 30.0f;
    engine->m_deltaTime = 0.0f;
    engine->m_gameTime = 0.0;
    engine->m_totalFrames = 0;
    engine->m_animating = true;
    engine->m_endRequested = false;
    // Undoes an earlier end(); with this flag set, step() returns at once.
    engine->m_ended = false;
    ReleasePool::getInstance()->clear();
}

void Engine::addResetHook(std::function<void()> hook)
{
    ResetHooks::add(std::move(hook));
}

void Engine::addResetHook(const std::string& name, std::function<void()> hook)
{
    ResetHooks::add(name, std::move(hook));
}

} // namespace pf
