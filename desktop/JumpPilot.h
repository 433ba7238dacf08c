// A pilot for unattended play (the host's --autoplay and the whole-run tests).
// Once per frame it looks at the running screen and acts as a careful player
// does, only through the screens' own buttons, tapped at their positions
// through the event dispatcher:
// - in a run it holds the HUD's jump button where the hero's jump plan (or,
//   without one, the course ahead) asks for a take-off, jumps again over a gap,
//   answers each tutorial hint with the button the hint points at, uses the
//   items the HUD offers, takes a revive while one is offered and in stock;
// - on the run's panels it goes forward: the condition panel's start, the
//   result panel's next (stage 45 is the last), the failure panel's replay, the
//   ranking panel's replay; after a cleared stage, when the coins pay for a
//   role's next level or a higher role category is open, the result panel's
//   home instead: on the upgrade screen it takes the highest open category and
//   raises its level while the coins last, then starts and picks the highest
//   open stage on the stage selection (closing the daily shop);
// - in the boss run it answers the guide and throws with both buttons; the
//   rainbow run it plays with the borrowed HUD's jump button;
// - on home it takes the day's reward, confirms the newcomer notice and picks
//   the stage mode; on the hero choice it presses start.
// Reads game state only. The same seed and the same game give the same taps.
#pragma once

#include "platform/base/Types.h"

#include <cstdint>

class BrakmoorSceneLayer;
class CoreScene;
class EntryScene;
class MainPanel;
class PlayerBase;
class UpgradePanel;
class VsBossBase;
namespace pf {
class Node;
class Scene;
}

class JumpPilot
{
public:
    // The buttons a tutorial hint may point at.
    enum HINT_KIND
    {
        HINT_JUMP = 0,
        HINT_SECOND_JUMP,
        HINT_KNIFE,
        HINT_PEACH,
        HINT_GOURD,
        HINT_KINDS
    };

    explicit JumpPilot(uint32_t seed = 1);
    // Lifts a held jump touch.
    ~JumpPilot();
    JumpPilot(const JumpPilot&) = default;
    JumpPilot& operator=(const JumpPilot&) = default;

    // Call after each engine step.
    void step();
    // Off: the pilot still answers hints and panels but neither jumps by
    // itself nor uses items, so that an endless run comes to its end.
    void setSteering(bool on) { m_bSteering = on; }

    int getJumps() const { return m_nJumps; }
    // Tutorial hints answered, all kinds or one kind.
    int getHintsAnswered() const;
    int getHintsAnswered(HINT_KIND kind) const { return m_nHints[kind]; }
    int getStarts() const { return m_nStarts; }
    int getRevives() const { return m_nRevives; }
    // Items taken from the stock by the HUD's item buttons, per skill button
    // order (knife, peach, gourd) or all.
    int getItemsUsed() const { return m_nItems[0] + m_nItems[1] + m_nItems[2]; }
    int getItemsUsed(int button) const { return m_nItems[button]; }
    int getBossGuides() const { return m_nBossGuides; }
    int getThrows() const { return m_nThrows; }
    int getNexts() const { return m_nNexts; }
    int getReplays() const { return m_nReplays; }
    int getMenuTaps() const { return m_nMenuTaps; }
    // Ways from the result panel to the upgrade screen, and role levels raised there.
    int getUpgradeVisits() const { return m_nUpgradeVisits; }
    int getLevelUps() const { return m_nLevelUps; }
    // Bonus runs the pilot found itself in.
    int getRainbowRuns() const { return m_nRainbowRuns; }
    int getBossRuns() const { return m_nBossRuns; }

private:
    void playRun(BrakmoorSceneLayer* layer, MainPanel* hud);
    void playRainbow(MainPanel* hud, PlayerBase* hero);
    void playBossRun(VsBossBase* boss);
    void playMenus(pf::Scene* scene);
    void playUpgrade(UpgradePanel* upgrade);
    void pickStage(EntryScene* stages);
    bool answerHint(MainPanel* hud, PlayerBase* hero);
    bool leavePanels(BrakmoorSceneLayer* layer);
    void useItems(MainPanel* hud, const PlayerBase* hero, const CoreScene* core);
    void steer(PlayerBase* hero, const CoreScene* core);
    void press(MainPanel* hud);
    void release();
    // A tap with a pause of `wait` frames before the next such tap.
    bool tapPaced(const pf::Node* button, int wait);
    uint32_t nextRandom();

    uint32_t m_nRandom;
    int m_nHoldFrames = 0;
    int m_nTapWait = 0;
    int m_nItemWait = 0;
    int m_nPendingItem = -1;
    int m_nPendingStock = 0;
    pf::Vec2 m_heldAt;
    float m_fTakeOffY = 0.0f;
    int m_nJumps = 0;
    int m_nHints[HINT_KINDS] = {};
    int m_nStarts = 0;
    int m_nRevives = 0;
    int m_nItems[3] = {};
    int m_nBossGuides = 0;
    int m_nThrows = 0;
    int m_nNexts = 0;
    int m_nReplays = 0;
    int m_nMenuTaps = 0;
    int m_nUpgradeVisits = 0;
    int m_nLevelUps = 0;
    int m_nRainbowRuns = 0;
    int m_nBossRuns = 0;
    // The run layer last played, compared only, never read.
    const BrakmoorSceneLayer* m_lastLayer = nullptr;
    // What the last step saw: 0 other, 1 rainbow run, 2 boss run.
    int m_nLastBonus = 0;
    bool m_bDown = false;
    bool m_bSteering = true;
    bool m_bKey = false;  // the held jump is the jump key
    bool m_bSecondUsed = false;
};
