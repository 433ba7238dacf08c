// The end of a stage run that met a star tier: the tier's stars, its unlocks
// with their effects, and, when the stars improve on the stage's best, its
// rewards as sliding rows with their grants, the stored stars, the unlocked
// stage and a save; then replay, next, home and stage buttons. It never removes
// itself.
#pragma once

#include "SpriteBase.h"

#include <map>
#include <string>

class ConditionItem;
class PropItemWrapper;
class SparkleStar;
class StageLevelButton;
namespace pf {
class Button;
class Node;
class ParticleSystem;
class Ref;
}

class ResultPanel : public SpriteBase
{
public:
    static constexpr int kMaxStageLevel = 45;
    static constexpr float kInitialButtonCountdown = 5.0f;
    static constexpr float kUnlockInterval = 2.0f;

    // Autoreleased; null when init fails.
    static ResultPanel* create();
    bool init() override;

    // Once, right after create: the tier the run met and the run figures (both
    // or nothing is applied). Neither is kept.
    void setDataItem(ConditionItem* tier, ConditionItem* figures);
    void update(float dt) override;

    void onClickRestartBtnCallback(pf::Ref* sender);
    void onClickNextBtnCallback(pf::Ref* sender);
    void onClickHomeBtnHandler(pf::Ref* sender);
    // Bound by nothing.
    void onClickCloseBtnCallback(pf::Ref* sender);

    // The coins a "coinsrate" value grants after a run that collected `coins`:
    // the number from the value's second character times the coins, truncated;
    // a one-character value is read as a plain integer. A rate that is not a
    // finite number of at least 0 counts as 0; the result is kept within int.
    static int coinsRateAmount(const std::string& value, int coins);
    // The integer of a reward value (0 when it is none), kept within int.
    static int rewardInt(const std::string& value);

    pf::Node* getSummaryPage() const { return m_summaryPage; }
    pf::Node* getHeroPage() const { return m_heroPage; }
    pf::Node* getButtonLayer() const { return m_buttonLayer; }
    pf::Node* getRowsNode() const { return m_rowsNode; }
    pf::Node* getPrompt() const { return m_prompt; }
    pf::Node* getPortrait() const { return m_portrait; }
    SparkleStar* getStar(int index) const { return index >= 0 && index < 3 ? m_stars[index] : nullptr; }
    const std::map<std::string, std::string>& getPendingUnlocks() const { return m_pendingUnlocks; }
    float getButtonCountdown() const { return m_fButtonCountdown; }
    bool getRowsShown() const { return m_bRowsShown; }
    StageLevelButton* getStageButton() const { return m_stageBtn; }

protected:
    ResultPanel() = default;
    ~ResultPanel() override;

private:
    void initPage2();
    void initEmitter();
    void doAction11();
    void doAction12();
    void doStarAction(SparkleStar* first, SparkleStar* second, SparkleStar* third, float delay);
    void playStarSoundEffect();
    void doSoundAction1();
    void doSoundAction2();
    float applyUnlocks(const ConditionItem& tier, bool wolf);
    void grantRewards(const ConditionItem& tier, bool wolf, float delay, float& rowTime);
    void restartStage();

    pf::Node* m_summaryPage = nullptr;
    pf::Node* m_heroPage = nullptr;
    pf::Node* m_buttonLayer = nullptr;  // held
    pf::Node* m_prompt = nullptr;
    pf::Node* m_rowsNode = nullptr;
    pf::Node* m_portrait = nullptr;
    pf::Sprite* m_title = nullptr;
    pf::Sprite* m_snail = nullptr;
    pf::Button* m_nextBtn = nullptr;
    StageLevelButton* m_stageBtn = nullptr;
    SparkleStar* m_stars[3] = {nullptr, nullptr, nullptr};
    pf::ParticleSystem* m_starFlower = nullptr;  // held
    pf::ParticleSystem* m_heroGlow = nullptr;    // held
    float m_fUnlockTimer = 0.0f;
    float m_fButtonCountdown = kInitialButtonCountdown;
    bool m_bRowsShown = false;
    std::map<std::string, std::string> m_pendingUnlocks;
};
