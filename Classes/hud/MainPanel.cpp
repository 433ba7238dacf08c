/*
 * Runs the in-game HUD as one shared panel that outlives single runs. Events and a per-frame
 * update bring numbers from the game data into labels; touches and keys go out as jump, skill and
 * pause events. Tutorial hints, cooldown rings and a letterbox work on the same buttons, so each
 * of them has to put back what it moved, scaled or hid. While the letterbox is up, the input
 * handlers return early. onAddedToStage clears what the last run left before the panel is used
 * again.
 */
#include "hud/MainPanel.h"

#include "AppDelegate.h"
#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/Utils.h"
#include "hud/IconButton.h"
#include "hud/PropItemWrapper.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/ui/Button.h"
#include "platform/actions/Call.h"
#include "platform/actions/Delay.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/actions/EaseSineIn.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/actions/FadeIn.h"
#include "platform/actions/FadeOut.h"
#include "platform/input/KeyListener.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/nodes/ProgressNode.h"
#include "platform/nodes/ProgressTo.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"
#include "units/HeroHooks.h"

#include <algorithm>
#include <cstdio>
#include <new>

// Holds the reference that new gave; the panel is never autoreleased, and destroyInstance releases
// it.
MainPanel* MainPanel::s_pInstance = nullptr;
// Retained by setEffectLayer and independent of the panel's life.
pf::Node* MainPanel::s_pEffectLayer = nullptr;

namespace {

const char* const kClickSound = "Audio/click.ogg";
const char* const kJumpSound = "Audio/button.wav";
const char* const kBlack = "Images/ui/black.png";
const char* const kGuideArrow = "Images/ui/btnGuide.png";
constexpr float kRowY = 672.0f;
constexpr unsigned kGuidePauseBits = 3;
constexpr int kJumpHintAnalytics = 106;
constexpr int kItemHintAnalytics = 107;

// Callers pass the address of a local as data, so a listener must copy the value during the call
// and must not keep the pointer.
void dispatch(const std::string& name, void* data = nullptr)
{
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, data);
}

std::string numberText(int n)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%d", n);
    return text;
}

pf::Sprite* rowIcon(const char* image, float x)
{
    pf::Sprite* icon = pf::Sprite::create(image);
    // A missing image becomes an empty sprite, so later code can position, show and hide the icon
    // without a null check.
    if (icon == nullptr)
        icon = pf::Sprite::create();
    icon->setPosition(x, kRowY);
    return icon;
}

pf::BitmapLabel* rowLabel(const char* font, float x, const pf::Vec2& anchor, float scale)
{
    pf::BitmapLabel* label = pf::BitmapLabel::create("0", font);
    label->setAnchorPoint(anchor);
    label->setPosition(x, kRowY);
    label->setScale(scale);
    return label;
}

// The bob of the guide arrow and the pulse of a hinted button.
pf::Action* bob()
{
    // The two moves cancel out (-60 + 60 = 0), so the arrow does not wander however often the 0.9
    // s cycle repeats.
    return pf::RepeatForever::create(pf::Sequence::create(
        pf::EaseSineOut::create(pf::MoveBy::create(0.5f, pf::Vec2(0.0f, -60.0f))),
        pf::EaseSineIn::create(pf::MoveBy::create(0.2f, pf::Vec2(0.0f, 60.0f))), pf::Delay::create(0.2f)));
}

pf::Action* pulse()
{
    // The factors undo each other: 0.9 x 1.1111112 is about 1. Being relative, the pulse suits
    // both the mirrored jump button and the knife button at 0.8. Stopped halfway it leaves an odd
    // scale, which is why ending a hint sets the scale again.
    return pf::RepeatForever::create(pf::Sequence::create(pf::EaseSineOut::create(pf::ScaleBy::create(0.5f, 0.9f)),
                                                          pf::EaseSineIn::create(pf::ScaleBy::create(0.2f, 1.1111112f)),
                                                          pf::Delay::create(0.2f)));
}

void moveAbove(pf::Node* node, pf::Node* parent)
{
    // The old parent may hold the last reference, so the node is kept alive across the move.
    // Detaching without cleanup keeps its actions and callbacks.
    node->retain();
    node->removeFromParentAndCleanup(false);
    parent->addChild(node);
    node->release();
}

} // namespace

MainPanel* MainPanel::getInstance()
{
    if (s_pInstance != nullptr)
        return s_pInstance;
    auto* panel = new (std::nothrow) MainPanel();
    if (panel == nullptr)
        return nullptr;
    s_pInstance = panel;  // listeners made during init may ask for the instance
    if (!panel->init()) {
        s_pInstance = nullptr;
        delete panel;
        return nullptr;
    }
    // Set only after init has succeeded. The hook looks up the static pointer instead of capturing
    // the panel, so a call that comes after the panel is gone does nothing.
    HeroHooks::s_showSuperModeMask = [](bool show) {
        if (s_pInstance != nullptr)
            s_pInstance->showSuperModeMask(show);
    };
    return s_pInstance;
}

void MainPanel::destroyInstance()
{
    // Done before the null check, so the layer and the hook are dropped even when no panel was
    // ever made.
    setEffectLayer(nullptr);
    HeroHooks::s_showSuperModeMask = nullptr;
    MainPanel* panel = s_pInstance;
    if (panel == nullptr)
        return;
    // Cleared before the panel is detached, so code that runs during the removal no longer sees it
    // as the current instance. The release at the end pays back the reference from getInstance.
    s_pInstance = nullptr;
    panel->removeFromParentAndCleanup(true);
    panel->release();
}

