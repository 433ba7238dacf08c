/*
 * Turns custom events and key releases into panels, pauses, saves and server messages for the
 * screen on stage. init registers handlers for the pause, resume, quit and waiting events; these
 * show or hide panels through openSlot and closeSlot, which own the reference behind each slot
 * pointer. Handlers take their decisions from the global pause flags in GlobalData, so a sender
 * has to set those before it dispatches. A stage end saves, reports and opens one closing panel,
 * then raises PAUSE_GAME, which comes back to this layer's own handler. Listeners are live only
 * between the end of the enter transition and the start of the exit transition. Fades run beside
 * all this on one sprite and a scheduled music step.
 */
#include "SceneLayerBase.h"

#include "SpriteBase.h"
#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/ConditionItem.h"
#include "data/DataClock.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/AtlasImage.h"
#include "foundation/ParamEvent.h"
#include "foundation/Utils.h"
#include "hud/ConditionPanel.h"
#include "hud/FailedPanel.h"
#include "hud/PausePanel.h"
#include "hud/QuickBuyPanel.h"
#include "hud/QuitPanel.h"
#include "hud/ResultPanel.h"
#include "hud/RevivePanel.h"
#include "hud/WaitingPanel.h"
#include "net/NetMsgBase.h"
#include "net/NetService.h"
#include "net/StatInfo.h"
#include "platform/actions/Call.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/actions/FadeTo.h"
#include "platform/input/KeyListener.h"
#include "platform/base/Log.h"
#include "platform/nodes/RenderTexture.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"
#include "screens/RankingPanel.h"

const char* const SceneLayerBase::kSceneChangeSound = "Audio/xiaoshi.ogg";
SceneLayerBase* SceneLayerBase::s_pSharedLayer = nullptr;

namespace {

// Each setup casts its panel with static_cast, without a check, to the type its own maker creates.
// Whoever replaces a maker with one for another panel type therefore has to replace the matching
// setup too. The panels are created when a lambda is called, not when the table is filled.
tagRUN_PANEL_MAKERS defaultRunPanelMakers()
{
    tagRUN_PANEL_MAKERS makers;
    makers.createRevive = [] { return static_cast<SpriteBase*>(RevivePanel::create()); };
    makers.createCondition = [] { return static_cast<SpriteBase*>(ConditionPanel::create()); };
    makers.createResult = [] { return static_cast<SpriteBase*>(ResultPanel::create()); };
    makers.createFailed = [] { return static_cast<SpriteBase*>(FailedPanel::create()); };
    makers.createQuickBuy = [] { return static_cast<SpriteBase*>(QuickBuyPanel::create()); };
    makers.pickQuickBuyItems = [] { return QuickBuyPanel::pickItems(); };
    makers.createRanking = [] { return static_cast<SpriteBase*>(RankingPanel::create()); };
    makers.setupRanking = [](SpriteBase* panel, int gameMode) {
        static_cast<RankingPanel*>(panel)->initWithArgs(gameMode);
    };
    makers.setupResult = [](SpriteBase* panel, ConditionItem* tier, ConditionItem* figures) {
        static_cast<ResultPanel*>(panel)->setDataItem(tier, figures);
    };
    makers.setupFailed = [](SpriteBase* panel, ConditionItem* item) {
        static_cast<FailedPanel*>(panel)->setDataItem(item);
    };
    return makers;
}

} // namespace

// Filled during static initialisation, which only stores lambdas; no panel or engine object is
// touched that early.
tagRUN_PANEL_MAKERS SceneLayerBase::s_runPanelMakers = defaultRunPanelMakers();

namespace {

const char* const kItemAtlas = "Configs/gameItem_atlas.plist";
const char* const kFadeInMusicKey = "fadeInBgdMusic";
const char* const kFadeOutMusicKey = "fadeOutBgdMusic";
const char* const kHideReviveKey = "delayHideRevivePanel";
constexpr float kMusicFactorRate = 2.0f;
constexpr float kFadeImageSide = 64.0f;
constexpr float kHideReviveDelay = 0.1f;
constexpr unsigned kStageEndPauseBits = 3;
constexpr unsigned kDistanceBits = 0xFFFFFF;

// The payload is a pointer to the sender's unsigned, read during the dispatch. An event without a
// payload, or no event, counts as flags 0.
unsigned flagsBehind(pf::EventCustom* event)
{
    const auto* flags = event ? static_cast<const unsigned*>(event->getUserData()) : nullptr;
    return flags ? *flags : 0u;
}

} // namespace

