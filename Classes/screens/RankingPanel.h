// Where the player stands in the server's ranking of the side and mode: the own
// score (the title badge in the battle ranking), the own place with a medal for
// 1 to 3, and the ranking list. At the end of an endless or versus run it also
// grants the run's rewards, offers a replay and reloads once when the ranking
// is recomputed; the ranking screen TopRecord shows it without those.
#pragma once

#include "SpriteBase.h"

#include <cstdint>

namespace pf {
class BitmapLabel;
class Button;
class EventCustom;
class Json;
class Node;
class ParticleSystem;
class Ref;
class Sprite;
class SystemLabel;
}
class RankingTableView;

class RankingPanel : public SpriteBase
{
public:
    static constexpr int kUnranked = 100000000;

    // Shared with the list; they outlive every panel.
    static int s_nLastRankId;
    static int m_nMyScore;
    static int m_nMyOrder;

    // Autoreleased; null when init fails. initWithArgs must follow at once.
    static RankingPanel* create();
    bool init() override;

    // 0: the ranking screen; 1 or 2: the end of an endless or versus run.
    virtual void initWithArgs(int argument);
    virtual void onGetMyOrderHandler(pf::EventCustom* event);
    virtual void onRefreshMyOrderHandler(pf::EventCustom* event);
    virtual void onRankIdChangeHandler(pf::EventCustom* event);
    virtual void onRankLeftTimeHandler(pf::EventCustom* event);
    void update(float dt) override;
    // The own-order reply itself, given its JSON root (may be null).
    void handleMyOrder(const pf::Json* root);

    void onClickHomeBtnHandler(pf::Ref* sender);
    void onClickShopBtnCallback(pf::Ref* sender);
    void onClickCloseBtnHandler(pf::Ref* sender);
    void onClickRestartBtnCallback(pf::Ref* sender);

    // The end-of-run coins of an endless run with this distance figure.
    static int endlessCoins(int distance, bool wolf, int coinFactor);

    RankingTableView* getList() const { return m_list; }
    pf::Sprite* getBoard() const { return m_board; }
    pf::Sprite* getTitleBadge() const { return m_titleBadge; }
    pf::Sprite* getMedal() const { return m_medal; }
    pf::Sprite* getUnrankedMark() const { return m_unrankedMark; }
    pf::Node* getRewardNode() const { return m_rewardNode; }
    pf::BitmapLabel* getScoreLabel() const { return m_scoreLabel; }
    pf::BitmapLabel* getOrderLabel() const { return m_orderLabel; }
    pf::BitmapLabel* getScoreCountdownLabel() const { return m_scoreCountdown; }
    pf::Node* getEnergyOverlay() const { return m_energyOverlay; }
    pf::SystemLabel* getPromptLabel() const { return m_promptLabel; }
    pf::Button* getReplayButton() const { return m_replayBtn; }
    pf::Node* getPortrait() const { return m_portrait; }
    float getCountdown() const { return m_fCountdown; }
    bool getReloadAtZero() const { return m_bReloadAtZero; }

    // Tests only: the three statics back to their start values.
    static void resetForTests();

protected:
    RankingPanel() = default;
    ~RankingPanel() override;

private:
    pf::Sprite* createImageSprite(const char* file);
    void showWaitPrompt(bool waiting);
    void promptText(const char* key, uint8_t r, uint8_t g, uint8_t b, float size);
    void initEmitter();
    void initPortrait();
    void grantEndlessReward(float& delay);
    void grantVersusRewards(float& delay);
    void removeOrderMarks();
    void addMedal();
    void doAction1();
    void doAction2();
    void doAction3();
    void doActionRemovePrompt();
    static void removeNode(pf::Sprite*& node);
    static void removeNode(pf::BitmapLabel*& node);

    RankingTableView* m_list = nullptr;
    pf::ParticleSystem* m_starEmitter = nullptr;  // held
    pf::Sprite* m_board = nullptr;
    pf::Sprite* m_titleBadge = nullptr;
    pf::Sprite* m_medal = nullptr;
    pf::Node* m_rewardNode = nullptr;
    pf::Sprite* m_unrankedMark = nullptr;
    pf::Sprite* m_scoreWaitMark = nullptr;
    pf::Sprite* m_orderWaitMark = nullptr;
    pf::Node* m_energyOverlay = nullptr;
    pf::BitmapLabel* m_scoreLabel = nullptr;
    pf::BitmapLabel* m_orderLabel = nullptr;
    pf::BitmapLabel* m_scoreCountdown = nullptr;
    pf::BitmapLabel* m_orderCountdown = nullptr;
    pf::SystemLabel* m_promptLabel = nullptr;
    pf::Button* m_replayBtn = nullptr;
    pf::Node* m_portrait = nullptr;
    int m_nArgument = 0;
    float m_fCountdown = -1.0f;
    int m_nShownSeconds = -1;
    bool m_bReloadAtZero = false;
};
