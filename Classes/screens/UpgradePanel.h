// The role upgrade screen between hero choice and the run: the side's category
// portraits in a carousel, the selected category's level, figures and energy, the
// level-up for coins, and the start that routes by game mode. One-time hints
// point at the carousel arrows and the level-up button.
#pragma once

#include "SceneLayerBase.h"
#include "screens/GuideOverlay.h"

#include <vector>

class IconButton;
class LevelConfigDataCategory;
class ProgressBar;
class PropItemWrapper;
class SceneWrapper;
class VersusPanel;
namespace pf {
class BitmapLabel;
class Button;
class EventCustom;
class ParticleSystem;
class Ref;
class Sprite;
class SystemLabel;
}

class UpgradePanel : public SceneLayerBase
{
public:
    static constexpr int kPortraits = 4;
    static constexpr unsigned kArrowHint = 0x80000;
    static constexpr unsigned kLevelUpHint = 0x40000;

    // The figures a category shows at level `level`.
    struct tagROLE_FIGURES
    {
        int coinRatio = 0;
        int runSpeed = 0;
        int third = 0;       // the last row in force replaces, not sums
        bool canLevelUp = false;
        int nextCost = 0;    // the next row's cost while a level-up is possible
    };
    static tagROLE_FIGURES calcFigures(const LevelConfigDataCategory& record, int level);
    // The coin label's next value: shown + rate x dt truncated towards zero, never
    // past the target.
    static int stepCoinLabel(int shown, int target, float rate, float dt);
    // The portrait index of a saved category: category - 1 within 0..2.
    static int indexOfCategory(int category);

    static SceneWrapper* createScene();
    // Autoreleased; null when init fails.
    static UpgradePanel* create();
    bool init() override;
    // Shows the coin count at once, also when the shop pops back.
    void onEnter() override;
    void update(float dt) override;

    virtual void onChangeCategoryLevelHandler(pf::EventCustom* event);
    virtual void onChangeNumOfCoinsHandler(pf::EventCustom* event);
    virtual void onShowVersusPanelHandler(pf::EventCustom* event);
    virtual void showVersusPanel(bool show);

    void updateSelectedCategory();
    void promptText(pf::SystemLabel*& slot, const char* key, const pf::Color3B& colour, float fontSize);
    void showGuide(pf::Node* target, unsigned hintBit, bool show);
    void showEnergyPrompt();

    void onClickHomeBtnHandler(pf::Ref* sender);
    void onClickPrevBtnHandler(pf::Ref* sender);
    void onClickNextBtnHandler(pf::Ref* sender);
    void onClickIncrLVBtnCallback(pf::Ref* sender);
    void onClickStartBtnCallback(pf::Ref* sender);
    void onClickVersusBtnCallback(pf::Ref* sender);
    void onClickShopBtnCallback(pf::Ref* sender);

    int getSelectedIndex() const { return m_nIndex; }
    IconButton* getStartButton() const { return m_startButton; }
    IconButton* getVersusButton() const { return m_versusButton; }
    VersusPanel* getVersusPanel() const { return m_versusPanel; }
    pf::Button* getPrevArrow() const { return m_prevArrow; }
    pf::Button* getNextArrow() const { return m_nextArrow; }
    pf::Button* getLevelUpButton() const { return m_levelUpButton; }
    pf::Button* getShopButton() const { return m_shopButton; }
    pf::Node* getCostRow() const { return m_costRow; }
    pf::BitmapLabel* getLevelLabel() const { return m_levelLabel; }
    pf::BitmapLabel* getCoinLabel() const { return m_coinLabel; }
    PropItemWrapper* getCounter(int i) const { return i >= 0 && i < 3 ? m_counters[i] : nullptr; }
    pf::Node* getDescription() const { return m_description; }
    pf::Node* getEnergyPrompt() const { return m_energyPrompt; }
    const GuideOverlay& getGuide() const { return m_guide; }
    int getShownCoins() const { return m_nCoinShown; }

protected:
    UpgradePanel();
    ~UpgradePanel() override;

private:
    void buildFigureGroup(pf::Node* content);
    void buildButtons(pf::Node* content, bool wolf);
    void moveCarousel();
    void updateArrows();
    void layoutFigures(const std::vector<PropItemWrapper*>& shown);
    void makeDescription(bool wolf, int category, int third);

    int m_nIndex = 0;
    int m_nCoinTarget = 0;
    int m_nCoinShown = 0;
    float m_fCoinRate = 0.0f;
    float m_fClock = 0.0f;
    int m_nLastSecond = 0;
    bool m_bFigureEffect = false;
    pf::SystemLabel* m_promptLabel = nullptr;
    pf::Node* m_energyPrompt = nullptr;
    pf::Node* m_description = nullptr;
    VersusPanel* m_versusPanel = nullptr;
    GuideOverlay m_guide;
    pf::ParticleSystem* m_bgdStars = nullptr;
    pf::ParticleSystem* m_levelUpStars = nullptr;
    std::vector<pf::Vec2> m_circlePath;

    pf::Button* m_slideBlocker = nullptr;
    pf::BitmapLabel* m_levelLabel = nullptr;
    ProgressBar* m_levelBar = nullptr;
    ProgressBar* m_energyBar = nullptr;
    pf::Node* m_costRow = nullptr;
    pf::BitmapLabel* m_costLabel = nullptr;
    pf::Button* m_levelUpButton = nullptr;
    PropItemWrapper* m_counters[3] = {nullptr, nullptr, nullptr};
    pf::Sprite* m_strip = nullptr;
    pf::Button* m_prevArrow = nullptr;
    pf::Button* m_nextArrow = nullptr;
    pf::Button* m_shopButton = nullptr;
    pf::Node* m_coinCounter = nullptr;
    pf::Sprite* m_coinIcon = nullptr;
    pf::BitmapLabel* m_coinLabel = nullptr;
    pf::Button* m_backButton = nullptr;
    IconButton* m_startButton = nullptr;
    IconButton* m_versusButton = nullptr;
    pf::Sprite* m_versusPrompt = nullptr;
    pf::Sprite* m_versusLock = nullptr;
};