SceneLayerBase::SceneLayerBase()
{
    m_contentNode = pf::Node::create();
    m_panelRoot = pf::Node::create();
    if (m_contentNode != nullptr)
        addChild(m_contentNode, kContentZOrder);
    if (m_panelRoot != nullptr)
        addChild(m_panelRoot, kPanelRootZOrder);
}

// Slots are released directly rather than through closeSlot, so no resumeGame call is made while
// the layer is being torn down.
SceneLayerBase::~SceneLayerBase()
{
    if (m_keyListener != nullptr) {
        // peekInstance may answer null when the engine is already gone; then there is no
        // dispatcher to leave, and only the layer's own reference is dropped.
        if (pf::Engine* engine = pf::Engine::peekInstance())
            engine->getEventDispatcher()->removeListener(m_keyListener);
        m_keyListener->release();
        m_keyListener = nullptr;
    }
    m_customListeners.removeAllCustomEventListeners();
    SpriteBase** slots[] = {&m_pausePanel,  &m_quitPanel,     &m_revivePanel,  &m_conditionPanel, &m_resultPanel,
                            &m_failedPanel, &m_quickBuyPanel, &m_rankingPanel, &m_waitingPanel};
    for (SpriteBase** slot : slots) {
        if (*slot != nullptr) {
            (*slot)->release();
            *slot = nullptr;
        }
    }
    if (m_blur != nullptr) {
        m_blur->release();
        m_blur = nullptr;
    }
    // A newer layer may have run init before this one dies; its entry must stay.
    if (s_pSharedLayer == this)
        s_pSharedLayer = nullptr;
}

void SceneLayerBase::resetForTests()
{
    s_pSharedLayer = nullptr;
    s_runPanelMakers = defaultRunPanelMakers();
}

// ---- listeners --------------------------------------------------------------

void SceneLayerBase::listenToCustomEvent(const std::string& eventName, const CustomListenerList::Callback& callback)
{
    m_customListeners.listenToCustomEvent(eventName, callback);
}

void SceneLayerBase::enableAllCustomEventListeners(bool enable)
{
    m_customListeners.enableAllCustomEventListeners(enable);
}

void SceneLayerBase::removeAllCustomEventListeners()
{
    m_customListeners.removeAllCustomEventListeners();
}

// ---- lifecycle --------------------------------------------------------------

bool SceneLayerBase::init()
{
    // The shared pointer and the listeners are set only after the base init succeeded, so a failed
    // layer never becomes the shared one.
    if (!pf::Layer::init())
        return false;
    s_pSharedLayer = this;
    AtlasImage::createAtlasImage(kItemAtlas);

    m_keyListener = pf::KeyListener::create();
    // The layer keeps its own reference because the listener is taken out of the dispatcher on
    // each exit and put back on the next enter. It is not registered here yet, so no key arrives
    // before the enter transition has finished.
    m_keyListener->retain();
    m_keyListener->onKeyPressed = [this](pf::KeyCode key, pf::Event* event) { onKeyboardPressedHandler(key, event); };
    m_keyListener->onKeyReleased = [this](pf::KeyCode key, pf::Event* event) { onKeyboardReleasedHandler(key, event); };

    // Stage begin, stage end, revive and restart have handlers in this class but get no listener
    // here; a layer that wants them has to register them with listenToCustomEvent.
    listenToCustomEvent(UserEvent::PAUSE_GAME, [this](pf::EventCustom* e) { onPauseGameHandler(e); });
    listenToCustomEvent(UserEvent::RESUME_GAME, [this](pf::EventCustom* e) { onResumeGameHandler(e); });
    listenToCustomEvent(UserEvent::QUIT_PANEL_HIDE, [this](pf::EventCustom* e) { onDisplayQuitHandler(e); });
    listenToCustomEvent(UserEvent::WAITING_PANEL_SHOW, [this](pf::EventCustom* e) { onShowWaitingPanelHandler(e); });
    listenToCustomEvent(UserEvent::WAITING_PANEL_TIMEOUT,
                        [this](pf::EventCustom* e) { onWaitingPanelTimeoutHandler(e); });
    return true;
}