MainPanel::~MainPanel()
{
    if (m_keyListener != nullptr) {
        // The listener's callback captures this panel, so it has to leave the dispatcher before
        // the panel is gone.
        pf::Engine::getInstance()->getEventDispatcher()->removeListener(m_keyListener);
        m_keyListener->release();
    }
    // These are the six nodes that buildButtons and buildOverlays retain. A node retained there in
    // future has to be added here; the null check covers a panel whose init stopped early.
    for (pf::Node* node : {static_cast<pf::Node*>(m_dimmer), static_cast<pf::Node*>(m_letterbox),
                           static_cast<pf::Node*>(m_knifeButton), static_cast<pf::Node*>(m_peachButton),
                           static_cast<pf::Node*>(m_gourdButton), static_cast<pf::Node*>(m_jumpButton)}) {
        if (node != nullptr)
            node->release();
    }
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

void MainPanel::setEffectLayer(pf::Node* layer)
{
    if (layer == s_pEffectLayer)
        return;
    // The new layer is retained before the old one is released, so a layer that only the old one
    // kept alive survives the swap. Null just lets go of the current layer.
    if (layer)
        layer->retain();
    if (s_pEffectLayer)
        s_pEffectLayer->release();
    s_pEffectLayer = layer;
}

bool MainPanel::init()
{
    if (!SpriteBase::init())
        return false;
    // The order matters: the top row creates the container that the buttons are put into, and the
    // locks and counters below use buttons and labels without checking for null.
    buildTopRow();
    buildButtons();
    buildOverlays();
    applyItemLocks();

    listenToCustomEvent(UserEvent::CHANGE_NUM_OF_LEAVESS, [this](pf::EventCustom*) { onChangeNumOfItemsHandler(); });
    listenToCustomEvent(UserEvent::CHANGE_NUM_OF_BANANAS, [this](pf::EventCustom*) { onChangeNumOfItemsHandler(); });
    listenToCustomEvent(UserEvent::CHANGE_NUM_OF_STONES, [this](pf::EventCustom*) { onChangeNumOfItemsHandler(); });
    listenToCustomEvent(UserEvent::GUIDE_SHOW_JUMP, [this](pf::EventCustom*) { guideJump1(true); });
    listenToCustomEvent(UserEvent::GUIDE_SHOW_USE_ITEM, [this](pf::EventCustom*) { guideUseItem(true); });
    listenToCustomEvent(UserEvent::DEBUG_USE_ITEM, [this](pf::EventCustom* e) { onDebugUseItemHandler(e); });
    listenToCustomEvent(UserEvent::GET_COIN_ANIMATION, [this](pf::EventCustom* e) { onGetCoinAnimation(e); });
    listenToCustomEvent(UserEvent::GET_JEWEL_ANIMATION, [](pf::EventCustom*) {});
    listenToCustomEvent(UserEvent::GET_KILL_ANIMATION, [this](pf::EventCustom* e) { onGetKillAnimation(e); });
    listenToCustomEvent(UserEvent::CHANGE_NUM_OF_REVIVES, [this](pf::EventCustom*) { onChangeNumOfRevivesHandler(); });
    listenToCustomEvent(UserEvent::CHANGE_NUM_OF_DEATHS, [this](pf::EventCustom*) { onChangeNumOfDeaths(); });
    listenToCustomEvent(UserEvent::HIDE_SETTING_PANEL, [this](pf::EventCustom*) { onHideSettingPanelHandler(); });

    m_keyListener = pf::KeyListener::create();
    // Held by the panel as well as the dispatcher, so the destructor has a valid pointer to
    // remove.
    m_keyListener->retain();
    m_keyListener->onKeyPressed = [this](pf::KeyCode key, pf::Event* event) { onKeyboardPressedHandler(key, event); };
    pf::Engine::getInstance()->getEventDispatcher()->addNodeListener(m_keyListener, this);

    refreshCounters();
    return true;
}

void MainPanel::buildTopRow()
{
    // The rabbit, wolf and skull icons share one place in the row and changePlayerType shows one
    // of them. The distance and versus parts share the middle in the same way, chosen by game mode
    // in onAddedToStage.
    m_elixirIcon = rowIcon("Images/elixir.png", 276.0f);
    m_rabbitIcon = rowIcon("Images/ui/skarrow.png", 454.0f);
    m_wolfIcon = rowIcon("Images/ui/pelvor.png", 444.0f);
    m_skullIcon = rowIcon("Images/ui/stage/redSkull.png", 444.0f);
    m_versusIcon = rowIcon("Images/ui/titleCD.png", 640.0f);
    const float width = ZorvaneGame::getWinSize().width;
    m_distanceIcon = rowIcon("Images/ui/rank/distance.png", width / 2.0f + 60.0f);
    m_distanceIcon->setAnchorPoint(pf::Vec2(0.0f, 0.5f));
    m_revivesLabel = rowLabel("fonts/Number.fnt", 310.0f, pf::Vec2(0.0f, 0.5f), 1.2f);
    m_killLabel = rowLabel("fonts/Number.fnt", 484.0f, pf::Vec2(0.0f, 0.5f), 1.2f);
    m_distanceLabel = rowLabel("fonts/Num2.fnt", 690.0f, pf::Vec2(1.0f, 0.5f), 1.0f);
    m_versusTimeLabel = rowLabel("fonts/Num2.fnt", 700.0f, pf::Vec2(0.0f, 0.5f), 1.0f);
    for (pf::Node* node : {static_cast<pf::Node*>(m_elixirIcon), static_cast<pf::Node*>(m_rabbitIcon),
                           static_cast<pf::Node*>(m_wolfIcon), static_cast<pf::Node*>(m_skullIcon),
                           static_cast<pf::Node*>(m_versusIcon), static_cast<pf::Node*>(m_distanceIcon),
                           static_cast<pf::Node*>(m_revivesLabel), static_cast<pf::Node*>(m_killLabel),
                           static_cast<pf::Node*>(m_distanceLabel), static_cast<pf::Node*>(m_versusTimeLabel)})
        addChild(node, 0);

    m_coinCounter = PropItemWrapper::create();
    m_coinsLabel = rowLabel("fonts/Number.fnt", 74.0f, pf::Vec2(0.0f, 0.5f), 1.2f);
    m_coinCounter->setArgs(rowIcon("Images/specie.png", 48.0f), m_coinsLabel);
    m_coinCounter->setDir(pf::Vec2(1.0f, -2.0f));
    addChild(m_coinCounter, 0);
    m_killCounter = PropItemWrapper::create();
    m_killCounter->setArgs(m_wolfIcon, m_killLabel);
    m_killCounter->setDir(pf::Vec2(1.0f, -2.0f));
    addChild(m_killCounter, 0);
    m_buttonContainer = pf::Sprite::create();
    addChild(m_buttonContainer, 0);
}

void MainPanel::buildButtons()
{
    const pf::Size win = ZorvaneGame::getWinSize();
    m_pauseButton = pf::Button::create("Images/ui/btnPause.png");
    m_pauseButton->loadTexturePressed("Images/ui/btnPause.png");
    m_pauseButton->setPosition(win.width - 64.0f, win.height - 64.0f);
    m_pauseButton->addClickEventListener([this](pf::Ref* sender) { pauseCallback(sender); });

    const char* const jump = "Images/ui/btnJump.png";
    m_jumpButton = IconButton::create(jump, jump, "Images/ui/btnJump_gray.png");
    m_jumpButton->retain();
    // The button picture is mirrored, so its icon is mirrored once more below and reads the right
    // way round: -1 x -1 = 1.
    m_jumpButton->setScaleX(-1.0f);
    // Kept so that a hint which ends during the button's flight can put it back.
    m_jumpHome = pf::Vec2(win.width - 100.0f, 100.0f);
    m_jumpButton->setPosition(m_jumpHome);
    if (pf::Sprite* icon = pf::Sprite::create("Images/ui/btnSkarrowJump.png")) {
        icon->setPosition(80.0f, 72.0f);
        icon->setScaleX(-1.0f);
        // The one-sprite form makes the pressed and disabled copies itself, and they take over
        // position and mirroring; so both are set before this call.
        m_jumpButton->setIcon(icon);
    }
    m_jumpButton->setTouchRect(pf::Rect(0.0f, 0.0f, 360.0f, 360.0f));
    m_jumpButton->addTouchEventListener(
        [this](pf::Ref* sender, pf::Widget::TouchEventType type) { jumpCallback2(sender, type); });

    // The three item buttons differ only in place and pictures, so a table drives one loop, and
    // the slot pointer tells it which member to fill.
    struct Item
    {
        IconButton** slot;
        float x;
        const char* icon;
        const char* grey;
    };
    const Item items[] = {
        {&m_knifeButton, 70.0f, "Images/knife.png", "Images/ui/knife_gray.png"},
        {&m_peachButton, 210.0f, "Images/peach.png", "Images/ui/peach_gray.png"},
        {&m_gourdButton, 350.0f, "Images/gourd.png", "Images/ui/gourd_gray.png"},
    };
    for (const Item& item : items) {
        IconButton* button = IconButton::create(jump, jump, "Images/ui/btnJump_gray.png");
        button->retain();
        button->setScale(0.8f);
        button->setPosition(item.x, 70.0f);
        // One label per state image, since a node can hang on only one of them; setNum later
        // writes the same number to all three.
        pf::BitmapLabel* labels[3];
        for (pf::BitmapLabel*& label : labels) {
            label = pf::BitmapLabel::create("0", "fonts/Num2.fnt");
            label->setAnchorPoint(pf::Vec2(1.0f, 0.5f));
            label->setPosition(120.0f, 130.0f);
        }
        button->setLabelCtrl(labels[0], labels[1], labels[2]);
        pf::Sprite* icons[3] = {pf::Sprite::create(item.icon), pf::Sprite::create(item.icon),
                                pf::Sprite::create(item.grey)};
        for (pf::Sprite*& icon : icons) {
            if (icon == nullptr)
                icon = pf::Sprite::create();
            icon->setPosition(86.0f, 68.0f);
        }
        button->setIcon(icons[0], icons[1], icons[2]);
        // At scale 0.8 the area is 175 x 0.8 = 140 px wide and 262.5 x 0.8 = 210 px high. The
        // buttons stand 140 px apart, so neighbouring areas meet without overlapping.
        button->setTouchRect(pf::Rect(0.0f, 0.0f, 175.0f, 262.5f));
        button->addClickEventListener([this](pf::Ref* sender) { useItemCallback(sender); });
        *item.slot = button;
    }
    // Unlocked items copy the knife's state in setItemLocked, so this one call starts all three
    // disabled.
    m_knifeButton->setEnabled(false);
    m_knifeHome = m_knifeButton->getPosition();

    for (pf::Button* button : {m_pauseButton, static_cast<pf::Button*>(m_jumpButton),
                               static_cast<pf::Button*>(m_knifeButton), static_cast<pf::Button*>(m_peachButton),
                               static_cast<pf::Button*>(m_gourdButton)}) {
        button->setPressedActionEnabled(true);
        button->setZoomScale(-0.2f);
        m_buttonContainer->addChild(button);
    }
}

void MainPanel::buildOverlays()
{
    const float sw = GlobalData::sScreenWidth;
    const float sh = GlobalData::sScreenHeight;
    const pf::Size win = ZorvaneGame::getWinSize();
    m_dimmer = pf::Button::create(kBlack);
    // The dimmer and the letterbox begin without a parent and are attached and detached many
    // times; this reference keeps them alive in between.
    m_dimmer->retain();
    // The scale takes the black image as 64 px square: a width of 1280 gives 1280 / 64 = 20.
    m_dimmer->setScale(sw / 64.0f, sh / 64.0f);
    m_dimmer->setPosition(sw / 2.0f, sh / 2.0f);
    // 204 of 255 is 80 percent, so the scene stays faintly visible behind a hint.
    m_dimmer->setOpacity(204);

    m_letterbox = pf::Sprite::create();
    m_letterbox->retain();
    m_topBar = pf::Button::create(kBlack);
    m_topBar->loadTexturePressed(kBlack);
    m_bottomBar = pf::Button::create(kBlack);
    m_bottomBar->loadTexturePressed(kBlack);
    for (pf::Button* bar : {m_topBar, m_bottomBar}) {
        // 64 x 1.40625 = 90 px high, so a bar whose centre lies 45 px beyond the edge is just out
        // of sight.
        bar->setScale(sw / 64.0f, 1.40625f);
        bar->setPressedActionEnabled(false);
        m_letterbox->addChild(bar);
    }
    m_topBar->setPosition(win.width / 2.0f, win.height + 45.0f);
    m_bottomBar->setPosition(win.width / 2.0f, -45.0f);
}

// ---- Counters --------------------------------------------------------------

void MainPanel::refreshCounters()
{
    onChangeNumOfCoinsHandler();
    onChangeNumOfKillsHandler();
    onChangeNumOfItemsHandler();
    onChangeNumOfRevivesHandler();
    changePlayerType();
}

void MainPanel::onChangeNumOfCoinsHandler()
{
    m_coinCounter->setNum(GlobalData::getInstance()->getNumOfCoins(), 0.0f, false, true);
}

void MainPanel::onChangeNumOfKillsHandler()
{
    GlobalData* data = GlobalData::getInstance();
    const bool wolf = data->getWolfPlayer();
    // The same test picks the handler that moves the counter: onGetKillAnimation acts when it
    // holds, onChangeNumOfDeaths when it does not. Change all of them together, or the label mixes
    // kills with deaths.
    const bool kills = wolf || data->getGameMode() == GlobalData::GAME_MODE_VERSUS;
    m_killLabel->setString(numberText(kills ? data->getNumOfKills() : data->getNumOfDeaths()));
}

void MainPanel::onChangeNumOfItemsHandler()
{
    GlobalData* data = GlobalData::getInstance();
    m_knifeButton->setNum(data->getNumOfLeaves());
    m_peachButton->setNum(data->getNumOfBananas());
    m_gourdButton->setNum(data->getNumOfStones());
    setUseItemBits(USE_ITEM_BIT_HUD_READY);
    // setUseItemBits refreshes the buttons only when a bit changes. The ready bit is usually set
    // already, so the refresh is also asked for here.
    updateUseItemBtnNow();
}

void MainPanel::onChangeNumOfRevivesHandler()
{
    m_revivesLabel->setString(numberText(GlobalData::getInstance()->getNumOfRevives()));
}

void MainPanel::onGetCoinAnimation(pf::EventCustom* event)
{
    if (event == nullptr || event->getUserData() == nullptr)
        return;
    const int amount = *static_cast<const int*>(event->getUserData());
    m_coinCounter->incrNum(amount, 0.0f, amount > 1);
}

void MainPanel::onGetKillAnimation(pf::EventCustom* event)
{
    if (event == nullptr || event->getUserData() == nullptr)
        return;
    const int n = *static_cast<const int*>(event->getUserData());
    GlobalData* data = GlobalData::getInstance();
    if (n > 0 && (data->getWolfPlayer() || data->getGameMode() == GlobalData::GAME_MODE_VERSUS))
        m_killCounter->incrNum(n, 0.0f, true);
}

void MainPanel::onChangeNumOfDeaths()
{
    GlobalData* data = GlobalData::getInstance();
    if (!data->getWolfPlayer() && data->getGameMode() != GlobalData::GAME_MODE_VERSUS)
        m_killCounter->incrNum(1, 0.0f, false);
}

void MainPanel::changePlayerType()
{
    GlobalData* data = GlobalData::getInstance();
    const bool wolf = data->getWolfPlayer();
    const bool versus = data->getGameMode() == GlobalData::GAME_MODE_VERSUS;
    // The wolf player wins over the mode: a wolf player sees the rabbit icon even in versus.
    // Otherwise versus shows the wolf and other modes the skull.
    pf::Sprite* shown = wolf ? m_rabbitIcon : (versus ? m_wolfIcon : m_skullIcon);
    for (pf::Sprite* icon : {m_rabbitIcon, m_wolfIcon, m_skullIcon})
        icon->setVisible(icon == shown);
    m_killLabel->setPositionX(wolf ? 504.0f : 484.0f);
    m_killCounter->setArgs(wolf ? m_rabbitIcon : m_wolfIcon, m_killLabel);
}

void MainPanel::update(float)
{
    const int distance = static_cast<int>(GlobalData::getInstance()->getDistance());
    // The text is rebuilt only when the whole part of the distance changes, not on each frame. 50
    // units make one on the label: 1234 x 0.02 = 24.68 shows as 24.
    if (distance != m_nLastDistance) {
        m_nLastDistance = distance;
        m_distanceLabel->setString(numberText(static_cast<int>(GlobalData::getInstance()->getDistance() * 0.02f)));
    }
    const int seconds = static_cast<int>(VersusData::getInstance()->getTimeLeft());
    if (seconds != m_nLastVersusSeconds) {
        m_nLastVersusSeconds = seconds;
        // The time left may run below zero; -3.2 becomes -3 and is shown as 0.
        m_versusTimeLabel->setString(numberText(std::max(0, seconds)));
    }
}

// ---- Life on stage ---------------------------------------------------------

void MainPanel::onAddedToStage()
{
    // The panel is kept between runs, so a cooldown left from the last one is ended before
    // anything else.
    onCoolDownEnd();
    setUseItemBits(USE_ITEM_BIT_HUD_READY);

    if (GlobalData::bRainbowMode) {
        if (m_bSuperModeShown) {
            // A mask in use is only hidden and stays attached, while an idle one is detached in
            // the other branch. Attached but invisible is thus the mark of an interrupted mask,
            // and the next return outside rainbow mode reads it and brings the mask back.
            m_letterbox->setVisible(false);
            m_topBar->setEnabled(false);
            m_bottomBar->setEnabled(false);
            // With the flag down, the handlers that test it accept input again during the rainbow
            // run.
            m_bSuperModeShown = false;
        } else {
            m_letterbox->removeFromParentAndCleanup(false);
        }
    } else if (m_letterbox->getParent() != nullptr) {
        if (!m_letterbox->isVisible()) {
            // Hidden by the rainbow run: shown again on return.
            m_bSuperModeShown = true;
            m_letterbox->setVisible(true);
            m_topBar->setEnabled(true);
            m_bottomBar->setEnabled(true);
        } else if (!m_bSuperModeShown) {
            // Still sliding out: no buff is left to want it, so it ends here.
            finishHidingSuperModeMask();
        }
    }

    // The counters are reset before the refresh, so the current values are what is written last.
    m_coinCounter->reset();
    m_killCounter->reset();
    refreshCounters();
    applyItemLocks();

    const int mode = GlobalData::getInstance()->getGameMode();
    // Distance belongs to the infinity mode and the clock to versus; a stage run shows neither.
    m_distanceLabel->setVisible(mode == GlobalData::GAME_MODE_INFINITY);
    m_distanceIcon->setVisible(mode == GlobalData::GAME_MODE_INFINITY);
    m_versusTimeLabel->setVisible(mode == GlobalData::GAME_MODE_VERSUS);
    m_versusIcon->setVisible(mode == GlobalData::GAME_MODE_VERSUS);
    // Taken off the schedule first, so a panel that returns to the stage without having left it
    // cleanly still has a single update.
    unscheduleUpdate();
    scheduleUpdate();
}

void MainPanel::onNewGameStart()
{
    if (GlobalData::getInstance()->getGameMode() == GlobalData::GAME_MODE_STAGE)
        m_killCounter->reset();
}

// ---- Buttons, mask and keys ------------------------------------------------

void MainPanel::applyItemLocks()
{
    // The lowest four bits belong to the jump hint and the next four to the item hint, as in
    // guideJump1 and guideUseItem. A value of 0x02 shows the jump button and hides the knife; 0x12
    // shows both.
    const unsigned flags = GlobalData::getGuideFlags();
    m_jumpButton->setVisible((flags & 0xFu) != 0);
    const bool items = (flags & 0xF0u) != 0;
    m_knifeButton->setVisible(items);
    m_peachButton->setVisible(items);
    m_gourdButton->setVisible(items);
    m_bPeachUnlocked = isItemUnlocked("peach");
    m_bGourdUnlocked = isItemUnlocked("gourd");
    // Comes last because it sets the visibility of these two buttons again, by the unlock alone.
    setItemLocked(m_peachButton, !m_bPeachUnlocked);
    setItemLocked(m_gourdButton, !m_bGourdUnlocked);
}

bool MainPanel::isItemUnlocked(const std::string& name)
{
    const std::vector<std::string> items = GlobalData::getInstance()->getUnlockedItems();
    return std::find(items.begin(), items.end(), name) != items.end();
}

void MainPanel::setItemLocked(IconButton* button, bool locked)
{
    // Only peach and gourd have a lock mark; any other button, the knife included, leaves at the
    // next check.
    pf::Sprite** mark = button == m_peachButton ? &m_peachLock : button == m_gourdButton ? &m_gourdLock : nullptr;
    if (mark == nullptr || button == nullptr)
        return;
    // The knife can't be locked, so its state stands for the shared use-item bits, and a newly
    // unlocked item joins in with the same state.
    const bool knifeEnabled = m_knifeButton->isEnabled();
    if (locked) {
        // Locking twice keeps the one mark. Unlocking clears the pointer, so a later lock builds a
        // fresh one.
        if (*mark == nullptr) {
            *mark = pf::Sprite::create("Images/ui/stage/unlock/lock.png");
            if (*mark == nullptr)
                *mark = pf::Sprite::create();
            (*mark)->setPosition(82.0f, 68.0f);
            button->addChild(*mark, 20);
        }
        button->setEnabled(false);
        button->setVisible(false);
    } else {
        if (*mark != nullptr) {
            (*mark)->removeFromParentAndCleanup(true);
            *mark = nullptr;
        }
        button->setEnabled(knifeEnabled);
        button->setVisible(true);
    }
}

void MainPanel::setJumpBtnEnable(bool enabled)
{
    m_jumpButton->setEnabled(enabled);
}

void MainPanel::setUseItemBits(unsigned bits)
{
    // Several conditions share the word, each with its own bit. The buttons are touched only when
    // the word really changes, so repeating a call costs nothing.
    const unsigned old = m_nUseItemFlags;
    m_nUseItemFlags |= bits;
    if (m_nUseItemFlags != old)
        updateUseItemBtnNow();
}

void MainPanel::clearUseItemBits(unsigned bits)
{
    const unsigned old = m_nUseItemFlags;
    m_nUseItemFlags &= ~bits;
    if (m_nUseItemFlags != old)
        updateUseItemBtnNow();
}

void MainPanel::updateUseItemBtnNow()
{
    // One missing bit disables all three items. The number in stock plays no part here: a button
    // at 0 can stay enabled, and useItemCallback refuses the use.
    const bool all = m_nUseItemFlags == USE_ITEM_BITS_ALL;
    m_knifeButton->setEnabled(all);
    m_peachButton->setEnabled(all && m_bPeachUnlocked);
    m_peachButton->setVisible(m_bPeachUnlocked);
    m_gourdButton->setEnabled(all && m_bGourdUnlocked);
    m_gourdButton->setVisible(m_bGourdUnlocked);
}

void MainPanel::setUseItemBtnEnable(bool enable)
{
    // Overwrites all bits at once. After false, each condition has to be set again before the
    // items work; after true, clearing any single one switches them off.
    m_nUseItemFlags = enable ? USE_ITEM_BITS_ALL : 0;
    updateUseItemBtnNow();
}

void MainPanel::pauseCallback(pf::Ref*)
{
    if (m_bSuperModeShown)
        return;
    playSoundEffect(kClickSound, false);
    // The pause bits are set before the event, so a listener of PAUSE_GAME already finds the game
    // marked as paused.
    GlobalData::setPauseBits(7);
    dispatch(UserEvent::PAUSE_GAME);
}

void MainPanel::sendJump(int phase)
{
    // The phase is 1 for a press, 2 for a lift and 3 for a move. It travels as a pointer that is
    // valid only during the dispatch.
    dispatch(UserEvent::JUMP, &phase);
}

void MainPanel::resumeFromGuide()
{
    // Cleared before the event for the same reason as in pauseCallback: listeners of RESUME_GAME
    // see the new bits.
    GlobalData::clearPauseBits(kGuidePauseBits);
    dispatch(UserEvent::RESUME_GAME);
}

void MainPanel::jumpCallback(pf::Ref*)
{
    if (m_bSuperModeShown)
        return;
    playSoundEffect(kClickSound, false);
    if (GlobalData::sbStageComplete)
        return;
    // Goes out without a phase, so listeners of JUMP must cope with null data as well as the
    // pointer that sendJump passes.
    dispatch(UserEvent::JUMP);
    if (m_nGuideType == HUD_GUIDE_JUMP)
        guideJump1(false);
}

void MainPanel::jumpCallback2(pf::Ref*, pf::Widget::TouchEventType type)
{
    if (m_bSuperModeShown)
        return;
    // A cancelled touch releases the key like a lift: a held key would fire a
    // queued jump at the next landing.
    int phase = 2;
    switch (type) {
    case pf::Widget::TouchEventType::BEGAN: phase = 1; break;
    case pf::Widget::TouchEventType::MOVED: phase = 3; break;
    case pf::Widget::TouchEventType::ENDED:
    case pf::Widget::TouchEventType::CANCELED: phase = 2; break;
    }
    if (type == pf::Widget::TouchEventType::BEGAN) {
        playSoundEffect1(kJumpSound, false);
        if (m_nGuideType == HUD_GUIDE_JUMP) {
            ZorvaneGame::TalkingSDK_ShiJian(kJumpHintAnalytics);
            if (ISTEACH_JUMP) {
                // The pause is lifted first, so the jump sent afterwards reaches a game that has
                // been resumed.
                resumeFromGuide();
                guideJump1(false);
            } else {
                ISTEACH_JUMP = true;
                resumeFromGuide();
                guideJump1(false);
                sendJump(1);
            }
        }
    }
    // Until the first taught press, moves and lifts that arrive while the hint is up are dropped
    // here. A press gets past because the block above has already ended the hint.
    if (!ISTEACH_JUMP && m_nGuideType == HUD_GUIDE_JUMP)
        return;
    sendJump(phase);
}

void MainPanel::onKeyboardPressedHandler(pf::KeyCode key, pf::Event*)
{
    switch (key) {
    // Item keys pass the matching button as sender, so they meet the same mask, cooldown and stock
    // checks as a touch.
    case pf::KeyCode::KEY_BACKSPACE: useItemCallback(m_knifeButton); break;
    case pf::KeyCode::KEY_LEFT_ARROW: useItemCallback(m_peachButton); break;
    case pf::KeyCode::KEY_RIGHT_ARROW: useItemCallback(m_gourdButton); break;
    case pf::KeyCode::KEY_UP_ARROW:
        if (m_bSuperModeShown)
            return;
        playSoundEffect1(kJumpSound, false);
        if (m_nGuideType == HUD_GUIDE_JUMP) {
            resumeFromGuide();
            guideJump1(false);
        }
        sendJump(1);
        break;
    default: break;
    }
}

void MainPanel::useItemCallback(pf::Ref* sender)
{
    if (m_bSuperModeShown)
        return;
    playSoundEffect(kClickSound, false);
    // The click has already sounded by now, so a tap refused by the cooldown, the rainbow run or
    // an empty stock is still heard.
    if (GlobalData::bRainbowMode || m_fCoolDown > 0.0f)
        return;
    GlobalData* data = GlobalData::getInstance();
    // The knife is the default: any sender other than the peach or gourd button counts as the
    // knife.
    int skill = kKnifeSkill;
    int count = data->getNumOfLeaves();
    if (sender == m_peachButton) {
        skill = kPeachSkill;
        count = data->getNumOfBananas();
    } else if (sender == m_gourdButton) {
        skill = kGourdSkill;
        count = data->getNumOfStones();
    }
    if (count == 0)
        return;
    if (skill == kPeachSkill)
        data->incrStatBananaUse(1);
    else if (skill == kGourdSkill)
        data->incrStatStoneUse(1);
    else
        data->incrStatLeafUse(1);
    // The stock is not lowered here. The numbers on the buttons follow when a change event for the
    // items arrives.
    dispatch(UserEvent::USE_SKILL, &skill);
    if (m_nGuideType == HUD_GUIDE_USE_ITEM) {
        ZorvaneGame::TalkingSDK_ShiJian(kItemHintAnalytics);
        resumeFromGuide();
        guideUseItem(false);
    }
}

void MainPanel::onDebugUseItemHandler(pf::EventCustom* event)
{
    // 2 picks the peach and 3 the gourd; any other number, or no data at all, picks the knife.
    const int which = event != nullptr && event->getUserData() != nullptr ? *static_cast<int*>(event->getUserData()) : 0;
    useItemCallback(which == 2 ? m_peachButton : which == 3 ? m_gourdButton : m_knifeButton);
}

void MainPanel::onHideSettingPanelHandler()
{
    if (m_settingPanel != nullptr) {
        m_settingPanel->removeFromParentAndCleanup(true);
        m_settingPanel = nullptr;
    }
    // Detached without cleanup, since the same dimmer serves the next hint.
    m_dimmer->removeFromParentAndCleanup(false);
    resumeFromGuide();
}

// ---- Cooldown --------------------------------------------------------------

void MainPanel::removeCoolDownTimers()
{
    for (pf::ProgressNode*& timer : m_coolDown) {
        if (timer != nullptr) {
            timer->removeFromParentAndCleanup(true);
            timer = nullptr;
        }
    }
}

void MainPanel::setItemCoolDownTime(float seconds)
{
    // This value is not counted down: it keeps the full length until onCoolDownEnd sets 0, so it
    // tells whether a cooldown runs, not how much is left.
    m_fCoolDown = seconds;
    // Old rings go first, so a new cooldown replaces a running one, and zero or less simply ends
    // it. Their sequences go with them, including the callback that would end the new cooldown
    // early.
    removeCoolDownTimers();
    if (seconds <= 0.0f)
        return;
    IconButton* buttons[3] = {m_knifeButton, m_peachButton, m_gourdButton};
    for (int i = 0; i < 3; ++i) {
        pf::Sprite* black = pf::Sprite::create(kBlack);
        if (black == nullptr)
            black = pf::Sprite::create();
        pf::ProgressNode* timer = pf::ProgressNode::create(black);
        timer->setType(pf::ProgressNode::Type::RADIAL);
        timer->setOpacity(128);
        // The negative x scale mirrors the ring and with it the direction of the sweep.
        timer->setScale(-1.2f, 1.2f);
        timer->setPosition(84.0f, 64.0f);
        buttons[i]->addChild(timer);
        // All three rings run alike: full at once, then empty after the given seconds. Only the
        // first carries the callback, so the end is handled once for all.
        if (i == 0) {
            timer->runAction(pf::Sequence::create(pf::ProgressTo::create(0.0f, 100.0f),
                                                  pf::ProgressTo::create(seconds, 0.0f),
                                                  pf::Call::create([this] { onCoolDownEnd(); })));
        } else {
            timer->runAction(
                pf::Sequence::create(pf::ProgressTo::create(0.0f, 100.0f), pf::ProgressTo::create(seconds, 0.0f)));
        }
        m_coolDown[i] = timer;
    }
}

void MainPanel::onCoolDownEnd()
{
    removeCoolDownTimers();
    m_fCoolDown = 0.0f;
}

// ---- Tutorial hints --------------------------------------------------------

void MainPanel::removeGuideText()
{
    if (m_guideText != nullptr) {
        m_guideText->removeFromParentAndCleanup(true);
        m_guideText = nullptr;
    }
}

void MainPanel::removeGuideArrow(bool notify)
{
    if (m_guideArrow == nullptr)
        return;
    m_guideArrow->stopAllActions();
    m_guideArrow->removeFromParentAndCleanup(true);
    m_guideArrow = nullptr;
    // Replacing an arrow at the start of a hint is silent; only the end of a hint sends the event.
    // Without an arrow the method has already returned, so ending a hint twice reports once.
    if (notify)
        dispatch(UserEvent::GUIDE_HIDE_ARROW);
}

void MainPanel::guideJump1(bool show)
{
    const pf::Size win = ZorvaneGame::getWinSize();
    if (!show) {
        removeGuideText();
        m_dimmer->removeFromParentAndCleanup(false);
        m_nGuideType = HUD_GUIDE_NONE;
        m_jumpButton->stopAllActions();
        // The pulse may have been stopped mid-beat, so the mirrored full size is set outright.
        m_jumpButton->setScale(-1.0f, 1.0f);
        // A hint ended during the fly-in must not leave the button mid-screen.
        m_jumpButton->setPosition(m_jumpHome);
        removeGuideArrow(true);
        return;
    }
    // This count selects the form of the hint. At 0 the button itself flies in from the centre; at
    // 1 or 2 the arrow stands over it at once; above 2 the arrow flies while the button stays.
    // Captions exist for 0, 2 and 3 only.
    const unsigned n = GlobalData::getGuideFlags() & 0xFu;
    removeGuideText();
    m_nGuideType = HUD_GUIDE_JUMP;
    removeGuideArrow(false);
    m_nGuideFlagsCopy = GlobalData::getGuideFlags();

    // Read before the button is moved to the centre, as this is where the flight ends. The button
    // container sits at the panel's origin, so the position stays right when the button changes
    // parent.
    const pf::Vec2 target = m_jumpButton->getPosition();
    const pf::Vec2 centre(win.width / 2.0f, win.height / 2.0f);
    // Taken off and added again so the dimmer lies over everything added before it; the button
    // then follows and stands above the dimmer.
    m_dimmer->removeFromParentAndCleanup(false);
    addChild(m_dimmer);
    moveAbove(m_jumpButton, this);
    if (n == 0) {
        m_jumpButton->setPosition(centre);
        m_jumpButton->setVisible(true);
        m_jumpButton->runAction(pf::EaseSineInOut::create(pf::MoveTo::create(1.0f, target)));
    }
    m_guideArrow = pf::Sprite::create(kGuideArrow);
    if (m_guideArrow == nullptr)
        m_guideArrow = pf::Sprite::create();
    m_guideArrow->setVisible(n > 0);
    addChild(m_guideArrow);
    if (n == 0 || n > 2) {
        // In a 1280 x 720 window the arrow flies from (640, 500) to (1180, 240), ending 140 px
        // above the button. At 0 it stays hidden until guideEnd1 shows it.
        m_guideArrow->setPosition(centre + pf::Vec2(0.0f, 140.0f));
        m_guideArrow->runAction(
            pf::Sequence::create(pf::EaseSineInOut::create(pf::MoveTo::create(1.0f, target + pf::Vec2(0.0f, 140.0f))),
                                 pf::Call::create([this] { guideEnd1(); })));
    } else {
        m_guideArrow->setPosition(target + pf::Vec2(0.0f, 140.0f));
        guideEnd1();
    }

    const char* caption = n == 0 ? "Images/ui/textGuide1.png"
                          : n == 2 ? "Images/ui/textGuide2.png"
                          : n == 3 ? "Images/ui/textGuide3.png"
                                   : nullptr;
    if (caption == nullptr)
        return;
    m_guideText = pf::Sprite::create(caption);
    if (m_guideText == nullptr)
        m_guideText = pf::Sprite::create();
    m_guideText->setAnchorPoint(pf::Vec2(1.0f, 0.0f));
    addChild(m_guideText);
    if (n == 0) {
        m_guideText->setPosition(win.width - 186.0f, 80.0f);
        m_guideText->setScale(0.01f);
        // The fades of zero length act as switches: the caption is invisible for 0.4 s and then
        // appears at once.
        m_guideText->runAction(pf::Sequence::create(
            pf::FadeOut::create(0.0f), pf::Delay::create(0.4f), pf::FadeIn::create(0.0f),
            pf::EaseBackOut::create(pf::ScaleBy::create(0.3f, 1.3f)),
            pf::EaseSineIn::create(pf::ScaleTo::create(0.2f, 1.0f))));
    } else if (n == 2) {
        m_guideText->setPosition(win.width - 140.0f, 70.0f);
    } else {
        m_guideText->setPosition(win.width - 180.0f, 70.0f);
    }
}

void MainPanel::guideEnd1()
{
    // The hint can be left only by jumping, so the button is enabled even if setJumpBtnEnable had
    // switched it off.
    m_jumpButton->setEnabled(true);
    if (m_guideArrow != nullptr) {
        m_guideArrow->setVisible(true);
        m_guideArrow->runAction(bob());
    }
    m_jumpButton->runAction(pulse());
}

void MainPanel::guideUseItem(bool show)
{
    const pf::Size win = ZorvaneGame::getWinSize();
    if (!show) {
        m_dimmer->removeFromParentAndCleanup(false);
        m_nGuideType = HUD_GUIDE_NONE;
        m_knifeButton->stopAllActions();
        // The knife button's own size is 0.8, not 1.
        m_knifeButton->setScale(0.8f);
        m_knifeButton->setPosition(m_knifeHome);
        removeGuideArrow(true);
        return;
    }
    // The second group of four bits counts for items: flags of 0x23 give 2.
    const unsigned m = (GlobalData::getGuideFlags() >> 4) & 0xFu;
    m_nGuideType = HUD_GUIDE_USE_ITEM;
    removeGuideArrow(false);
    const pf::Vec2 target = m_knifeButton->getPosition();
    const pf::Vec2 centre(win.width / 2.0f, win.height / 2.0f);
    // Only the first hint dims the scene and flies the knife button in. Later ones leave it in
    // place and send just the arrow, which is then visible during its flight.
    if (m == 0) {
        m_dimmer->removeFromParentAndCleanup(false);
        addChild(m_dimmer);
        moveAbove(m_knifeButton, this);
        m_knifeButton->setPosition(centre);
        m_knifeButton->setVisible(true);
        m_knifeButton->runAction(pf::EaseSineInOut::create(pf::MoveTo::create(1.0f, target)));
    }
    m_guideArrow = pf::Sprite::create(kGuideArrow);
    if (m_guideArrow == nullptr)
        m_guideArrow = pf::Sprite::create();
    m_guideArrow->setPosition(centre + pf::Vec2(0.0f, 140.0f));
    m_guideArrow->setVisible(m > 0);
    addChild(m_guideArrow);
    m_guideArrow->runAction(
        pf::Sequence::create(pf::EaseSineInOut::create(pf::MoveTo::create(1.0f, target + pf::Vec2(0.0f, 140.0f))),
                             pf::Call::create([this] { guideEnd2(); })));
}

void MainPanel::guideEnd2()
{
    if (m_guideArrow != nullptr) {
        m_guideArrow->setVisible(true);
        m_guideArrow->runAction(bob());
    }
    // Starts after the flight, so the beat is seen at the button's place: 0.8 shrinks to 0.72 and
    // grows back. Unlike guideEnd1 this does not enable the button; the use-item bits still
    // decide.
    m_knifeButton->runAction(pulse());
}

// ---- Letterbox -------------------------------------------------------------

void MainPanel::showSuperModeMask(bool show)
{
    // A repeated request returns here and does not restart the slide.
    if (m_bSuperModeShown == show)
        return;
    m_bSuperModeShown = show;
    m_buttonContainer->setVisible(!show);
    // A hint moves the jump or knife button out of the container, so hiding the container alone
    // would miss them.
    for (IconButton* button : {m_jumpButton, m_knifeButton, m_peachButton, m_gourdButton})
        button->setVisible(!show);
    // onAddedToStage may have left the letterbox hidden and its bars disabled, so both are
    // switched back on first.
    m_letterbox->setVisible(true);
    m_topBar->setEnabled(true);
    m_bottomBar->setEnabled(true);
    m_topBar->stopAllActions();
    // Also cancels the removal that waits at the end of a slide out; otherwise a mask shown again
    // within 0.3 s would be detached while in use.
    m_bottomBar->stopAllActions();
    const float sw = GlobalData::sScreenWidth;
    const float sh = GlobalData::sScreenHeight;
    if (show) {
        if (m_letterbox->getParent() == nullptr)
            addChild(m_letterbox);
        m_topBar->runAction(pf::EaseSineOut::create(pf::MoveTo::create(0.3f, pf::Vec2(sw / 2.0f, sh - 45.0f))));
        m_bottomBar->runAction(pf::EaseSineOut::create(pf::MoveTo::create(0.3f, pf::Vec2(sw / 2.0f, 45.0f))));
        return;
    }
    // Nothing is left to slide when the letterbox was already detached, as a rainbow run does with
    // an idle one.
    if (m_letterbox->getParent() == nullptr)
        return;
    m_topBar->runAction(pf::EaseSineIn::create(pf::MoveTo::create(0.3f, pf::Vec2(sw / 2.0f, sh + 45.0f))));
    // Both bars travel 90 px in 0.3 s, so one callback on the bottom bar is enough to take the
    // pair away.
    m_bottomBar->runAction(pf::Sequence::create(pf::EaseSineIn::create(pf::MoveTo::create(0.3f, pf::Vec2(sw / 2.0f, -45.0f))),
                                                pf::Call::create([this] { removeSuperModeMask(); })));
}

void MainPanel::finishHidingSuperModeMask()
{
    m_topBar->stopAllActions();
    m_bottomBar->stopAllActions();
    // Puts the bars where the slide would have ended, so the next show starts from outside the
    // screen.
    m_topBar->setPosition(GlobalData::sScreenWidth / 2.0f, GlobalData::sScreenHeight + 45.0f);
    m_bottomBar->setPosition(GlobalData::sScreenWidth / 2.0f, -45.0f);
    removeSuperModeMask();
}

void MainPanel::removeSuperModeMask()
{
    // Without cleanup and still held by the panel, the letterbox and its bars are ready for the
    // next show.
    m_letterbox->removeFromParentAndCleanup(false);
}
