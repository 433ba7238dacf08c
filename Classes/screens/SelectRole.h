// The hero choice (scene code 3): the two heroes, the chosen one bright and
// bobbing; shop buttons on the chosen side, the day reward, home, start and, in
// the endless and versus modes, the rank button with its one-time guide hand.
#pragma once

#include "SceneLayerBase.h"
#include "screens/GuideOverlay.h"

class IconButton;
class SceneWrapper;
namespace pf {
class Button;
class EventCustom;
class Node;
class Ref;
class Sprite;
}

class SelectRole : public SceneLayerBase
{
public:
    static constexpr int kRankButtonTag = 4353;
    static constexpr unsigned kDistRankHint = 0x100000;
    static constexpr unsigned kBattleRankHint = 0x200000;
    static constexpr int kNoRank = 100000000;

    static SceneWrapper* createScene();
    // Autoreleased; null when init fails.
    static SelectRole* create();
    // Registers createScene as scene code 3.
    static void registerSceneCode();
    bool init() override;

    virtual void onGetMyOrderHandler(pf::EventCustom* event);
    virtual void onClickDaygetBtnCallback(pf::Ref* sender);
    virtual void onClickHomeBtn1Callback(pf::Ref* sender);
    virtual void onClickRoleBtn1Callback(pf::Ref* sender);
    virtual void onClickRoleBtn2Callback(pf::Ref* sender);
    virtual void onClickShopBtn1Callback(pf::Ref* sender);
    virtual void onClickShopBtn2Callback(pf::Ref* sender);
    virtual void onClickRecordBtnCallback(pf::Ref* sender);
    virtual void onClickStartBtnCallback(pf::Ref* sender);

    // Shows `wolf` as chosen and stores it; a change to the side already chosen
    // does nothing unless `initial`.
    void setRoleMode(bool wolf, bool initial);
    static void applyYoyo(pf::Node* node, float dy, float seconds);
    static void scaleAnimateCtrl(pf::Node* node);
    pf::Sprite* createImageSprite(const std::string& image);
    // Opens (never with a null target) or closes the guide hand.
    void showGuide(pf::Node* target, unsigned hintBit, bool show);
    // The upgrade screen replaces this one.
    void removeThis();
    // Pushes the ranking screen with a 1 s fade through black.
    static void pushRankingScreen();

    pf::Button* getWolfHero() const { return m_wolfHero; }
    pf::Button* getRabbitHero() const { return m_rabbitHero; }
    pf::Button* getLeftShop() const { return m_leftShop; }
    pf::Button* getRightShop() const { return m_rightShop; }
    pf::Button* getDayButton() const { return m_dayButton; }
    pf::Button* getHomeButton() const { return m_homeButton; }
    IconButton* getStartButton() const { return m_startButton; }
    pf::Node* getRankButton() const;
    pf::Sprite* getHintGroup() const { return m_hintGroup; }
    const GuideOverlay& getGuide() const { return m_guide; }

protected:
    SelectRole();
    ~SelectRole() override = default;

private:
    pf::Button* m_wolfHero = nullptr;
    pf::Button* m_leftShop = nullptr;
    pf::Button* m_rabbitHero = nullptr;
    pf::Button* m_rightShop = nullptr;
    pf::Sprite* m_hintGroup = nullptr;
    GuideOverlay m_guide;
    float m_fShopWidth = 0.0f;
    pf::Button* m_dayButton = nullptr;
    pf::Button* m_homeButton = nullptr;
    IconButton* m_startButton = nullptr;
};