// Updates start here, before the transition runs, so an attached blur target is already drawn
// while the screen comes in. Keys and custom events wait for onEnterTransitionDidFinish.
void SceneLayerBase::onEnter()
{
    pf::Layer::onEnter();
    scheduleUpdate();
}

void SceneLayerBase::onEnterTransitionDidFinish()
{
    pf::Layer::onEnterTransitionDidFinish();
    if (m_keyListener != nullptr)
        pf::Engine::getInstance()->getEventDispatcher()->addNodeListener(m_keyListener, this);
    m_customListeners.enableAllCustomEventListeners(true);
}

// Undoes both onEnter's scheduleUpdate and the listener registration as soon as the screen begins
// to leave, so a back key during the transition does not open a panel on the outgoing screen.
void SceneLayerBase::onExitTransitionDidStart()
{
    pf::Layer::onExitTransitionDidStart();
    if (m_keyListener != nullptr)
        pf::Engine::getInstance()->getEventDispatcher()->removeListener(m_keyListener);
    m_customListeners.enableAllCustomEventListeners(false);
    unscheduleUpdate();
}

void SceneLayerBase::onExit()
{
    pf::Layer::onExit();
    // A scene that outlives the game data (a late engine end) has nothing to save.
    if (GlobalData::s_pInstance != nullptr)
        GlobalData::s_pInstance->flushUserData();
}

void SceneLayerBase::update(float)
{
    // Attaching a target is what turns this drawing on; the flag set by setLayerBlur is not
    // consulted.
    if (m_blur != nullptr && m_contentNode != nullptr) {
        m_blur->begin();
        m_blur->visitNode(m_contentNode);
        m_blur->end();
    }
}

void SceneLayerBase::setBlurTarget(pf::RenderTexture* target)
{
    if (target == m_blur)
        return;
    // The new target is retained before the old one is released, so it survives even if the old
    // one held its last other reference.
    if (target != nullptr)
        target->retain();
    if (m_blur != nullptr)
        m_blur->release();
    m_blur = target;
}

void SceneLayerBase::setLayerBlur(bool blur)
{
    if (m_bBlur != blur)
        m_bBlur = blur;
}

void SceneLayerBase::pauseGame()
{
    setLayerBlur(true);
}

void SceneLayerBase::resumeGame()
{
    setLayerBlur(false);
}

void SceneLayerBase::prepareScene(float) {}

// ---- keys -------------------------------------------------------------------

void SceneLayerBase::onKeyboardPressedHandler(pf::KeyCode, pf::Event*) {}

// Acts on release, not on press. The pause event travels through the dispatcher instead of a
// direct call, so every other listener of PAUSE_GAME hears the back key as well.
void SceneLayerBase::onKeyboardReleasedHandler(pf::KeyCode key, pf::Event*)
{
    if (key == pf::KeyCode::KEY_BACK) {
        // The old flags must be read before they are overwritten, since the quit panel receives
        // them. The event carries the address of this local, so a handler may read it during the
        // dispatch but must not keep it.
        unsigned before = GlobalData::getPauseFlags();
        GlobalData::setPauseFlags(kBackKeyPauseFlags);
        ParamEvent event(UserEvent::PAUSE_GAME, &before, nullptr);
        pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    } else if (key == pf::KeyCode::KEY_MENU) {
        ZorvaneGame::viewMoreGames();
    }
}

// ---- event handlers ---------------------------------------------------------

