// The base layer of every screen and run layer. It gives a screen its managed
// custom-event listeners (suspended while the screen is covered), the back and
// menu keys, a content node (z -1) and a panel root (z 900) with the nine
// standard panel slots, the full-screen fades with the music factor that follows
// them, the stage begin and end handling of the runs, and a save of the player
// data whenever the screen leaves the stage. Always the one layer of a
// SceneWrapper. Game thread only.
#pragma once

#include "foundation/CustomListenerList.h"
#include "foundation/DelayBase.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Layer.h"

#include <functional>
#include <string>
#include <vector>

class ConditionItem;
class SpriteBase;
namespace pf {
class Event;
class EventCustom;
class KeyListener;
class RenderTexture;
class Sprite;
}

// The makers of the run panels, the real panels by default; tests put their own
// in. An empty maker leaves its slot closed and logs the request; an empty
// picker offers nothing.
struct tagRUN_PANEL_MAKERS
{
    std::function<SpriteBase*()> createRevive;
    std::function<SpriteBase*()> createCondition;
    std::function<SpriteBase*()> createResult;
    std::function<SpriteBase*()> createFailed;
    std::function<SpriteBase*()> createQuickBuy;
    std::function<SpriteBase*()> createRanking;
    // Setups run after creation, before the panel is added.
    std::function<void(SpriteBase*, ConditionItem* tier, ConditionItem* figures)> setupResult;
    std::function<void(SpriteBase*, ConditionItem* item)> setupFailed;
    std::function<void(SpriteBase*, int gameMode)> setupRanking;
    // The items the quick-buy panel would offer on the current side.
    std::function<std::vector<std::string>()> pickQuickBuyItems;
};

class SceneLayerBase : public pf::Layer, public DelayBase
{
public:
    static constexpr int kContentZOrder = -1;
    static constexpr int kPanelRootZOrder = 900;
    static constexpr int kPauseZOrder = 900;
    static constexpr int kRunPanelZOrder = 890;   // revive, condition, result, failed
    static constexpr int kOfferZOrder = 790;      // quick-buy, ranking
    // Above every panel a screen adds to the panel root (the versus panel at 999
    // included): nothing under it can be touched while it shows. Only the exit
    // confirmation, opened by the player's back key, comes over it.
    static constexpr int kWaitingZOrder = 1000;
    static constexpr int kQuitZOrder = kWaitingZOrder + 1;
    static constexpr int kFadeZOrder = 999;
    static constexpr unsigned kBackKeyPauseFlags = 11;
    static const char* const kSceneChangeSound;   // "Audio/xiaoshi.ogg"

    // The layer that ran init last; offered, read by nothing.
    static SceneLayerBase* shareSceneLayerBase() { return s_pSharedLayer; }
    // The makers of the run panels (the real ones unless a test replaced them).
    static tagRUN_PANEL_MAKERS& runPanelMakers() { return s_runPanelMakers; }

    // Managed listeners: heard from now on, suspended while the screen is off
    // stage, removed with the layer.
    void listenToCustomEvent(const std::string& eventName, const CustomListenerList::Callback& callback);
    void enableAllCustomEventListeners(bool enable);
    void removeAllCustomEventListeners();
    const CustomListenerList& getCustomListeners() const { return m_customListeners; }

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    // Saves the player data every time.
    void onExit() override;
    // Draws the content node into the blur target when one is attached.
    void update(float dt) override;

    virtual void setLayerBlur(bool blur);
    virtual void onKeyboardPressedHandler(pf::KeyCode key, pf::Event* event);
    // Back key: flags := 11 and PAUSE_GAME with the old flags; menu key: more games.
    virtual void onKeyboardReleasedHandler(pf::KeyCode key, pf::Event* event);
    virtual void onPauseGameHandler(pf::EventCustom* event);
    virtual void onResumeGameHandler(pf::EventCustom* event);
    virtual void onRestartGameHandler(pf::EventCustom* event);
    virtual void onShowReviveHandler(pf::EventCustom* event);
    virtual void onStageBeginHandler(pf::EventCustom* event);
    // Closes the run on the first STAGE_END this layer hears; later ones do nothing.
    virtual void onStageEndHandler(pf::EventCustom* event);
    virtual void onDisplayQuitHandler(pf::EventCustom* event);
    virtual void onShowWaitingPanelHandler(pf::EventCustom* event);
    virtual void onWaitingPanelTimeoutHandler(pf::EventCustom* event);

