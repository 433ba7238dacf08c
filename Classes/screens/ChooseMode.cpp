/*
 * Builds the home screen in init and from then on reacts to taps and custom events. A mode button
 * stores the chosen mode in GlobalData and starts a load; when LOADING_COMPLETE arrives, the
 * pooled heroes go back, the day's scenario count is updated and ScenarioScene takes over. The
 * newcomer notice and the guide are linked by events: NEWER_TASK_SHOW runs the newcomer check and
 * NEWER_TASK_HIDE opens the guide on the stage button.
 */
#include "screens/ChooseMode.h"

#include "ScenarioScene.h"
#include "SceneWrapper.h"
#include "UserEvent.h"
#include "WaitForLoading.h"
#include "ZorvaneGame.h"
#include "data/DataClock.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/ParamEvent.h"
#include "foundation/SpinePool.h"
#include "foundation/Utils.h"
#include "hud/IconButton.h"
#include "platform/ui/Button.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/FadeTransition.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/Sequence.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/SystemLabel.h"
#include "screens/LoginReward.h"
#include "screens/NewerTask.h"
#include "screens/ScreenParts.h"
#include "screens/SoundSetting.h"

#include <algorithm>

// Lives as long as the process, not as long as a screen or a day: init copies it and clears it, so
// a home built later does not open the login reward by itself.
bool ChooseMode::s_bTodayFirstTime = true;

namespace {

const char* const kClickSound = "Audio/click.ogg";
// Puts the loading overlay over the panels, which are added without an explicit order.
constexpr int kOverlayZOrder = 999;
// The low four bits of the guide flags hold the jump count, so it ranges from 0 to 15.
constexpr unsigned kJumpCountMask = 0xF;
constexpr unsigned kNewcomerJumpLimit = 4;

// Takes the hero from the pool instead of creating it, so it has to go back through releaseHero.
// When the pool has none the result is null, and releaseHero later skips that field.
pf::SkeletonNode* makeHero(pf::Node* parent, const char* skeleton, const char* skin, const pf::Vec2& at, float scale)
{
    pf::SkeletonNode* hero = SpinePool::getInstance()->createInstance(skeleton);
    if (hero == nullptr)
        return nullptr;
    hero->setSkin(skin);
    hero->setAnimation(0, "start", true);
    hero->setTimeScale(0.8f);
    hero->setPosition(at);
    hero->setScale(scale);
    parent->addChild(hero);
    return hero;
}

} // namespace

ChooseMode::ChooseMode() : m_guide(this) {}

ChooseMode::~ChooseMode() = default;

SceneWrapper* ChooseMode::createScene()
{
    return ScreenParts::wrapLayer<ChooseMode>();
}

