// The in-run HUD: one object for the whole process. The top row of counters,
// the pause, jump and item buttons with the item-use mask and the cooldown, the
// keyboard keys, the tutorial hints and the super-mode letterbox. Every run
// layer moves it into its own content node (removing it from the previous
// parent without cleanup) and calls onAddedToStage; a layer that leaves the
// stage lets go of it without cleanup, so its listeners and keys survive.
// Game thread only.
#pragma once

#include "SpriteBase.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Widget.h"

class IconButton;
class PropItemWrapper;
namespace pf {
class BitmapLabel;
class Button;
class Event;
class KeyListener;
class Node;
class ProgressNode;
class Ref;
class Sprite;
}

class MainPanel : public SpriteBase
{
public:
    enum HUD_GUIDE_ENUM
    {
        HUD_GUIDE_NONE = 0,
        HUD_GUIDE_JUMP = 1,
        HUD_GUIDE_USE_ITEM = 2,
    };
    static constexpr unsigned USE_ITEM_BIT_LAYER_READY = 1;
    static constexpr unsigned USE_ITEM_BIT_HUD_READY = 2;
    static constexpr unsigned USE_ITEM_BIT_ENEMY_ON_SCREEN = 4;
    static constexpr unsigned USE_ITEM_BIT_ENEMY_ALIVE = 8;
    static constexpr unsigned USE_ITEM_BIT_PLAYER_ALIVE = 16;
    static constexpr unsigned USE_ITEM_BITS_ALL = 31;
    // Skill ids of the three item buttons, in button order.
    static constexpr int kKnifeSkill = 11;
    static constexpr int kPeachSkill = 9;
    static constexpr int kGourdSkill = 7;

    // The single HUD, made (and retained) on the first call; null when its init
    // fails, so that a later call tries again.
    static MainPanel* getInstance();
    // The HUD when it exists, without making it.
    static MainPanel* peekInstance() { return s_pInstance; }
    // Tests only: detaches and releases the HUD and its effect layer.
    static void destroyInstance();

    bool init() override;
    // Shows the distance and the versus seconds when their integers change.
    void update(float dt) override;

    // Each time a run layer has attached the HUD: cooldown ended, bit 2, the
    // letterbox reconciled, counters refreshed, per-frame update restarted.
    void onAddedToStage();
    // Stage mode: the kill counter back to 0; other modes nothing.
    void onNewGameStart();

    // The screen-space node that world effects fly on; retained, null clears.
    static void setEffectLayer(pf::Node* layer);
    static pf::Node* getEffectLayer() { return s_pEffectLayer; }

    virtual void pauseCallback(pf::Ref* sender);
    virtual void useItemCallback(pf::Ref* sender);
    // The dormant click handler of the jump button (bound to nothing).
    virtual void jumpCallback(pf::Ref* sender);
    virtual void jumpCallback2(pf::Ref* sender, pf::Widget::TouchEventType type);
    virtual void settingCallback(pf::Ref*) {}
    virtual void onKeyboardPressedHandler(pf::KeyCode key, pf::Event* event);

    void setJumpBtnEnable(bool enabled);
    void setUseItemBits(unsigned bits);
    void clearUseItemBits(unsigned bits);
    unsigned getUseItemFlags() const { return m_nUseItemFlags; }
    void updateUseItemBtnNow();
    void setUseItemBtnEnable(bool enable);
    static bool isItemUnlocked(const std::string& name);
    // Peach and gourd buttons only; others are left alone.
    void setItemLocked(IconButton* button, bool locked);
    void setItemCoolDownTime(float seconds);
    void onCoolDownEnd();
    float getCoolDownTime() const { return m_fCoolDown; }

    void guideJump1(bool show);
    void guideUseItem(bool show);
    int getGuideType() const { return m_nGuideType; }
    void showSuperModeMask(bool show);
    int getSuperModeShowState() const { return m_bSuperModeShown ? 1 : 0; }
    void removeSuperModeMask();

    // Kill counter icon and label x by mode and side.
    void changePlayerType();

