// The rainbow bonus run: a short screen pushed over a run. For ten seconds the
// hero runs along a rainbow over a flat light ground (XWorld, no Box2D world)
// while coin patterns and gold come in from the right; once the last pattern
// has gone it fades out and pops itself, and the run below goes on where it
// stood. The run's HUD is borrowed while it shows. One side layer per side
// makes the hero and the runner. Game thread only.
#pragma once

#include "SceneLayerBase.h"

#include <box2d/b2_world_callbacks.h>

#include <vector>

class BgdLayerScale;
class CoinArray;
class EnemyBase;
class Gold;
class PlayerBase;
class XBody;
namespace pf {
class DrawNode;
class Sprite;
}

class RainbowBase : public SceneLayerBase, public b2ContactListener
{
public:
    static constexpr int kLayerTag = 305419896;
    static constexpr float kRunSeconds = 10.0f;
    static constexpr int kCoinBudget = 128;
    static constexpr float kPatternY = 264.0f;
    static constexpr float kPatternGap = 768.0f;
    static constexpr int kHudZOrder = 990;
    static constexpr int kUnitZOrder = 800;

    ~RainbowBase() override;

    // Sky, clouds, effect and world layers, rainbow, light ground, listeners.
    bool init() override;
    // The base part of the frame: distance, scroll, the ten seconds and the
    // end ramp. Nothing before the start.
    void update(float dt) override;
    // Starts the track and the fade-in (unless a bonus run is on already),
    // sets the bonus mode, borrows the HUD and starts.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    // Also gives the HUD back without cleanup.
    void onExit() override;
    void pauseGame() override;
    void resumeGame() override;
    void fadeInBgdMusic(float dt) override;
    void fadeOutBgdMusic(float dt) override;
    // A replay or next from a panel shown here restarts the run this one
    // covers, whose own handler hears nothing while covered.
    void onRestartGameHandler(pf::EventCustom* event) override;

    // Contact listener: never registered with a world here.
    void BeginContact(b2Contact*) override {}
    void EndContact(b2Contact*) override {}
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact*, const b2ContactImpulse*) override {}

    // One pattern at world x (its left edge) among those with fewer coins than
    // the budget left, then 1 to 4 gold pieces in the gap after it.
    virtual void GenerateCoinArray(float x);
    virtual void removeInvisibleCoinArray();
    virtual void removeInvisibleNpc();
    virtual void delayStart(float dt);

    PlayerBase* getPlayer() const { return m_pPlayer; }
    EnemyBase* getRunner() const { return m_pRunner; }
    pf::Sprite* getWorldLayer() const { return m_pWorldLayer; }
    pf::Sprite* getEffectLayer() const { return m_pEffectLayer; }
    pf::Sprite* getRainbow() const { return m_pRainbow; }
    pf::Node* getGroundNode() const { return m_pGroundNode; }
    XBody* getGroundBody() const { return m_pGroundBody; }
    BgdLayerScale* getCloudLayer() const { return m_pCloudLayer; }
    const std::vector<CoinArray*>& getCoinArrays() const { return m_vecCoinArrays; }
    const std::vector<Gold*>& getGold() const { return m_vecGold; }
    float getNextArrayX() const { return m_fNextArrayX; }
    float getTimeLeft() const { return m_fTimeLeft; }
    float getEndRamp() const { return m_fEndRamp; }
    int getEndFlag() const { return m_nEndFlag; }
    int getCoinsPlaced() const { return m_nCoinsPlaced; }
    bool isStarted() const { return m_bStarted; }

protected:
    RainbowBase() = default;

    // The side layer's frame, in order: the light world and the held runner
    // x (at `runnerScreenX`), the units, patterns and gold, removals, then
    // placing or the end.
    void runFrame(float dt, float runnerScreenX);
    // Retains the unit, gives it a light body and adds it at z 800.
    void placePlayer(PlayerBase* player, float x);
    void placeRunner(EnemyBase* runner, float x);
    // Pops the scene after the screen base's fade end.
    void popAfterFadeOut();

    BgdLayerScale* m_pCloudLayer = nullptr;
    pf::Sprite* m_pWorldLayer = nullptr;
    pf::Sprite* m_pEffectLayer = nullptr;
    pf::Sprite* m_pRainbow = nullptr;
    pf::Node* m_pGroundNode = nullptr;
    PlayerBase* m_pPlayer = nullptr;   // retained
    EnemyBase* m_pRunner = nullptr;    // retained
    std::vector<CoinArray*> m_vecCoinArrays; // retained, oldest first
    std::vector<Gold*> m_vecGold;            // retained, oldest first
    float m_fNextArrayX = 0.0f;
    float m_fTimeLeft = 8192.0f;
    float m_fEndRamp = 1.0f;
    int m_nEndFlag = -1;
    int m_nCoinsPlaced = 0;
    bool m_bStarted = false;
    XBody* m_pGroundBody = nullptr;    // owned
    pf::DrawNode* m_pDebugNode = nullptr;
};
