// Base of the six run layers: a screen layer that is also the Box2D contact
// listener of its run's world. Prepares a run in init (skeleton pools, run
// reset, energy cost, replay counters, listeners), takes the HUD in on entering
// and lets go of it (without cleanup) on leaving, computes the scroll speed,
// fades into a bonus run and saves the player data when destroyed. The contact
// callbacks run inside the physics step and only record, send events or start
// a fade; body changes go through the world's deferral. Game thread only.
#pragma once

#include "SceneLayerBase.h"

#include <box2d/b2_world_callbacks.h>

#include <functional>

class CoreScene;
class SceneObjectBase;
class SceneWrapper;
class UnitBase;
struct b2Manifold;
namespace pf {
class Scene;
class SkeletonNode;
}

class BrakmoorSceneLayer : public SceneLayerBase, public b2ContactListener
{
public:
    // Makes the bonus run of a kind (1 boss, other rainbow) for a side; until one
    // is set the layer pushes a stand-in scene that pops on its first frame.
    using BonusRunMaker = std::function<pf::Scene*(int kind, bool wolfSide)>;
    static BonusRunMaker& bonusRunMaker() { return s_bonusRunMaker; }
    static constexpr int kHudZOrder = 988;
    static constexpr float kBonusFade = 0.5f;
    static constexpr float kStartDelay = 0.1f;

    static void configSpineMix(pf::SkeletonNode*, void*) {}

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    // Lets go of the HUD without cleanup before the engine may clean this tree.
    void onExit() override;

    // Contact rules: see the source. Called by Box2D inside the step.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    virtual void onQuickBuyHideHandler(pf::EventCustom* event);
    virtual void updateScrollingSpeed(float dt);
    // Base versions: hide the letterbox and hold the run after 0.1 s.
    using SceneLayerBase::prepareScene;
    virtual void prepareScene();
    virtual void delayStartGame(float dt);
    // Keeps the kind and fades out over 0.5 s; the mode layer pushes the run.
    void changeScene(int kind) override;
    void fadeInBgdMusic(float dt) override;
    void fadeOutBgdMusic(float dt) override;
    int getBgdMusicKind() const override { return 1; }

    CoreScene* getSceneNode() const { return m_sceneNode; }

    // A replay or next asked for inside a bonus run: the run layer nearest the
    // top of the stack restarts as it would on its own (which replaces the
    // whole stack). False when no scene holds a run layer.
    static bool restartCoveredRun(pf::EventCustom* event);
    bool isItemGuidePending() const { return m_bItemGuidePending; }

protected:
    BrakmoorSceneLayer() = default;
    ~BrakmoorSceneLayer() override;

    // The base of every mode layer's frame up to the distance; false when the
    // frame ends there (waiting for the first landing, or pause flag 1).
    bool runFrameStart(float dt, bool versus, bool stage);
    // The scene, added to the content node and made this layer's contact source.
    void attachScene(CoreScene* scene, bool rabbitSide);
    // Makes this layer the contact listener of the scene's world.
    void listenToContacts();
    // Pushes the bonus run of the stored kind (after the base's fade end).
    void pushBonusRun(bool wolfSide);
    // A self-owned stand-in scene that pops on its first frame, used (with an
    // error logged) when no bonus run can be made.
    static pf::Scene* createBonusStub();

    // A new scene wrapper holding the layer make returns; null when either
    // cannot be made.
    static SceneWrapper* wrapNewLayer(BrakmoorSceneLayer* (*make)());
    // The new layer, initialised and autoreleased; null (and freed) when it
    // was not made or fails to init.
    template <class Layer>
    static Layer* initNewLayer(Layer* layer)
    {
        if (layer != nullptr && layer->init()) {
            layer->autorelease();
            return layer;
        }
        delete static_cast<BrakmoorSceneLayer*>(layer);
        return nullptr;
    }
    // Replaces the whole scene stack with scene when there is one: a restart
    // asked for from a bonus run leaves nothing of the covered run.
    static void replaceWith(SceneWrapper* scene);
    // Calls delayStartGame once after kStartDelay.
    void scheduleDelayedStart();
    // The layer and its scene brought up to date by one frame.
    void stepSceneOnce(float dt);
    // Lets the run go: resumes, clears pause bits 3 and sends RESUME_GAME.
    void releaseRun();
    // Holds the run: pauses, sets pause bits 3 and sends PAUSE_GAME.
    void holdRun();

    CoreScene* m_sceneNode = nullptr;
    bool m_bItemGuidePending = false;

private:
    void contactEnemy(b2Contact* contact, SceneObjectBase* enemy, SceneObjectBase* other,
                      const b2Manifold* oldManifold);
    void contactPlayer(b2Contact* contact, SceneObjectBase* player, SceneObjectBase* other,
                       const b2Manifold* oldManifold);
    void contactFollower(b2Contact* contact, SceneObjectBase* follower, SceneObjectBase* other,
                         const b2Manifold* oldManifold);
    void contactNpc(b2Contact* contact, SceneObjectBase* npc, SceneObjectBase* other, const b2Manifold* oldManifold);
    void onceOnlyRules(b2Contact* contact);
    void pickBonus(SceneObjectBase* player, SceneObjectBase* npc, int type);
    void hitOnce(SceneObjectBase* npc, int type);

    static BonusRunMaker s_bonusRunMaker;
};