ChooseMode* ChooseMode::create()
{
    // The layer joins the autorelease pool only once init has succeeded; a failed one is deleted
    // at once, so the pool is never left with a dangling pointer.
    ChooseMode* layer = new ChooseMode();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void ChooseMode::registerSceneCode()
{
    ZorvaneGame::registerScene(SCENE_CHOOSE_MODE, [] { return static_cast<pf::Scene*>(createScene()); });
}

// The three mode buttons differ only in their icons and x. A null result stays in the member,
// which is why init tests each button before it attaches a listener.
IconButton* ChooseMode::makeModeButton(const char* normalIcon, const char* pressedIcon, float x)
{
    IconButton* button = IconButton::create("Images/ui/bgMainBt.png", "Images/ui/bgMainBt.png", "");
    if (button == nullptr)
        return nullptr;
    button->setPressedActionEnabled(true);
    button->setZoomScale(-0.2f);
    pf::Sprite* normal = pf::Sprite::create(normalIcon);
    pf::Sprite* pressed = pf::Sprite::create(pressedIcon);
    for (pf::Sprite* icon : {normal, pressed})
        if (icon != nullptr)
            icon->setPosition(205.0f, 72.0f);
    button->setIcon(normal, pressed);
    button->setPosition(x, 90.0f);
    button->setScale(0.9f);
    getContentNode()->addChild(button);
    return button;
}

// Marks a mode as closed: a prompt with a pulsing number 70 above the button, a lock on its icon,
// and the button disabled. The prompt hangs on the content node, so the button's own 0.9 scale
// does not touch it; the lock is a child of the button and shrinks with it.
void ChooseMode::lockModeButton(IconButton* button, const char* numberImage)
{
    if (button == nullptr)
        return;
    pf::Sprite* prompt = ScreenParts::addSprite(getContentNode(), "Images/ui/stage/unlock/prompt.png",
                                                button->getPosition() + pf::Vec2(0.0f, 70.0f));
    if (prompt != nullptr) {
        prompt->setScale(0.8f);
        ScreenParts::pulseForever(ScreenParts::addSprite(prompt, numberImage, pf::Vec2(78.0f, 23.0f)), 1.2f, 0.6f);
    }
    ScreenParts::addSprite(button, "Images/ui/stage/unlock/lock.png", pf::Vec2(205.0f, 70.0f));
    // init still attaches a click listener to a locked button afterwards; this disabled state is
    // what keeps the mode closed.
    button->setEnabled(false);
}

bool ChooseMode::init()
{
    if (!SceneLayerBase::init())
        return false;
    const pf::Size& win = ZorvaneGame::getWinSize();
    const float W = win.width;
    const float H = win.height;
    pf::Node* content = getContentNode();
    GlobalData* data = GlobalData::getInstance();

    if (pf::Sprite* bgd = ScreenParts::createCoverSprite("Images/ui/home/bgd.jpg", W, H))
        content->addChild(bgd);
    // The heroes bob by different heights and times (10 in 0.9 s, 20 in 0.5 s), so they do not
    // move in step.
    m_wolfHero = makeHero(content, "Spines/pelvor/pv", "pv1", pf::Vec2(0.17f * W, 0.35f * H), 2.7f);
    applyYoyo(m_wolfHero, 10.0f, 0.9f);
    m_rabbitHero = makeHero(content, "Spines/skarrow/sk", "sk1", pf::Vec2(0.8f * W, 0.35f * H), 2.88f);
    applyYoyo(m_rabbitHero, 20.0f, 0.5f);
    ScreenParts::pulseForever(ScreenParts::addSprite(content, "Images/ui/home/gameLogo.png",
                                                     pf::Vec2(0.5f * W, 0.45f * H)),
                              0.96f, 1.0f);
    if (pf::Sprite* small = ScreenParts::addSprite(content, "Images/ui/home/logo1.png", pf::Vec2(10.0f, H - 50.0f))) {
        small->setAnchorPoint(pf::Vec2(0.0f, 0.5f));
        small->setScale(0.9f);
    }
    m_stageButton = makeModeButton("Images/ui/stage/btnStageNormal.png", "Images/ui/stage/btnStageDown.png", 0.2f * W);
    m_infinityButton =
        makeModeButton("Images/ui/stage/btnInfinityNormal.png", "Images/ui/stage/btnInfinityDown.png", 0.8f * W);
    m_versusButton = makeModeButton("Images/ui/stage/versusBtnNormal.png", "Images/ui/stage/versusBtnDown.png", 0.5f * W);
    // A value of 0 means locked. It is read only while the screen is built, so a mode opened later
    // shows on the next home, not on this one.
    if (data->getInfinityMode() == 0)
        lockModeButton(m_infinityButton, "Images/ui/stage/unlock/10.png");
    if (data->getVersusMode() == 0)
        lockModeButton(m_versusButton, "Images/ui/stage/unlock/5.png");

    m_settingButton = pf::Button::create("Images/ui/btnSetting.png");
    if (m_settingButton != nullptr) {
        m_settingButton->setZoomScale(-0.2f);
        m_settingButton->setPosition(W - 64.0f, H - 64.0f);
        content->addChild(m_settingButton);
    }
    m_quitButton = pf::Button::create("quit.png");
    if (m_quitButton != nullptr) {
        m_quitButton->setZoomScale(-0.2f);
        m_quitButton->setPosition(W - 64.0f, H - 174.0f);
        content->addChild(m_quitButton);
    }
    if (m_stageButton != nullptr)
        m_stageButton->addClickEventListener([this](pf::Ref* s) { onClickBtn1Callback(s); });
    if (m_infinityButton != nullptr)
        m_infinityButton->addClickEventListener([this](pf::Ref* s) { onClickBtn2Callback(s); });
    if (m_versusButton != nullptr)
        m_versusButton->addClickEventListener([this](pf::Ref* s) { onClickBtn3Callback(s); });
    if (m_settingButton != nullptr)
        m_settingButton->addClickEventListener([this](pf::Ref* s) { onClickSettingBtnHandler(s); });
    if (m_quitButton != nullptr)
        m_quitButton->addClickEventListener([this](pf::Ref* s) { onClickQuitGameBtnHandler(s); });

    // The start sequence.
    const int day = DataClock::dayNumber();
    const bool reward = LoginReward::hasLoginReward();
    // Must be copied before the flag is cleared; the other way round the reward panel below could
    // never open.
    const bool first = s_bTodayFirstTime;
    s_bTodayFirstTime = false;
    // Counts the homes built today, whether or not a panel opens. With 120 stored, day 120 adds
    // one to the count, while day 121 stores 121 and restarts the count at 1.
    if (data->getLastLoginRewardDay() == day) {
        data->incrTodayLoginRewardTimes(1);
    } else {
        data->setLastLoginRewardDay(day);
        data->setTodayLoginRewardTimes(1);
    }
    // Only one of the two runs here. When the reward goes first, the newcomer check waits for a
    // NEWER_TASK_SHOW event.
    if (reward && first) {
        if (LoginReward* panel = LoginReward::create()) {
            panel->setPosition(W * 0.5f, H * 0.5f);
            addChild(panel);
        }
    } else {
        // Called directly because the listener for this handler is added only at the end of init.
        // Null will do, since the handler does not use its event.
        onShowNewerTaskPanelHandler(nullptr);
    }
    // The name in the versus record wins; the game's own player name is used only when that one is
    // empty.
    std::string name = VersusData::getInstance()->getPlayerRecord().name;
    if (name.empty())
        name = ZorvaneGame::getPlayerName();
    if (pf::SystemLabel* label = pf::SystemLabel::create(name, "", 20.0f)) {
        label->setAnchorPoint(pf::Vec2(0.0f, 0.0f));
        label->setPosition(4.0f, 2.0f);
        content->addChild(label);
    }
    GlobalData::playBackgroundMusic(GlobalData::BGD_MUSIC_MENU);
    ZorvaneGame::gameMenuCanvas();
    listenToCustomEvent(UserEvent::NEWER_TASK_SHOW, [this](pf::EventCustom* e) { onShowNewerTaskPanelHandler(e); });
    listenToCustomEvent(UserEvent::NEWER_TASK_HIDE, [this](pf::EventCustom* e) { onHideNewerTaskPanelHandler(e); });
    return true;
}

void ChooseMode::applyYoyo(pf::Node* node, float dy, float seconds)
{
    ScreenParts::bobForever(node, pf::Vec2(0.0f, dy), seconds);
}

// Shared path of the three mode buttons. The loading event carries no mode, so the mode has to be
// in GlobalData before the load starts.
void ChooseMode::chooseMode(int mode)
{
    playSoundEffect(kClickSound, false);
    GlobalData::getInstance()->setGameMode(mode);
    preloadNow();
}

void ChooseMode::onClickBtn1Callback(pf::Ref*)
{
    chooseMode(GlobalData::GAME_MODE_STAGE);
}

void ChooseMode::onClickBtn2Callback(pf::Ref*)
{
    chooseMode(GlobalData::GAME_MODE_INFINITY);
}

void ChooseMode::onClickBtn3Callback(pf::Ref*)
{
    chooseMode(GlobalData::GAME_MODE_VERSUS);
}

void ChooseMode::preloadNow()
{
    // The overlay swallows later taps; a second listener would leave twice.
    if (m_bLoading)
        return;
    // Never set back to false: one load ends with leaving this screen.
    m_bLoading = true;
    // Listening starts before the overlay is added, so a completion sent while it is being added
    // is not missed.
    listenToCustomEvent(UserEvent::LOADING_COMPLETE, [this](pf::EventCustom* e) { onLoadingCompleteHandler(e); });
    if (WaitForLoading* overlay = WaitForLoading::create())
        addChild(overlay, kOverlayZOrder);
}

void ChooseMode::onLoadingCompleteHandler(pf::EventCustom*)
{
    removeThis();
}

// Takes the member by reference and clears it, so a second call does nothing. The listeners are
// dropped first, so that a pooled skeleton cannot call back into a screen that is gone.
void ChooseMode::releaseHero(pf::SkeletonNode*& hero)
{
    if (hero == nullptr)
        return;
    hero->setEndListener(nullptr);
    hero->setStartListener(nullptr);
    hero->setCompleteListener(nullptr);
    hero->setEventListener(nullptr);
    // Leaving the parent drops the parent's reference, which could be the last one. This extra
    // reference keeps the hero alive until the pool has it, and the release below balances it.
    hero->retain();
    hero->removeFromParentAndCleanup(false);
    SpinePool::getInstance()->releaseInstance(hero);
    hero->release();
    hero = nullptr;
}

// The order matters: the heroes go back while the screen still stands, and the day's count is
// written before nextScene, so whatever reads it from there on already includes this visit.
void ChooseMode::removeThis()
{
    releaseHero(m_wolfHero);
    releaseHero(m_rabbitHero);
    GlobalData* data = GlobalData::getInstance();
    const int day = DataClock::dayNumber();
    if (data->getLastScenarioDay() == day) {
        data->incrTodayScenarioTimes(1);
    } else {
        data->setLastScenarioDay(day);
        data->setTodayScenarioTimes(1);
    }
    ScenarioScene::nextScene();
}

// Guide flags of 0 also mean a jump count of 0, so the next newcomer check passes again. The
// unlocked modes, the stage level and the day counters are not reset here.
void ChooseMode::debugClearUserData(pf::Ref*)
{
    GlobalData* data = GlobalData::getInstance();
    data->setNumOfApples(0);
    data->setNumOfBananas(0);
    data->setNumOfCarrots(0);
    data->setNumOfLeaves(0);
    data->setNumOfMeats(0);
    data->setNumOfStones(0);
    data->setNumOfCoins(0);
    data->setNumOfRabbits(0);
    data->setNumOfWolves(0);
    GlobalData::setDieTimes(0);
    GlobalData::setGuideFlags(0);
}

void ChooseMode::onClickSettingBtnHandler(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    SceneWrapper* settings = SoundSetting::createScene();
    if (settings == nullptr)
        return;
    // The scene is pushed, not replaced, so home stays on the stack beneath the settings.
    pf::Engine::getInstance()->pushScene(pf::FadeTransition::create(1.0f, settings, pf::Color3B::BLACK));
}

// Closes nothing itself: it sets the pause flags and announces PAUSE_GAME together with the flags
// as they were before.
void ChooseMode::onClickQuitGameBtnHandler(pf::Ref*)
{
    unsigned before = GlobalData::getPauseFlags();
    GlobalData::setPauseFlags(kBackKeyPauseFlags);
    // Both the event and the value it points to live on this stack frame, so a listener must copy
    // the old flags during the dispatch and not keep the pointer.
    ParamEvent event(UserEvent::PAUSE_GAME, &before, nullptr);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void ChooseMode::onShowNewerTaskPanelHandler(pf::EventCustom*)
{
    // Only the low bits count: flags of 0x25 give 5 and return, flags of 0x34 give 4 and go on.
    if ((GlobalData::getGuideFlags() & kJumpCountMask) > kNewcomerJumpLimit)
        return;
    // This wipes the jump count too, so the check keeps passing, with a new grant each time, until
    // the count rises above 4. The grant comes before the notice and stands even if the notice
    // cannot be created.
    GlobalData::setGuideFlags(0);
    GlobalData::getInstance()->incrNumOfLeaves(1);
    if (NewerTask* notice = NewerTask::create()) {
        notice->setAnchorPoint(pf::Vec2(0.0f, 0.0f));
        notice->setPosition(0.0f, 0.0f);
        addChild(notice);
    }
}

void ChooseMode::onHideNewerTaskPanelHandler(pf::EventCustom*)
{
    showGuide(m_stageButton, true);
}

// With show false the guide is closed and the target is ignored.
void ChooseMode::showGuide(pf::Node* target, bool show)
{
    if (!show) {
        m_guide.close();
        return;
    }
    // The same spot init gives the stage button, 0.2 of the width and 90 up (256 and 90 at a width
    // of 1280); move both together. The guide gets a pointer to this local.
    const pf::Vec2 point(0.2f * ZorvaneGame::getWinSize().width, 90.0f);
    m_guide.open(target, &GuideOverlay::kHomeStage, [](pf::Node* t) { ScreenParts::pulseForever(t, 1.1f, 0.75f); },
                 &point);
}