void SceneLayerBase::onPauseGameHandler(pf::EventCustom* event)
{
    // Both tests read the global flags as they are now, not the event's payload. The two bits are
    // independent, so one event can open both panels.
    if (GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_PANEL))
        showPausePanel(true);
    // The payload holds the flags from before the pause; they go on to QuitPanel::pushQuitPanel.
    if (GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_QUIT))
        showQuitPanel(true, flagsBehind(event));
    GlobalData::getInstance()->flushUserData();
    GlobalData::setBackgroundMusicPauseBits(GlobalData::bRainbowMode ? GlobalData::BGD_MUSIC_PAUSE_RUN
                                                                     : GlobalData::BGD_MUSIC_PAUSE_APP);
}

void SceneLayerBase::onResumeGameHandler(pf::EventCustom*)
{
    // A bonus run overrides the layer's own track kind. Closing the two panels afterwards calls
    // resumeGame only for a slot that was really occupied.
    GlobalData::playBackgroundMusic(GlobalData::bRainbowMode ? GlobalData::BGD_MUSIC_RAINBOW : getBgdMusicKind());
    showPausePanel(false);
    showQuitPanel(false, 0);
}

void SceneLayerBase::onRestartGameHandler(pf::EventCustom*) {}

void SceneLayerBase::onDisplayQuitHandler(pf::EventCustom* event)
{
    // The same event can open or close the panel: the quit bit decides, so a sender that wants it
    // closed clears the bit first.
    showQuitPanel(GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_QUIT), flagsBehind(event));
}

void SceneLayerBase::onShowReviveHandler(pf::EventCustom* event)
{
    // The payload is read as an int: non-zero shows the panel, while zero or no payload hides it.
    const auto* value = event ? static_cast<const int*>(event->getUserData()) : nullptr;
    showRevivePanel(value != nullptr && *value != 0);
}

void SceneLayerBase::delayHideRevivePanel(float)
{
    showRevivePanel(false);
}

void SceneLayerBase::onShowWaitingPanelHandler(pf::EventCustom* event)
{
    // Expects a ParamEvent with a vector of ints and a vector of strings; another event type, a
    // null pointer or fewer than four ints is ignored. For example, ints 1, 1500, 7, 8 show the
    // panel with 1.5 seconds and pass 7 and 8 on unchanged. The vectors arrive as untyped
    // pointers, so the sender must use exactly these types.
    auto* withParam = dynamic_cast<ParamEvent*>(event);
    if (withParam == nullptr)
        return;
    const auto* ints = static_cast<const std::vector<int>*>(withParam->getUserData());
    const auto* texts = static_cast<const std::vector<std::string>*>(withParam->getParam2());
    if (ints == nullptr || texts == nullptr || ints->size() <= 3)
        return;
    // Both vectors are copied first, so opening the panel no longer depends on the sender's
    // storage.
    const std::vector<int> v = *ints;
    const std::vector<std::string> words = *texts;
    showWaitingPanel(v[0] != 0, static_cast<float>(v[1]) * 0.001f, words, v[2], v[3]);
}

void SceneLayerBase::onWaitingPanelTimeoutHandler(pf::EventCustom*)
{
    showWaitingPanel(false, 0.0f, std::vector<std::string>(), 0, 0);
}

// ---- panel slots ------------------------------------------------------------

void SceneLayerBase::openSlot(SpriteBase*& slot, const std::function<SpriteBase*()>& make,
                              const std::function<void(SpriteBase*)>& setup, int z, bool pauses, const char* name)
{
    // This test comes before anything else, so side effects placed inside a maker, such as
    // counting a death or pushing the quit flags, happen only when a panel is really going to
    // open.
    if (slot != nullptr)
        return;
    // Checked before pauseGame, so a missing maker does not leave the layer paused with nothing to
    // close.
    if (!make) {
        pf::logInfo("SceneLayerBase: the %s panel is not built yet; nothing shown", name);
        return;
    }
    if (pauses)
        pauseGame();
    SpriteBase* panel = make();
    if (panel == nullptr) {
        pf::logError("SceneLayerBase: the %s panel could not be made", name);
        return;
    }
    // This reference belongs to the slot, apart from the one the panel root takes in addChild;
    // closeSlot and the destructor give it back.
    panel->retain();
    // The slot is filled before setup runs, so a show request for the same panel made from within
    // setup is dropped rather than building a second one.
    slot = panel;
    if (setup)
        setup(panel);
    m_panelRoot->addChild(panel, z);
}

