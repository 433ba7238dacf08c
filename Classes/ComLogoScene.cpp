/*
 * Logs the player in while a waiting panel is up, then moves on to one of two scenes. The layer's
 * init subscribes to the reply and time-out events, posts the request and opens the panel. Each
 * event handler only records what happened and calls removeThis, which is the single gate: it
 * tests the recorded flags, closes the panel and changes the scene once.
 */
#include "ComLogoScene.h"

#include "SceneWrapper.h"
#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "foundation/ParamEvent.h"
#include "foundation/TextConfig.h"
#include "net/NetMsgBase.h"
#include "net/NetService.h"
#include "net/StatInfo.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "foundation/Utils.h"
#include "platform/actions/Call.h"
#include "platform/actions/FadeIn.h"
#include "platform/actions/FadeOut.h"
#include "platform/io/Json.h"
#include "platform/actions/RemoveSelf.h"
#include "platform/actions/Sequence.h"
#include "platform/nodes/Sprite.h"
#include "screens/LoginReward.h"

#include <new>
#include <string>
#include <vector>

const char* const ComLogoScene::kLoginPath = "/api/users";

namespace {
constexpr int kLoginAnalyticsEvent = 102;
constexpr float kLogoFadeSeconds = 0.5f;
const char* const kLogoImages[] = {"Images/ui/logo06.png", "Images/ui/logo07.png", "Images/ui/logo08.png",
                                   "Images/ui/logo09.png"};
// Has to equal the number of entries in kLogoImages: a larger value makes showLogo read past the
// array, a smaller one leaves out the last logos.
constexpr int kLogoCount = 4;

void askForTheWaitingPanel()
{
    // The vectors and the event live on this stack frame, so a listener may use the pointers only
    // during dispatchEvent.
    std::vector<int> ints = {1, ComLogoScene::kWaitMilliseconds, 0, 0};
    std::vector<std::string> texts = {TextConfig::getText("lblText019", std::string())};
    ParamEvent show(UserEvent::WAITING_PANEL_SHOW, &ints, &texts);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&show);
}
}

SceneWrapper* ComLogoScene::createScene()
{
    SceneWrapper* scene = SceneWrapper::create();
    ComLogoScene* layer = create();
    if (scene == nullptr || layer == nullptr)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

ComLogoScene* ComLogoScene::create()
{
    // Construction has two phases: only a layer whose init succeeded is handed to the autorelease
    // pool. One that failed is deleted here, and deleting null does nothing.
    auto* layer = new (std::nothrow) ComLogoScene();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool ComLogoScene::init()
{
    if (!SceneLayerBase::init())
        return false;
    // Both listeners are registered before the request is posted and the panel is asked for, so
    // neither a reply nor a time-out can come too early to be heard.
    listenToCustomEvent(UserEvent::QUERY_ROLE_INFO, [this](pf::EventCustom* e) { onRecvUserInfo(e); });
    listenToCustomEvent(UserEvent::WAITING_PANEL_TIMEOUT, [this](pf::EventCustom* e) { onConnectTimeoutHandler(e); });

    const std::string channel = ZorvaneGame::getChannelUniqueId();
    // The event named here must stay the one that onRecvUserInfo listens for, or the reply does
    // not open the gate.
    NetMsgBase* login = NetMsgBase::create(kLoginPath, UserEvent::QUERY_ROLE_INFO, -1);
    login->addProp("channel", channel.empty() ? std::string("unknown") : channel);
    NetService* service = NetService::getInstance();
    service->postMsg(login);
    service->loadMsgQueue();

    GlobalData::getInstance()->incrLoginTimes(1);
    LoginReward::makeTimeStamp();
    StatInfo::statLogin();
    ZorvaneGame::TalkingSDK_ShiJian(kLoginAnalyticsEvent);

    askForTheWaitingPanel();
    // Covers an answer that was dispatched while init was still running; otherwise both flags are
    // still false and the call returns at once.
    removeThis();
    return true;
}

void ComLogoScene::onRecvUserInfo(pf::EventCustom* event)
{
    // An event of another type gives null here, but the cast of its second parameter to pf::Json
    // is unchecked. A reply without a data item leaves chgNameTimes at 0 and still opens the gate,
    // so it routes like a server value of 0.
    auto* reply = dynamic_cast<ParamEvent*>(event);
    auto* root = reply ? static_cast<pf::Json*>(reply->getParam2()) : nullptr;
    if (pf::Json* data = root ? root->getItem("data") : nullptr)
        chgNameTimes = data->getInt("chgNameTimes", 0);
    userInfoReceived = true;
    removeThis();
}

void ComLogoScene::onConnectTimeoutHandler(pf::EventCustom*)
{
    timedOut = true;
    removeThis();
}

void ComLogoScene::removeThis()
{
    if (!logoDone || !(userInfoReceived || timedOut) || m_bRouted)
        return;
    // Set before the calls below, so that an event they set off cannot route a second time.
    m_bRouted = true;
    showWaitingPanel(false, 0.0f, std::vector<std::string>(), 0, 0);
    // The condition groups as (chgNameTimes > 0 || timedOut). A reply with 0 leads to the name
    // entry, a reply with 3 to the mode choice, and a time-out to the mode choice although
    // chgNameTimes is still 0.
    ZorvaneGame::changeScene(chgNameTimes > 0 || timedOut ? SCENE_CHOOSE_MODE : SCENE_CHANGE_NAME);
}

void ComLogoScene::playLogoSequence()
{
    logoDone = false;
    showLogo(0);
}

void ComLogoScene::showLogo(int index)
{
    pf::Sprite* logo = pf::Sprite::create(kLogoImages[index]);
    if (logo == nullptr)
        logo = pf::Sprite::create();
    const pf::Size& win = ZorvaneGame::getWinSize();
    logo->setPosition(win.width * 0.5f, win.height * 0.5f);
    logo->setOpacity(0);
    getContentNode()->addChild(logo);
    // The callback sits between the two fades, so the next logo fades in while this one fades out.
    logo->runAction(pf::Sequence::create(pf::FadeIn::create(kLogoFadeSeconds),
                                         pf::Call::create([this, index] { onLogoShown(index); }),
                                         pf::FadeOut::create(kLogoFadeSeconds), pf::RemoveSelf::create()));
}

void ComLogoScene::onLogoShown(int index)
{
    if (index + 1 < kLogoCount) {
        showLogo(index + 1);
        return;
    }
    logoDone = true;
    if (!userInfoReceived)
        askForTheWaitingPanel();
    removeThis();
}

void ComLogoScene::logoZoomStep(pf::Node* node)
{
    if (node != nullptr)
        node->setScale(5.0f);
    playSoundEffect("Audio/miss.ogg", false);
}

void ComLogoScene::logoSoundStep()
{
    playSoundEffect("Audio/diushi.ogg", false);
}