    IconButton* getJumpButton() const { return m_jumpButton; }
    IconButton* getKnifeButton() const { return m_knifeButton; }
    IconButton* getPeachButton() const { return m_peachButton; }
    IconButton* getGourdButton() const { return m_gourdButton; }
    pf::Button* getPauseButton() const { return m_pauseButton; }
    pf::Node* getButtonContainer() const { return m_buttonContainer; }
    pf::Button* getDimmer() const { return m_dimmer; }
    pf::Sprite* getLetterbox() const { return m_letterbox; }
    pf::Button* getTopBar() const { return m_topBar; }
    pf::Button* getBottomBar() const { return m_bottomBar; }
    pf::Sprite* getGuideArrow() const { return m_guideArrow; }
    pf::Sprite* getGuideText() const { return m_guideText; }
    PropItemWrapper* getCoinCounter() const { return m_coinCounter; }
    PropItemWrapper* getKillCounter() const { return m_killCounter; }
    pf::BitmapLabel* getKillLabel() const { return m_killLabel; }
    pf::BitmapLabel* getDistanceLabel() const { return m_distanceLabel; }
    pf::BitmapLabel* getVersusTimeLabel() const { return m_versusTimeLabel; }
    pf::BitmapLabel* getRevivesLabel() const { return m_revivesLabel; }
    pf::Sprite* getWolfIcon() const { return m_wolfIcon; }
    pf::Sprite* getRabbitIcon() const { return m_rabbitIcon; }
    pf::Sprite* getSkullIcon() const { return m_skullIcon; }
    pf::Sprite* getDistanceIcon() const { return m_distanceIcon; }
    pf::Sprite* getVersusIcon() const { return m_versusIcon; }
    pf::ProgressNode* getCoolDownTimer(int index) const { return m_coolDown[index]; }

protected:
    MainPanel() = default;
    ~MainPanel() override;

private:
    void buildTopRow();
    void buildButtons();
    void buildOverlays();
    void onChangeNumOfCoinsHandler();
    void onChangeNumOfKillsHandler();
    void onChangeNumOfItemsHandler();
    void onChangeNumOfRevivesHandler();
    void onGetCoinAnimation(pf::EventCustom* event);
    void onGetKillAnimation(pf::EventCustom* event);
    void onChangeNumOfDeaths();
    void onDebugUseItemHandler(pf::EventCustom* event);
    void onHideSettingPanelHandler();
    void refreshCounters();
    void applyItemLocks();
    void guideEnd1();
    void guideEnd2();
    void removeGuideArrow(bool notify);
    void removeGuideText();
    void removeCoolDownTimers();
    void resumeFromGuide();
    // Ends a slide-out at once: bars off screen, container detached.
    void finishHidingSuperModeMask();
    static void sendJump(int phase);

    pf::BitmapLabel* m_coinsLabel = nullptr;
    pf::BitmapLabel* m_killLabel = nullptr;
    pf::BitmapLabel* m_distanceLabel = nullptr;
    pf::BitmapLabel* m_revivesLabel = nullptr;
    pf::BitmapLabel* m_versusTimeLabel = nullptr;
    PropItemWrapper* m_coinCounter = nullptr;
    PropItemWrapper* m_killCounter = nullptr;
    pf::Sprite* m_wolfIcon = nullptr;
    pf::Sprite* m_rabbitIcon = nullptr;
    pf::Sprite* m_skullIcon = nullptr;
    pf::Sprite* m_distanceIcon = nullptr;
    pf::Sprite* m_versusIcon = nullptr;
    pf::Sprite* m_elixirIcon = nullptr;
    pf::ProgressNode* m_coolDown[3] = {nullptr, nullptr, nullptr};
    pf::Sprite* m_guideArrow = nullptr;
    pf::Sprite* m_guideText = nullptr;
    int m_nGuideType = HUD_GUIDE_NONE;
    unsigned m_nGuideFlagsCopy = 0;
    // Where the hinted buttons stand outside a hint; an ended hint puts them back.
    pf::Vec2 m_jumpHome;
    pf::Vec2 m_knifeHome;
    unsigned m_nUseItemFlags = 0;
    IconButton* m_knifeButton = nullptr;
    IconButton* m_peachButton = nullptr;
    IconButton* m_gourdButton = nullptr;
    IconButton* m_jumpButton = nullptr;
    pf::Button* m_pauseButton = nullptr;
    pf::Button* m_dimmer = nullptr;
    pf::Node* m_settingPanel = nullptr;
    pf::Sprite* m_buttonContainer = nullptr;
    pf::Sprite* m_letterbox = nullptr;
    pf::Button* m_topBar = nullptr;
    pf::Button* m_bottomBar = nullptr;
    pf::Sprite* m_peachLock = nullptr;
    pf::Sprite* m_gourdLock = nullptr;
    pf::KeyListener* m_keyListener = nullptr;
    float m_fCoolDown = 0.0f;
    int m_nLastDistance = 0;
    int m_nLastVersusSeconds = 0;
    bool m_bSuperModeShown = false;
    bool m_bPeachUnlocked = false;
    bool m_bGourdUnlocked = false;

    static MainPanel* s_pInstance;
    static pf::Node* s_pEffectLayer;
};