    // Each slot holds one panel; a show request for an occupied slot is dropped,
    // a hide request for an empty one does nothing.
    virtual void showPausePanel(bool show);
    virtual void showQuitPanel(bool show, unsigned flags);
    virtual void showRevivePanel(bool show);
    virtual void showConditionPanel(bool show);
    virtual void showResultPanel(bool show, ConditionItem* tier, ConditionItem* figures);
    virtual void showFailedPanel(bool show, ConditionItem* item);
    virtual void showQuickBuyPanel(bool show);
    virtual void showRankingPanel(bool show);
    virtual void showWaitingPanel(bool show, float seconds, const std::vector<std::string>& texts, int a, int b);

    virtual void pauseGame();
    virtual void resumeGame();
    virtual void prepareScene(float dt);
    // A running fade's sprite is reused: its actions stop, its end call is not made.
    virtual void fadeInProc(float seconds, bool black);
    virtual void fadeOutProc(float seconds, bool black);
    virtual void onFadeInEnd();
    virtual void onFadeOutEnd();
    // Plays the scene-change sound and keeps the code; switches nothing itself.
    virtual void changeScene(int code);
    // Music factor +2 / -2 per second, unclamped.
    virtual void fadeInBgdMusic(float dt);
    virtual void fadeOutBgdMusic(float dt);
    // The track kind the resume handler plays outside a bonus run: 0 (menus);
    // run layers answer 1.
    virtual int getBgdMusicKind() const { return 0; }

    pf::Node* getContentNode() const { return m_contentNode; }
    pf::Node* getPanelRoot() const { return m_panelRoot; }
    pf::Sprite* getFadeSprite() const { return m_fadeSprite; }
    float getMusicFactor() const { return m_fMusicFactor; }
    int getTargetSceneCode() const { return m_nTargetSceneCode; }
    bool getBlurFlag() const { return m_bBlur; }
    // Not retained by the caller's call: the layer holds a reference until the
    // destructor. Null detaches.
    void setBlurTarget(pf::RenderTexture* target);

    SpriteBase* getPausePanel() const { return m_pausePanel; }
    SpriteBase* getQuitPanel() const { return m_quitPanel; }
    SpriteBase* getRevivePanel() const { return m_revivePanel; }
    SpriteBase* getConditionPanel() const { return m_conditionPanel; }
    SpriteBase* getResultPanel() const { return m_resultPanel; }
    SpriteBase* getFailedPanel() const { return m_failedPanel; }
    SpriteBase* getQuickBuyPanel() const { return m_quickBuyPanel; }
    SpriteBase* getRankingPanel() const { return m_rankingPanel; }
    SpriteBase* getWaitingPanel() const { return m_waitingPanel; }

    // Tests only: forgets the shared layer and restores the real run panel makers.
    static void resetForTests();

protected:
    SceneLayerBase();
    ~SceneLayerBase() override;

    void delayHideRevivePanel(float dt);

private:
    // The common show rule: a panel made by `make` (null: slot stays empty) is
    // set up and added at `z`; `pauses` calls pauseGame / resumeGame around it.
    void openSlot(SpriteBase*& slot, const std::function<SpriteBase*()>& make,
                  const std::function<void(SpriteBase*)>& setup, int z, bool pauses, const char* name);
    void closeSlot(SpriteBase*& slot, bool pauses);
    void startFade(float seconds, bool black, bool fadeIn);
    void sendStageEndRequest(int gameMode);
    void countVersusDay();

    pf::Node* m_contentNode = nullptr;
    pf::Node* m_panelRoot = nullptr;
    pf::Sprite* m_fadeSprite = nullptr;
    pf::RenderTexture* m_blur = nullptr;
    SpriteBase* m_pausePanel = nullptr;
    SpriteBase* m_quitPanel = nullptr;
    SpriteBase* m_revivePanel = nullptr;
    SpriteBase* m_conditionPanel = nullptr;
    SpriteBase* m_resultPanel = nullptr;
    SpriteBase* m_failedPanel = nullptr;
    SpriteBase* m_quickBuyPanel = nullptr;
    SpriteBase* m_rankingPanel = nullptr;
    SpriteBase* m_waitingPanel = nullptr;
    pf::KeyListener* m_keyListener = nullptr;
    CustomListenerList m_customListeners;
    float m_fMusicFactor = 1.0f;
    int m_nTargetSceneCode = 0;
    bool m_bBlur = false;
    // Each run has its own layer: only its first stage end closes it.
    bool m_bStageEnded = false;

    static SceneLayerBase* s_pSharedLayer;
    static tagRUN_PANEL_MAKERS s_runPanelMakers;
};