void SceneLayerBase::closeSlot(SpriteBase*& slot, bool pauses)
{
    if (slot == nullptr)
        return;
    // The slot is emptied before the panel leaves its parent, so a second close reached from the
    // panel's cleanup finds nothing and cannot release twice. The slot's reference is dropped only
    // after the removal, which keeps the panel alive through it. resumeGame comes last, when the
    // slot already reads as empty.
    SpriteBase* panel = slot;
    slot = nullptr;
    panel->removeFromParentAndCleanup(true);
    panel->release();
    if (pauses)
        resumeGame();
}

void SceneLayerBase::showPausePanel(bool show)
{
    if (!show) {
        closeSlot(m_pausePanel, true);
        return;
    }
    openSlot(m_pausePanel, [] { return static_cast<SpriteBase*>(PausePanel::create()); }, nullptr, kPauseZOrder,
             true, "pause");
}

void SceneLayerBase::showQuitPanel(bool show, unsigned flags)
{
    if (!show) {
        closeSlot(m_quitPanel, true);
        return;
    }
    // The flags are pushed inside the maker, so they are in place before QuitPanel::create runs
    // and are not pushed again while the panel is open.
    openSlot(m_quitPanel,
             [flags] {
                 QuitPanel::pushQuitPanel(flags);
                 return static_cast<SpriteBase*>(QuitPanel::create());
             },
             nullptr, kQuitZOrder, true, "quit");
}

void SceneLayerBase::showRevivePanel(bool show)
{
    if (!show) {
        closeSlot(m_revivePanel, true);
        return;
    }
    // An empty maker is passed on as null instead of being wrapped, so openSlot can still
    // recognise it and no death is counted.
    const auto& make = s_runPanelMakers.createRevive;
    openSlot(m_revivePanel,
             make ? std::function<SpriteBase*()>([make] {
                 // The count stops at 4: a stored 3 becomes 4, while a stored 4 gives 5, which is
                 // not written.
                 const int times = GlobalData::getDieTimes() + 1;
                 if (times <= 4)
                     GlobalData::setDieTimes(times);
                 return make();
             })
                  : nullptr,
             nullptr, kRunPanelZOrder, true, "revive");
}

void SceneLayerBase::showConditionPanel(bool show)
{
    if (!show) {
        closeSlot(m_conditionPanel, true);
        return;
    }
    openSlot(m_conditionPanel, s_runPanelMakers.createCondition, nullptr, kRunPanelZOrder, true, "condition");
}

void SceneLayerBase::showResultPanel(bool show, ConditionItem* tier, ConditionItem* figures)
{
    if (!show) {
        closeSlot(m_resultPanel, true);
        return;
    }
    // The setup is captured by value and runs before showResultPanel returns. The two items are
    // passed on as plain pointers; this layer neither retains nor releases them.
    const auto& setup = s_runPanelMakers.setupResult;
    openSlot(m_resultPanel, s_runPanelMakers.createResult,
             [setup, tier, figures](SpriteBase* panel) {
                 if (setup)
                     setup(panel, tier, figures);
             },
             kRunPanelZOrder, true, "result");
}

void SceneLayerBase::showFailedPanel(bool show, ConditionItem* item)
{
    if (!show) {
        closeSlot(m_failedPanel, true);
        return;
    }
    const auto& setup = s_runPanelMakers.setupFailed;
    openSlot(m_failedPanel, s_runPanelMakers.createFailed,
             [setup, item](SpriteBase* panel) {
                 if (setup)
                     setup(panel, item);
             },
             kRunPanelZOrder, true, "failed");
}

void SceneLayerBase::showQuickBuyPanel(bool show)
{
    if (!show) {
        closeSlot(m_quickBuyPanel, false);
        return;
    }
    // The only slot that does not pause: opening and closing it leave the pause state alone, so it
    // can stay up while onStageBeginHandler resumes the game.
    openSlot(m_quickBuyPanel, s_runPanelMakers.createQuickBuy, nullptr, kOfferZOrder, false, "quick-buy");
}

