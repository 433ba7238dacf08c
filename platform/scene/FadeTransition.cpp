/*
 * Switches scenes behind a colour layer whose opacity rises and then falls. The work is a small
 * state machine: start() stores the outgoing scene and rewinds to Idle, onEnter() moves to
 * FadingOut and schedules tick(), and tick() or finishNow() pushes it through reachMidpoint() and
 * reachEnd(). Both scenes stay outside the child list, so their lifecycle hooks are called by hand
 * here, and visit() draws the one the phase selects beneath the layer. The outgoing scene is held
 * by a reference until the midpoint, the incoming one until destruction.
 */
#include "platform/scene/FadeTransition.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Numeric.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Engine.h"

namespace pf {

namespace {
const char* const kTickKey = "pf_fade_transition";
} // namespace

FadeTransition* FadeTransition::create(float duration, Scene* scene, const Color3B& colour)
{
    FadeTransition* fade = new (std::nothrow) FadeTransition();
    if (fade && fade->initWithDuration(duration, scene, colour)) {
        fade->autorelease();
        return fade;
    }
    delete fade;
    return nullptr;
}

bool FadeTransition::initWithDuration(float duration, Scene* scene, const Color3B& colour)
{
    if (!scene) {
        logError("FadeTransition::create: null scene");
        return false;
    }
    if (!Scene::init()) {
        return false;
    }
    m_duration = std::max(0.0f, duration);
    m_inScene = scene;
    // Retained before the layer is created: if that fails, create() deletes the object and the
    // destructor gives this reference back.
    m_inScene->retain();
    m_layer = ColorLayer::create(Color4B(colour, 0));
    if (!m_layer) {
        return false;
    }
    addChild(m_layer);
    return true;
}

FadeTransition::~FadeTransition()
{
    releaseOutScene();
    if (m_inScene) {
        m_inScene->release();
    }
}

void FadeTransition::start(Scene* outScene, bool outSceneRemoved)
{
    releaseOutScene();
    m_outScene = outScene;
    if (m_outScene) {
        m_outScene->retain();
    }
    m_outSceneRemoved = outSceneRemoved;
    m_elapsed = 0.0;
    m_phase = Phase::Idle;
}

void FadeTransition::onEnter()
{
    Scene::onEnter();
    // A repeated onEnter must not restart the fade or send the outgoing scene its exit-start hook
    // twice.
    if (m_phase != Phase::Idle) {
        return;
    }
    m_phase = Phase::FadingOut;
    if (m_outScene) {
        m_outScene->onExitTransitionDidStart();
    }
    schedule([this](float dt) { tick(dt); }, kTickKey);
}

void FadeTransition::tick(float dt)
{
    m_elapsed += dt;
    const double half = m_duration * 0.5;
    // The epsilon absorbs rounding in the summed frame times. The two checks are separate ifs, so
    // one long step can cross both: with a duration of 1 s, a first dt of 1.2 reaches the midpoint
    // and the end in the same tick.
    if (m_phase == Phase::FadingOut && m_elapsed + kTimeEpsilon >= half) {
        reachMidpoint();
    }
    if (m_phase == Phase::FadingIn && m_elapsed + kTimeEpsilon >= m_duration) {
        reachEnd();
    }
    double alpha = 0.0;
    if (m_phase == Phase::FadingOut) {
        // With a duration of 1 s, 0.25 s elapsed gives alpha 0.5 on the way out and 0.75 s gives
        // 0.5 on the way in; the test on half avoids dividing by zero.
        alpha = half > 0.0 ? m_elapsed / half : 1.0;
    } else if (m_phase == Phase::FadingIn) {
        alpha = half > 0.0 ? 1.0 - (m_elapsed - half) / half : 0.0;
    }
    alpha = std::min(1.0, std::max(0.0, alpha));
    m_layer->setOpacity(static_cast<uint8_t>(alpha * 255.0 + 0.5));
}

void FadeTransition::reachMidpoint()
{
    m_phase = Phase::FadingIn;
    if (Scene* out = m_outScene) {
        // The local reference carries the scene through its exit hooks after m_outScene has been
        // cleared. It leaves the stage before the incoming scene enters.
        out->retain();
        releaseOutScene();
        out->exitStage(m_outSceneRemoved);
        out->release();
    }
    m_inScene->onEnter();
}

void FadeTransition::reachEnd()
{
    m_phase = Phase::Finished;
    m_layer->setOpacity(0);
    unschedule(kTickKey);
    m_inScene->onEnterTransitionDidFinish();
    Engine::getInstance()->transitionDidFinish(this);
}

// Falls through the phases still ahead: from Idle all three blocks run, from FadingIn just the
// last, and once Finished none does, so a second call changes nothing.
void FadeTransition::finishNow()
{
    if (m_phase == Phase::Idle) {
        // Never entered: the outgoing scene was never told anything.
        m_phase = Phase::FadingOut;
        if (m_outScene) {
            m_outScene->onExitTransitionDidStart();
        }
    }
    if (m_phase == Phase::FadingOut) {
        reachMidpoint();
    }
    if (m_phase == Phase::FadingIn) {
        reachEnd();
    }
}

void FadeTransition::releaseOutScene()
{
    if (m_outScene) {
        Scene* out = m_outScene;
        // Cleared before the release, so code run by the scene's destruction cannot reach it
        // through this member.
        m_outScene = nullptr;
        out->release();
    }
}

void FadeTransition::visit(RenderBackend& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
                           const Color3B& parentColor)
{
    if (!isVisible()) {
        return;
    }
    // The scene is null if start() was given none; then the layer alone is drawn until the
    // midpoint.
    Scene* shown = m_phase == Phase::FadingOut || m_phase == Phase::Idle ? m_outScene : m_inScene;
    if (shown) {
        shown->visit(renderer, parentToWorld, parentOpacity, parentColor);
    }
    Scene::visit(renderer, parentToWorld, parentOpacity, parentColor);
}

} // namespace pf
