/*
 * Lets the player pick the wolf or the rabbit, stores the choice in GlobalData and leads on to the
 * shop, ranking, mode and upgrade screens. Init builds the nodes and then has setRoleMode lay them
 * out; taps on the heroes run the same method again. Outside stage mode, init also asks the server
 * for the player's own rank, and the reply may open a guide on the ranking button. Tapping that
 * button while the guide is open marks the hint as seen.
 */
#include "screens/SelectRole.h"

#include "SceneWrapper.h"
#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/DataClock.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/ParamEvent.h"
#include "foundation/Utils.h"
#include "hud/IconButton.h"
#include "net/NetMsgBase.h"
#include "net/NetService.h"
#include "platform/ui/Button.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FadeTransition.h"
#include "platform/scene/Scene.h"
#include "platform/io/Json.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"
#include "screens/BrakmoorShop.h"
#include "screens/ChooseMode.h"
#include "screens/LoginReward.h"
#include "screens/ScreenParts.h"
#include "screens/TopRecord.h"
#include "screens/UpgradePanel.h"

namespace {

const char* const kClickSound = "Audio/click.ogg";

} // namespace

SelectRole::SelectRole() : m_guide(this) {}

SceneWrapper* SelectRole::createScene()
{
    return ScreenParts::wrapLayer<SelectRole>();
}