void SceneLayerBase::showRankingPanel(bool show)
{
    if (!show) {
        closeSlot(m_rankingPanel, true);
        return;
    }
    // The game mode is read when the panel is built, so it must still be that of the finished run.
    const auto& setup = s_runPanelMakers.setupRanking;
    openSlot(m_rankingPanel, s_runPanelMakers.createRanking,
             [setup](SpriteBase* panel) {
                 if (setup)
                     setup(panel, GlobalData::getInstance()->getGameMode());
             },
             kOfferZOrder, true, "ranking");
}

void SceneLayerBase::showWaitingPanel(bool show, float seconds, const std::vector<std::string>& texts, int a, int b)
{
    if (!show) {
        closeSlot(m_waitingPanel, true);
        return;
    }
    openSlot(m_waitingPanel, [] { return static_cast<SpriteBase*>(WaitingPanel::create()); },
             [seconds, texts, a, b](SpriteBase* panel) {
                 static_cast<WaitingPanel*>(panel)->setArgs(seconds, texts, a, b);
             },
             kWaitingZOrder, true, "waiting");
}

// ---- stage begin and end ----------------------------------------------------

void SceneLayerBase::onStageBeginHandler(pf::EventCustom*)
{
    // Closed first, so the condition panel's own resume is done before an offer is opened.
    showConditionPanel(false);
    GlobalData* data = GlobalData::getInstance();
    const int level = data->getStageLevel();
    const unsigned guide = GlobalData::getGuideFlags();
    // Offers come at levels 5, 10, 15 and so on; the test for more than 2 keeps out level 0, which
    // also divides by 5. The guide flags need something in bits 4 to 7 and a value above 2 in the
    // low four bits: 0x13 passes, 0x12 and 0x03 do not.
    if (level > 2 && level % 5 == 0 && (guide & 0xF0u) != 0 && (guide & 0xFu) > 2) {
        std::vector<std::string> items;
        if (s_runPanelMakers.pickQuickBuyItems)
            items = s_runPanelMakers.pickQuickBuyItems();
        else
            pf::logInfo("SceneLayerBase: no quick-buy items can be picked yet");
        // An empty pick opens nothing, and the stage still begins.
        if (!items.empty())
            showQuickBuyPanel(true);
    }
    // Sent whether or not an offer is shown. The resume handler starts the music and closes the
    // pause and quit panels; it does not touch the quick-buy slot.
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::RESUME_GAME);
}

// Runs and kills each have their own day stamp, so each pair rolls over by itself. If the stored
// days are 100 and today is 101, the run count restarts at 1, the kill count at this run's kills,
// and both reward marks at 0. Another run on day 101 adds to the counts and leaves the reward
// marks alone.
void SceneLayerBase::countVersusDay()
{
    GlobalData* data = GlobalData::getInstance();
    const int today = DataClock::dayNumber();
    const int kills = data->getNumOfKills();
    if (data->getLastVersusDay() == today) {
        data->incrTodayVersusTimes(1);
    } else {
        data->setLastVersusDay(today);
        data->setTodayVersusTimes(1);
        data->setTodayVersusTimesReward(0);
    }
    if (data->getLastVersusKillDay() == today) {
        data->incrTodayVersusKills(kills);
    } else {
        data->setLastVersusKillDay(today);
        data->setTodayVersusKills(kills);
        data->setTodayVersusKillsReward(0);
    }
}

