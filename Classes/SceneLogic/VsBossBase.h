// The boss bonus run: a short screen pushed over a run. For twenty seconds the
// hero runs on a flat ground in the sky with a boss of the other side, throws
// peaches and knives at it from two buttons, and every hit pays coins at once
// that fly into this screen's own coin counter. It ends when its time is out,
// when a unit reports the end of the scene, or (wolf side) when the boss
// escapes, then fades out and pops itself. It owns its Box2D world and its
// small HUD; the run's HUD is not used. One side layer per side. Game thread
// only.
//
// The contact rules run inside the world's step: the units they call change
// bodies only through the physics scene's queue, which lands after the step.
#pragma once

#include "SceneLayerBase.h"

#include "platform/base/Types.h"

#include <box2d/b2_world_callbacks.h>

#include <vector>

class b2World;
class BgdLayerScale;
class BossBombBase;
class EnemyBase;
class GroundBox;
class IconButton;
class PhysicsScene;
class PlayerBase;
class ProgressBar;
class PropItemWrapper;
class SceneObjectBase;
class UICoinEffect;
namespace pf {
class Ref;
class Sprite;
}

class VsBossBase : public SceneLayerBase, public b2ContactListener
{
public:
    static constexpr float kRunSeconds = 20.0f;
    static constexpr float kCatchDistance = 200.0f;
    static constexpr unsigned kGuideBit = 0x100;
    static constexpr int kUnitZOrder = 800;

    // The side's constants; the side layer's constructor fills them.
    struct tagSIDE
    {
        bool wolf = false;
        float playerScreenShare = 0.8f;  // of W
        pf::Vec2 throwOffset;
        float throwDelay = 0.111f;
    };

    // Releases the buttons, removes the children with cleanup, then deletes the
    // physics scene (whose end has every remaining owner drop its body).
    ~VsBossBase() override;

    bool init() override;
    // The base part of the frame; nothing before the start or while the guide
    // is up.
    void update(float dt) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    // Pops the scene.
    void onFadeOutEnd() override;

    // Called by the world inside its step.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    // GET_COIN_ANIMATION: the counter shows the value (the coins were paid).
    virtual void onCoinAnimationHandler(pf::EventCustom* event);
    // ADD_COIN_EFFECT from the boss: user data the item kind; none: ignored.
    virtual void onAddCoinEffectHandler(pf::EventCustom* event);
    // BOSS_STONE_EFFECT (sent by nothing): user data an int; none: ignored.
    virtual void onBossStoneEffectHandler(pf::EventCustom* event);
    // BOSS_SCENE_END: the time left becomes 0.
    virtual void onBossSceneEndHandler(pf::EventCustom* event);
    virtual void initUiLayer();
    virtual void delayStart(float dt);
    virtual void updateSkills(float dt);
    // 7 gourd, 9 peach, 11 knife: the throw buff now, the item after the side's delay.
    virtual void useSkill(int kind);
    virtual void clearSkills();
    virtual void updateCoinEffects(float dt);
    // Pays 100, 2 or 1 coins (kinds 7, 9, other) at once and launches the
    // flying coins from `position` (world layer space).
    virtual void addCoinEffect(int kind, const pf::Vec2& position);
    virtual void clearCoinEffects();
    virtual void delayCreateEffectItem(void* data, int kind);
    virtual void delaySecondStone(void* data, int kind);
    virtual void delayShowGuide(float dt);

    void pauseCallback(pf::Ref* sender);
    void onClickBtn1Handler(pf::Ref* sender);
    void onClickBtn2Handler(pf::Ref* sender);

    PhysicsScene* getPhysicsScene() const { return m_pPhysics; }
    b2World* getWorld() const { return m_pWorld; }
    PlayerBase* getPlayer() const { return m_pPlayer; }
    EnemyBase* getBoss() const { return m_pBoss; }
    GroundBox* getGroundBox() const { return m_pGroundBox; }
    pf::Sprite* getWorldLayer() const { return m_pWorldLayer; }
    pf::Sprite* getUILayer() const { return m_pUILayer; }
    pf::Sprite* getGuideLayer() const { return m_pGuideLayer; }
    ProgressBar* getHPBar() const { return m_pHPBar; }
    PropItemWrapper* getCoinCounter() const { return m_pCoinCounter; }
    PropItemWrapper* getReviveCounter() const { return m_pReviveCounter; }
    PropItemWrapper* getTimerCounter() const { return m_pTimerCounter; }
    IconButton* getButton1() const { return m_pBtn1; }
    IconButton* getButton2() const { return m_pBtn2; }
    const std::vector<BossBombBase*>& getThrownItems() const { return m_vecThrown; }
    const std::vector<UICoinEffect*>& getCoinEffects() const { return m_vecCoinEffects; }
    float getTimeLeft() const { return m_fTimeLeft; }
    int getLastShownSeconds() const { return m_nLastSeconds; }
    int getEndFlag() const { return m_nEndFlag; }
    bool isStarted() const { return m_bStarted; }
    bool isGuideShown() const { return m_bGuideShown; }

protected:
    explicit VsBossBase(const tagSIDE& side);

    // The side layer's frame after the base part: HP bar, the escape (wolf
    // side), the catch and the hold of the hero at its screen x.
    void runSideRules(float bossHP);
    // Retains the unit, gives it a body in this world, places it and adds it at z 800.
    void placeUnit(SceneObjectBase* unit, float x);
    void showGuide();
    // The click sound, and the end of the guide when it is up.
    void pressThrowButton();
    void enableButtons(bool enabled);

    tagSIDE m_side;
    PhysicsScene* m_pPhysics = nullptr;  // owned
    b2World* m_pWorld = nullptr;
    BgdLayerScale* m_pCloudLayer = nullptr;
    pf::Sprite* m_pWorldLayer = nullptr;
    pf::Sprite* m_pEffectLayer = nullptr;
    pf::Sprite* m_pRainbow = nullptr;
    GroundBox* m_pGroundBox = nullptr;   // retained
    PlayerBase* m_pPlayer = nullptr;     // retained
    EnemyBase* m_pBoss = nullptr;        // retained
    pf::Sprite* m_pUILayer = nullptr;
    pf::Sprite* m_pGuideLayer = nullptr;
    ProgressBar* m_pHPBar = nullptr;
    PropItemWrapper* m_pCoinCounter = nullptr;
    PropItemWrapper* m_pReviveCounter = nullptr;
    PropItemWrapper* m_pTimerCounter = nullptr;
    std::vector<BossBombBase*> m_vecThrown;        // retained, oldest first
    std::vector<UICoinEffect*> m_vecCoinEffects;   // retained
    IconButton* m_pBtn1 = nullptr;       // retained
    IconButton* m_pBtn2 = nullptr;       // retained
    pf::Node* m_pLeftHint = nullptr;
    pf::Node* m_pRightHint = nullptr;
    float m_fTimeLeft = kRunSeconds;
    float m_fEndRamp = 1.0f;
    int m_nLastSeconds = int(kRunSeconds);
    int m_nCoinsAtStart = 0;
    int m_nEndFlag = -1;
    bool m_bStarted = false;
    bool m_bGuideShown = false;
    bool m_bGuidePending = false;
};