SelectRole* SelectRole::create()
{
    SelectRole* layer = new SelectRole();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void SelectRole::registerSceneCode()
{
    // Only the factory is stored here; the cast gives the lambda the return type pf::Scene*.
    ZorvaneGame::registerScene(SCENE_SELECT_ROLE, [] { return static_cast<pf::Scene*>(createScene()); });
}

pf::Sprite* SelectRole::createImageSprite(const std::string& image)
{
    return ScreenParts::createCoverSprite(image, GlobalData::sScreenWidth, GlobalData::sScreenHeight);
}

// Looked up by tag on each call. In stage mode init adds no such button, so the result is null,
// which showGuide takes as nothing to point at.
pf::Node* SelectRole::getRankButton() const
{
    return getContentNode()->getChildByTag(kRankButtonTag);
}

bool SelectRole::init()
{
    if (!SceneLayerBase::init())
        return false;
    GlobalData* data = GlobalData::getInstance();
    const int mode = data->getGameMode();
    pf::Node* content = getContentNode();
    if (pf::Sprite* bgd = createImageSprite("Images/ui/home/bgd.jpg"))
        content->addChild(bgd);
    // Lies over the background but under everything added later, at 208 of 255, about 82 percent
    // opaque.
    if (pf::Sprite* shade = createImageSprite("Images/ui/black.png")) {
        shade->setOpacity(208);
        content->addChild(shade);
    }
    m_wolfHero = pf::Button::create("Images/ui/home/pelvor.png");
    m_rabbitHero = pf::Button::create("Images/ui/home/skarrow.png");
    // Both heroes, and both shop buttons below, are required because setRoleMode uses them without
    // a null check. The other buttons are optional and are simply left out when they can't be
    // made.
    if (m_wolfHero == nullptr || m_rabbitHero == nullptr)
        return false;
    m_wolfHero->setPosition(448.0f, 432.0f);
    content->addChild(m_wolfHero);
    m_rabbitHero->setPosition(896.0f, 432.0f);
    content->addChild(m_rabbitHero);

    // This sprite is never added; it only gives the width by which the shop buttons are parked and
    // slid. Without the image the width keeps its initial value.
    if (pf::Sprite* measure = pf::Sprite::create("Images/ui/mall/title.png"))
        m_fShopWidth = measure->getContentSize().width;
    const float w = m_fShopWidth;
    m_leftShop = pf::Button::create("Images/ui/mall/title.png");
    m_rightShop = pf::Button::create("Images/ui/mall/title.png");
    if (m_leftShop == nullptr || m_rightShop == nullptr)
        return false;
    // The left shop starts just off the screen and the right one flush with the right edge, which
    // is the rabbit layout; setRoleMode slides them from there.
    m_leftShop->setPosition(-w / 2.0f, 360.0f);
    content->addChild(m_leftShop);
    m_rightShop->setPosition(1280.0f - w / 2.0f, 360.0f);
    content->addChild(m_rightShop);

    m_dayButton = pf::Button::create("Images/ui/store/btngetDay.png");
    if (m_dayButton != nullptr) {
        m_dayButton->setZoomScale(-0.2f);
        m_dayButton->setPosition(180.0f, 180.0f);
        m_dayButton->addClickEventListener([this](pf::Ref* s) { onClickDaygetBtnCallback(s); });
        addChild(m_dayButton);
        ScreenParts::pulseForever(m_dayButton, 1.2f, 0.6f);
    }
    m_homeButton = pf::Button::create("Images/ui/btnNext.png");
    if (m_homeButton != nullptr) {
        // The negative x scale mirrors the "next" arrow so that it points back.
        m_homeButton->setScale(-0.8f, 0.8f);
        m_homeButton->setZoomScale(-0.2f);
        m_homeButton->setPosition(64.0f, 656.0f);
        m_homeButton->addClickEventListener([this](pf::Ref* s) { onClickHomeBtn1Callback(s); });
        content->addChild(m_homeButton);
    }
    m_startButton = IconButton::create("Images/ui/bgMainBt.png", "Images/ui/bgMainBt.png", "");
    if (m_startButton != nullptr) {
        if (pf::Sprite* icon = pf::Sprite::create("Images/ui/btnNext2.png")) {
            icon->setPosition(208.0f, 68.0f);
            m_startButton->setIcon(icon);
        }
        m_startButton->setPressedActionEnabled(true);
        m_startButton->setZoomScale(-0.2f);
        m_startButton->setPosition(640.0f, mode == GlobalData::GAME_MODE_STAGE ? 120.0f : 100.0f);
        m_startButton->addClickEventListener([this](pf::Ref* s) { onClickStartBtnCallback(s); });
        content->addChild(m_startButton);
    }
    if (mode != GlobalData::GAME_MODE_STAGE) {
        if (pf::Button* rank = pf::Button::create("Images/ui/btnRank.png")) {
            rank->setTag(kRankButtonTag);
            rank->setPressedActionEnabled(true);
            rank->setZoomScale(-0.2f);
            rank->setPosition(1200.0f, 656.0f);
            rank->addClickEventListener([this](pf::Ref* s) { onClickRecordBtnCallback(s); });
            content->addChild(rank);
            scaleAnimateCtrl(rank);
        }
    }
    // Has to exist before setRoleMode runs below, as that places the group above the hero not
    // chosen.
    m_hintGroup = pf::Sprite::create();
    addChild(m_hintGroup);
    ScreenParts::bobForever(ScreenParts::addSprite(m_hintGroup, "Images/ui/btnGuide.png", pf::Vec2(0.0f, 0.0f)),
                            pf::Vec2(0.0f, -40.0f), 0.5f);
    ScreenParts::pulseForever(ScreenParts::addSprite(m_hintGroup, "Images/ui/textSelectTips.png", pf::Vec2(0.0f, 50.0f)),
                              1.3f, 0.5f);

    m_wolfHero->addClickEventListener([this](pf::Ref* s) { onClickRoleBtn1Callback(s); });
    m_rabbitHero->addClickEventListener([this](pf::Ref* s) { onClickRoleBtn2Callback(s); });
    m_leftShop->addClickEventListener([this](pf::Ref* s) { onClickShopBtn1Callback(s); });
    m_rightShop->addClickEventListener([this](pf::Ref* s) { onClickShopBtn2Callback(s); });
    // Both replies share one handler, which tells them apart by game mode. The listeners are in
    // place before the request is posted, so no reply can come too early for them.
    listenToCustomEvent(UserEvent::QUERY_MYDIST_ORDER, [this](pf::EventCustom* e) { onGetMyOrderHandler(e); });
    listenToCustomEvent(UserEvent::QUERY_MYVERSUS_ORDER, [this](pf::EventCustom* e) { onGetMyOrderHandler(e); });
    GlobalData::playBackgroundMusic(GlobalData::BGD_MUSIC_MENU);

    // The first visit of a day stores the day, sets the count to 1 and opens on the wolf; later
    // visits that day raise the count and open on the rabbit. With day 100 stored, a visit on day
    // 101 gives the wolf and the next one the rabbit. Any different day counts as new, even an
    // earlier one.
    const int today = DataClock::dayNumber();
    bool firstToday = false;
    if (today == data->getLastWolfUnlockDay()) {
        data->incrTodayWolfUnlockTimes(1);
    } else {
        data->setLastWolfUnlockDay(today);
        data->setTodayWolfUnlockTimes(1);
        firstToday = true;
    }
    // The initial flag forces the layout even if the stored side already matches, and keeps the
    // hero's voice silent.
    setRoleMode(firstToday, true);

    if (mode != GlobalData::GAME_MODE_STAGE) {
        const bool endless = mode == GlobalData::GAME_MODE_INFINITY;
        NetMsgBase* msg = NetMsgBase::create(endless ? "/api/showmydisrank" : "/api/showmybattlerank",
                                             endless ? UserEvent::QUERY_MYDIST_ORDER : UserEvent::QUERY_MYVERSUS_ORDER, 1);
        // Reads the side that setRoleMode has just stored, so this must come after it. Changing
        // sides later sends no new request.
        msg->addProp("animalType", data->getWolfPlayer() ? 2 : 1);
        NetService::getInstance()->postMsg(msg);
    }
    return true;
}

// The first leg moves at constant speed and the way back is eased. The two cancel out, so the node
// doesn't drift however long it repeats.
void SelectRole::applyYoyo(pf::Node* node, float dy, float seconds)
{
    if (node == nullptr)
        return;
    pf::MoveBy* move = pf::MoveBy::create(seconds, pf::Vec2(0.0f, dy));
    node->runAction(pf::RepeatForever::create(
        pf::Sequence::create(move, pf::EaseSineInOut::create(move->reverse()), nullptr)));
}

void SelectRole::scaleAnimateCtrl(pf::Node* node)
{
    if (node == nullptr)
        return;
    // Without the stop, a repeated call would run two pulses at once, and without the reset the
    // new one would start from a half-grown scale. The guide uses this too, to emphasise the
    // button and to restore it on closing.
    node->stopAllActions();
    node->setScale(1.0f);
    ScreenParts::pulseForever(node, 1.2f, 0.5f);
}

// Stores the side and moves the screen to match: the chosen hero is bright and bobbing, the other
// dimmed and small, and only the chosen side's shop is on screen.
void SelectRole::setRoleMode(bool wolf, bool initial)
{
    GlobalData* data = GlobalData::getInstance();
    // Tapping the hero already chosen neither replays the voice nor restarts the animations.
    if (!initial && data->getWolfPlayer() == wolf)
        return;
    data->setWolfPlayer(wolf);
    const float W = GlobalData::sScreenWidth;
    const float H = GlobalData::sScreenHeight;
    const float w = m_fShopWidth;
    // A bob stopped midway leaves its hero off its place, so the positions are set again after the
    // stop.
    m_wolfHero->stopAllActions();
    m_rabbitHero->stopAllActions();
    m_wolfHero->setPosition(0.35f * W, 0.6f * H);
    m_rabbitHero->setPosition(0.7f * W, 0.6f * H);
    if (!initial)
        playSoundEffect(wolf ? "Audio/choosePelvor.ogg" : "Audio/chooseSkarrow.ogg", false);
    pf::Button* chosen = wolf ? m_wolfHero : m_rabbitHero;
    pf::Button* other = wolf ? m_rabbitHero : m_wolfHero;
    chosen->setOpacity(255);
    chosen->setScale(1.0f);
    applyYoyo(chosen, wolf ? 10.0f : 20.0f, wolf ? 0.9f : 0.5f);
    other->setOpacity(64);
    other->setScale(0.7f);
    // With a width of 1280 and shops 200 wide, the wolf puts the left shop at x 100 and the right
    // one at 1380, just outside; the rabbit puts them at -100 and 1180. The hidden shop is
    // disabled as well, so it takes no taps while it slides out.
    m_leftShop->runAction(pf::MoveTo::create(0.25f, pf::Vec2(wolf ? w / 2.0f : -w / 2.0f, H / 2.0f)));
    m_leftShop->setEnabled(wolf);
    m_rightShop->runAction(pf::MoveTo::create(0.25f, pf::Vec2(wolf ? W + w / 2.0f : W - w / 2.0f, H / 2.0f)));
    m_rightShop->setEnabled(!wolf);
    // Uses the x of the hero not chosen, to point at the other option.
    m_hintGroup->setPosition(wolf ? 0.7f * W : 0.35f * W, H - 100.0f);
}

void SelectRole::onGetMyOrderHandler(pf::EventCustom* event)
{
    // The cast also copes with a null event or one of another type. The second parameter is taken
    // to be a pf::Json without a check, so whoever sends these events must pass one there.
    const auto* withParam = dynamic_cast<ParamEvent*>(event);
    const auto* root = withParam != nullptr ? static_cast<const pf::Json*>(withParam->getParam2()) : nullptr;
    const pf::Json* data = root != nullptr ? root->getItem("data") : nullptr;
    if (data == nullptr)
        return;
    const unsigned flags = GlobalData::getGuideFlags();
    if (GlobalData::getInstance()->getGameMode() == GlobalData::GAME_MODE_VERSUS) {
        // A reference to the shared record, so title and kills are stored there even when no hint
        // is shown.
        RecordItem& own = VersusData::getInstance()->getPlayerRecord();
        own.title = data->getInt("title", 0);
        own.kills = data->getInt("killed", 0);
        // A reply without a rank reads as kNoRank and fails the test below: 5 kills but no rank
        // opens no guide. A hint whose flag is already set isn't shown again.
        const int rank = data->getInt("rank", kNoRank);
        if (own.kills > 0 && rank <= kNoRank - 1 && (flags & kBattleRankHint) == 0)
            showGuide(getRankButton(), kBattleRankHint, true);
        return;
    }
    // The distance is used only to decide on the hint and isn't stored.
    const int distance = data->getInt("distance", 0);
    const int rank = data->getInt("rank", kNoRank);
    if (distance > 0 && rank <= kNoRank - 1 && (flags & kDistRankHint) == 0)
        showGuide(getRankButton(), kDistRankHint, true);
}

void SelectRole::showGuide(pf::Node* target, unsigned hintBit, bool show)
{
    if (!show) {
        // Taken before close(), so the check below doesn't depend on what the guide keeps once
        // closed. The ranking button then gets its normal pulse back.
        pf::Node* lifted = m_guide.getTarget();
        m_guide.close();
        if (lifted != nullptr && lifted == getRankButton())
            scaleAnimateCtrl(lifted);
        return;
    }
    // Without a target the dark layer would lock the screen.
    if (target == nullptr)
        return;
    // The two rank hints pass the rank button layout and its pulse; any other hint opens with
    // neither.
    const bool rankHint = hintBit == kDistRankHint || hintBit == kBattleRankHint;
    m_guide.open(target, rankHint ? &GuideOverlay::kRankButton : nullptr,
                 rankHint ? GuideOverlay::Emphasis([](pf::Node* t) { scaleAnimateCtrl(t); }) : nullptr);
}

// Replaces this screen with the upgrade panel; if that can't be made, the player stays here.
void SelectRole::removeThis()
{
    if (SceneWrapper* scene = UpgradePanel::createScene())
        pf::Engine::getInstance()->replaceScene(scene);
}

// Pushed rather than replaced, so this screen stays on the scene stack and is returned to when the
// ranking is popped.
void SelectRole::pushRankingScreen()
{
    if (pf::Scene* ranking = TopRecord::createScene())
        pf::Engine::getInstance()->pushScene(pf::FadeTransition::create(1.0f, ranking, pf::Color3B::BLACK));
}

void SelectRole::onClickRoleBtn1Callback(pf::Ref*)
{
    setRoleMode(true, false);
}

void SelectRole::onClickRoleBtn2Callback(pf::Ref*)
{
    setRoleMode(false, false);
}

void SelectRole::onClickShopBtn1Callback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    BrakmoorShop::pushWithFade();
}

void SelectRole::onClickShopBtn2Callback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    BrakmoorShop::pushWithFade();
}

void SelectRole::onClickDaygetBtnCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    if (LoginReward* panel = LoginReward::create()) {
        panel->setPosition(640.0f, 360.0f);
        panel->setFromBtn(true);
        addChild(panel);
    }
}

void SelectRole::onClickHomeBtn1Callback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    if (SceneWrapper* scene = ChooseMode::createScene())
        pf::Engine::getInstance()->replaceScene(scene);
}

void SelectRole::onClickStartBtnCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    removeThis();
}

void SelectRole::onClickRecordBtnCallback(pf::Ref*)
{
    playSoundEffect(kClickSound, false);
    // The hint counts as seen only if the guide is open at the tap; otherwise its flag stays clear
    // and it can still appear later. The OR keeps the other hints' bits.
    if (m_guide.getOverlay() != nullptr) {
        const int mode = GlobalData::getInstance()->getGameMode();
        const unsigned bit = mode == GlobalData::GAME_MODE_VERSUS ? kBattleRankHint : kDistRankHint;
        GlobalData::setGuideFlags(GlobalData::getGuideFlags() | bit);
    }
    pushRankingScreen();
}
