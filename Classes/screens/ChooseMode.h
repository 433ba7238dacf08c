// The home screen (scene code 4): the two heroes, the logo, the player's name,
// the stage, infinity and versus buttons, settings and quit. The first home of
// a process opens the login reward while today's is open, otherwise the
// newcomer check runs; a mode choice loads and leaves through ScenarioScene.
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
class SkeletonNode;
}

class ChooseMode : public SceneLayerBase
{
public:
    static bool s_bTodayFirstTime;  // no home screen was initialised yet in this process

    static SceneWrapper* createScene();
    // Autoreleased; null when init fails.
    static ChooseMode* create();
    // Registers createScene as scene code 4.
    static void registerSceneCode();
    bool init() override;

    virtual void onClickBtn1Callback(pf::Ref* sender);  // stage
    virtual void onClickBtn2Callback(pf::Ref* sender);  // infinity
    virtual void onClickBtn3Callback(pf::Ref* sender);  // versus
    // Not shown on any screen: clears the counters and the guide flags.
    virtual void debugClearUserData(pf::Ref* sender);
    virtual void onClickSettingBtnHandler(pf::Ref* sender);
    virtual void onClickQuitGameBtnHandler(pf::Ref* sender);

    void preloadNow();
    void onLoadingCompleteHandler(pf::EventCustom* event);
    // Gives the heroes back to their pools and picks the next screen.
    void removeThis();
    // The newcomer check: with a jump count of 4 or less, clears every guide
    // flag, grants a knife and shows the notice.
    void onShowNewerTaskPanelHandler(pf::EventCustom* event);
    void onHideNewerTaskPanelHandler(pf::EventCustom* event);
    void showGuide(pf::Node* target, bool show);
    static void applyYoyo(pf::Node* node, float dy, float seconds);

    IconButton* getStageButton() const { return m_stageButton; }
    IconButton* getInfinityButton() const { return m_infinityButton; }
    IconButton* getVersusButton() const { return m_versusButton; }
    pf::Button* getSettingButton() const { return m_settingButton; }
    pf::Button* getQuitButton() const { return m_quitButton; }
    pf::SkeletonNode* getWolfHero() const { return m_wolfHero; }
    pf::SkeletonNode* getRabbitHero() const { return m_rabbitHero; }
    const GuideOverlay& getGuide() const { return m_guide; }

    // Tests only: the next home is the first of the process again.
    static void resetForTests() { s_bTodayFirstTime = true; }

protected:
    ChooseMode();
    ~ChooseMode() override;

private:
    IconButton* makeModeButton(const char* normalIcon, const char* pressedIcon, float x);
    void lockModeButton(IconButton* button, const char* numberImage);
    void chooseMode(int mode);
    void releaseHero(pf::SkeletonNode*& hero);

    pf::SkeletonNode* m_wolfHero = nullptr;
    pf::SkeletonNode* m_rabbitHero = nullptr;
    IconButton* m_stageButton = nullptr;
    IconButton* m_infinityButton = nullptr;
    IconButton* m_versusButton = nullptr;
    pf::Button* m_settingButton = nullptr;
    pf::Button* m_quitButton = nullptr;
    GuideOverlay m_guide;
    bool m_bLoading = false;
};