void SceneLayerBase::sendStageEndRequest(int gameMode)
{
    GlobalData* data = GlobalData::getInstance();
    // The side picks which category is read, and the role level is looked up for that same side;
    // the two must not be mixed.
    const bool wolf = data->getWolfPlayer();
    const int category = wolf ? data->getWolfCategory() : data->getRabbitCategory();
    const int roleLevel = data->getRoleCategoryLevel(category, wolf);
    const int animalType = wolf ? 2 : 1;
    NetMsgBase* msg = nullptr;
    // Infinity posts the distance; every other mode takes the battle branch, which reads
    // VersusData. onStageEndHandler calls this only for infinity and versus.
    if (gameMode == GlobalData::GAME_MODE_INFINITY) {
        msg = NetMsgBase::create("/api/saveprocess", UserEvent::NULL_MSG, -1);
        msg->setDiscardable(false);
        msg->addProp("animalType", animalType);
        // Only the low 24 bits of the score are sent: 1200 stays 1200, while 16777221 would go out
        // as 5.
        msg->addProp("distance", static_cast<int>(static_cast<unsigned>(GlobalData::getLastDistanceScore())
                                                  & kDistanceBits));
        msg->addProp("category", category);
        msg->addProp("roleLevel", roleLevel);
    } else {
        VersusData* versus = VersusData::getInstance();
        RecordItem& player = versus->getPlayerRecord();
        // The player record is held by reference, so this raises the stored title itself, and
        // never lowers it: with 3 stored, a 5 replaces it and a 2 does not. It comes before the
        // message is filled so that the higher title is the one sent.
        if (versus->getTitle() > player.title)
            player.title = versus->getTitle();
        msg = NetMsgBase::create("/api/finishbattle", UserEvent::NULL_MSG, -1);
        msg->setDiscardable(false);
        msg->addProp("animalType", animalType);
        msg->addProp("category", category);
        msg->addProp("level", roleLevel);
        msg->addProp("title", static_cast<int>(player.title));
        msg->addProp("killed", versus->getKills());
        msg->addProp("battleId", versus->getBattleId());
    }
    NetService::getInstance()->postMsg(msg);
}

void SceneLayerBase::onStageEndHandler(pf::EventCustom* event)
{
    if (m_bStageEnded) {
        pf::logDebug("SceneLayerBase: a second stage end on one run layer is ignored");
        return;
    }
    // Set before any other work, so a stage end raised from inside a panel, request or listener
    // called below is dropped too.
    m_bStageEnded = true;
    GlobalData* data = GlobalData::getInstance();
    const int mode = data->getGameMode();
    // The day counts are brought up to date before the flush that follows, so that save already
    // contains them.
    if (mode == GlobalData::GAME_MODE_VERSUS)
        countVersusDay();
    data->flushUserData();
    // The revive panel is closed a tenth of a second later rather than inside this event; if its
    // slot is empty by then, nothing happens.
    scheduleOnce([this](float dt) { delayHideRevivePanel(dt); }, kHideReviveDelay, kHideReviveKey);

    // The payload must be a ConditionItem or null. A tier means a completed stage and wins over
    // the game mode; without one, the mode picks between ranking and failure.
    auto* tier = event ? static_cast<ConditionItem*>(event->getUserData()) : nullptr;
    // A plain custom event, or none, gives null here, and the result panel is then set up without
    // figures.
    auto* withParam = dynamic_cast<ParamEvent*>(event);
    auto* figures = withParam ? static_cast<ConditionItem*>(withParam->getParam2()) : nullptr;
    if (tier != nullptr) {
        StatInfo::statGameDetail(true);
        showResultPanel(true, tier, figures);
    } else if (mode == GlobalData::GAME_MODE_INFINITY) {
        // Records are updated before the ranking panel opens. This is after the flush above; the
        // base pause handler, reached by the dispatch at the end, flushes again.
        data->updateRecords();
        sendStageEndRequest(mode);
        StatInfo::statGameDetail(true);
        showRankingPanel(true);
    } else if (mode == GlobalData::GAME_MODE_VERSUS) {
        sendStageEndRequest(mode);
        StatInfo::statGameDetail(GlobalData::sbStageComplete);
        showRankingPanel(true);
    } else {
        StatInfo::statGameDetail(false);
        showFailedPanel(true, nullptr);
    }
    // The bits must be set before the dispatch, because onPauseGameHandler decides from them what
    // to show.
    GlobalData::setPauseBits(kStageEndPauseBits);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::PAUSE_GAME);
}

// ---- fades ------------------------------------------------------------------

void SceneLayerBase::startFade(float seconds, bool black, bool fadeIn)
{
    // Either music step of an interrupted fade stops here, since its end call never comes.
    unschedule(kFadeInMusicKey);
    unschedule(kFadeOutMusicKey);
    // The colour argument counts only when a new sprite is made: a white fade interrupted by a
    // black one goes on with the white image.
    if (m_fadeSprite != nullptr) {
        m_fadeSprite->stopAllActions();
    } else {
        m_fadeSprite = pf::Sprite::create(black ? "Images/ui/black.png" : "Images/ui/white.png");
        // Without its image the fade still runs, so its end call is reached.
        if (m_fadeSprite == nullptr)
            m_fadeSprite = pf::Sprite::create();
    }
    // The image is taken as 64 units square and stretched over the screen: a width of 640 gives a
    // horizontal scale of 10.
    m_fadeSprite->setScale(GlobalData::sScreenWidth / kFadeImageSide, GlobalData::sScreenHeight / kFadeImageSide);
    m_fadeSprite->setPosition(GlobalData::sScreenWidth * 0.5f, GlobalData::sScreenHeight * 0.5f);
    // A fade-in starts fully covered and clears; a fade-out starts clear. A reused sprite jumps to
    // that starting opacity too.
    m_fadeSprite->setOpacity(fadeIn ? 255 : 0);
    // A reused sprite already hangs in the panel root and must not be added twice. The panel root
    // holds the sprite for the layer; m_fadeSprite takes no reference of its own.
    if (m_fadeSprite->getParent() == nullptr)
        m_panelRoot->addChild(m_fadeSprite, kFadeZOrder);
    if (fadeIn) {
        // The end call goes through the virtual method, so an override in a derived layer is
        // reached.
        m_fadeSprite->runAction(
            pf::Sequence::create(pf::FadeTo::create(seconds, 0), pf::Call::create([this] { onFadeInEnd(); })));
        m_fMusicFactor = 0.0f;
        schedule([this](float dt) { fadeInBgdMusic(dt); }, kFadeInMusicKey);
    } else {
        m_fadeSprite->runAction(
            pf::Sequence::create(pf::FadeTo::create(seconds, 255), pf::Call::create([this] { onFadeOutEnd(); })));
        m_fMusicFactor = 1.0f;
        schedule([this](float dt) { fadeOutBgdMusic(dt); }, kFadeOutMusicKey);
    }
}

void SceneLayerBase::fadeInProc(float seconds, bool black)
{
    startFade(seconds, black, true);
}

void SceneLayerBase::fadeOutProc(float seconds, bool black)
{
    startFade(seconds, black, false);
}

void SceneLayerBase::onFadeInEnd()
{
    unschedule(kFadeInMusicKey);
    if (m_fadeSprite != nullptr) {
        // The member is cleared before the removal because it holds no reference, and the sprite
        // may be destroyed by it. The next startFade then makes a new sprite with the requested
        // colour.
        pf::Sprite* fade = m_fadeSprite;
        m_fadeSprite = nullptr;
        fade->removeFromParentAndCleanup(true);
    }
}

// The cover is removed as soon as it is fully opaque, so whatever lies beneath shows again unless
// the screen has changed by then.
void SceneLayerBase::onFadeOutEnd()
{
    unschedule(kFadeOutMusicKey);
    if (m_fadeSprite != nullptr) {
        pf::Sprite* fade = m_fadeSprite;
        m_fadeSprite = nullptr;
        fade->removeFromParentAndCleanup(true);
    }
}

void SceneLayerBase::fadeInBgdMusic(float dt)
{
    // Starting from 0, the factor reaches 1 after half a second whatever the fade's length, and
    // keeps rising until onFadeInEnd: about 2 after a one-second fade.
    m_fMusicFactor += kMusicFactorRate * dt;
}

void SceneLayerBase::fadeOutBgdMusic(float dt)
{
    // Starting from 1, it passes 0 after half a second; a one-second fade ends near -1.
    m_fMusicFactor -= kMusicFactorRate * dt;
}

void SceneLayerBase::changeScene(int code)
{
    playSoundEffect(kSceneChangeSound, false);
    // A later call overwrites the code, so getTargetSceneCode answers the most recent request, or
    // 0 before the first.
    m_nTargetSceneCode = code;
}
