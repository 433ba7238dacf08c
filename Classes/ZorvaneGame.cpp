/*
 * Runs the parts of the game that outlive single screens, from one object with a 0.05 s tick. The
 * tick moves calls from the host out of a locked inbox into delayed calls, advances the network
 * service and times the logout before the application ends. Server replies arrive as events; three
 * of them form the versus handshake, where each reply posts the next request until the run's
 * screen opens. Screens are built through a table from scene codes to builders. The remaining
 * functions ask the Java host for a value or an action and mostly fall back to a default when it
 * has no answer.
 */
#include "ZorvaneGame.h"

#include "JavaBridge.h"
#include "UserEvent.h"
#include "ScenarioScene.h"
#include "SceneLogic/RabbitInfinity.h"
#include "SceneLogic/RabbitStageLayer.h"
#include "SceneLogic/RabbitVersus.h"
#include "SceneLogic/WolfInfinity.h"
#include "SceneLogic/WolfStageLayer.h"
#include "SceneLogic/WolfVersus.h"
#include "screens/ChangeNameScene.h"
#include "screens/ChooseMode.h"
#include "screens/SelectRole.h"
#include "SceneWrapper.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/ParamEvent.h"
#include "foundation/TextConfig.h"
#include "foundation/UserSetting.h"
#include "foundation/Utils.h"
#include "hud/QuitPanel.h"
#include "net/NetMsgBase.h"
#include "net/NetService.h"
#include "net/StatInfo.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventCustom.h"
#include "platform/io/FileSystem.h"
#include "platform/io/HttpClient.h"
#include "platform/io/FileWriter.h"
#include "platform/io/Json.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

#include <algorithm>

// These three are returned by getPlayerName, getPackageName and getVersionName when the host gives
// no answer.
const char* const ZorvaneGame::kDefaultUserId = "1000001";
const char* const ZorvaneGame::kDefaultPackageName = "org.zorvane.runner";
const char* const ZorvaneGame::kDefaultVersionName = "1.0.0";

namespace {

// 0.05 s makes 20 ticks a second, which is also the granularity of the logout clock.
constexpr float kTickInterval = 0.05f;
constexpr float kHostCallDelay = 0.1f;
// The clock must pass this value, not just reach it, which takes about 40 ticks.
constexpr float kLogoutTimeout = 2.0f;
// Marks the logout clock as stopped. update treats values above -1 as running, so the idle value
// has to stay well below that, while 0 starts the clock.
constexpr float kLogoutTimerIdle = -100.0f;
// schedule and unschedule must use the same key, or the destructor would leave the tick in place.
const char* const kTickKey = "schedule_popmsg";

// Both saves of the exit path: the player data, then the undelivered messages,
// handed to the file writer.
void saveGameState()
{
    GlobalData::getInstance()->flushUserData();
    NetService::getInstance()->saveMsgQueue();
}

// Waits for the file writer: past this point a killed process loses nothing
// that was saved before.
void waitForSaves(const char* moment)
{
    // A failed drain is logged and nothing more: the exit goes on in both cases.
    if (pf::FileWriter::getInstance()->drain())
        pf::logInfo("ZorvaneGame: the game state is saved (%s)", moment);
    else
        pf::logError("ZorvaneGame: the game state could not be saved whole (%s); see the writer's error", moment);
}

} // namespace

ZorvaneGame* ZorvaneGame::s_pInstance = nullptr;
const pf::Size ZorvaneGame::s_kWinSize(1280.0f, 720.0f);
std::string ZorvaneGame::s_strChannelUniqueId;
float ZorvaneGame::s_fLogoutElapsedTime = kLogoutTimerIdle;
// Guards s_inbox, the one piece of state here that is meant to be reached from other threads. Hold
// it briefly, as the tick takes it too.
std::mutex ZorvaneGame::s_inboxMutex;
// Owns the records it holds, along with their kind, until takeHostCalls moves them on or
// resetForTests deletes them. Being static, it can collect calls before the instance exists.
std::vector<std::pair<tagDELAY_CALL_ARGS*, int>> ZorvaneGame::s_inbox;
std::map<int, ZorvaneGame::SceneFactory> ZorvaneGame::s_sceneFactories;

// ---- instance ---------------------------------------------------------------

ZorvaneGame* ZorvaneGame::getInstance()
{
    // Built on first use. If init fails the static stays null, so the next call tries again, and
    // callers have to allow for null. During init the static is still null too, so code that init
    // runs must not call getInstance, or a second object would be built.
    if (s_pInstance == nullptr) {
        auto* game = new ZorvaneGame();
        if (!game->init()) {
            // Drops the creation reference, so the destructor undoes whatever init had set up.
            game->release();
            return nullptr;
        }
        // The static holds the creation reference; terminateApplication drops it.
        s_pInstance = game;
        pf::Engine::addResetHook("ZorvaneGame", &ZorvaneGame::resetForTests);
    }
    return s_pInstance;
}

// Stops whatever could still call into the object, then frees the records it owns. The tick, the
// listeners and the delayed calls hold lambdas that captured this, so they have to go first.
// Records still in the static inbox are left alone and wait for a later instance.
ZorvaneGame::~ZorvaneGame()
{
    pause();
    unschedule(kTickKey);
    removeAllCustomEventListeners();
    // Deferred host calls that never ran: the delayed calls do not own their data.
    removeAllDelayCallItems();
    for (tagDELAY_CALL_ARGS* record : m_hostCallsInFlight) {
        delete record;
    }
    m_hostCallsInFlight.clear();
    // terminateApplication and resetForTests have cleared the static by now. The test matters for
    // an object that failed init, which must not clear a pointer to another one.
    if (s_pInstance == this) {
        s_pInstance = nullptr;
    }
}

// Sets up seven listeners, the tick and builders for all ten scene codes, then posts the first
// request. The listeners come before the request so that its reply finds them in place.
bool ZorvaneGame::init()
{
    if (!SpriteBase::init()) {
        return false;
    }
    // Never entering a scene, the object never has these suspended.
    listenToCustomEvent(UserEvent::QUERY_ROLE_INFO, [this](pf::EventCustom* e) { onRecvUserInfo(e); });
    listenToCustomEvent(UserEvent::QUERY_MYVERSUS_ORDER, [this](pf::EventCustom* e) { onGetMyOrderHandler(e); });
    listenToCustomEvent(UserEvent::START_VERSUS_GAME, [this](pf::EventCustom* e) { onGetBattleIdHandler(e); });
    listenToCustomEvent(UserEvent::GET_NEW_RIVAL_INFO, [this](pf::EventCustom* e) { onGetRivalInfoHandler(e); });
    listenToCustomEvent(UserEvent::SEND_LOGOUT_MSG, [this](pf::EventCustom* e) { onLogoutResultHandler(e); });
    listenToCustomEvent(UserEvent::GET_MY_GIFT, [this](pf::EventCustom* e) { onGetGiftResultHandler(e); });
    listenToCustomEvent(UserEvent::WAITING_PANEL_TIMEOUT,
                        [this](pf::EventCustom* e) { onWaitingPanelTimeoutHandler(e); });
    schedule([this](float dt) { update(dt); }, kTickInterval, kTickKey);
    // Never part of a running scene: without this the engine keeps the tick paused.
    resume();
    // The table is static and outlives the instance. Testing each code first keeps a builder that
    // was registered earlier, which registerScene would overwrite.
    if (s_sceneFactories.find(SCENE_SCENARIO) == s_sceneFactories.end()) {
        registerScene(SCENE_SCENARIO, [] { return static_cast<pf::Scene*>(ScenarioScene::createScene()); });
    }
    if (s_sceneFactories.find(SCENE_CHOOSE_MODE) == s_sceneFactories.end()) {
        ChooseMode::registerSceneCode();
    }
    if (s_sceneFactories.find(SCENE_CHANGE_NAME) == s_sceneFactories.end()) {
        ChangeNameScene::registerSceneCode();
    }
    if (s_sceneFactories.find(SCENE_SELECT_ROLE) == s_sceneFactories.end()) {
        SelectRole::registerSceneCode();
    }
    // The six run screens, each registered under the same condition as the four screens above.
    const std::pair<int, SceneFactory> runs[] = {
        {SCENE_RABBIT_INFINITY, [] { return static_cast<pf::Scene*>(RabbitInfinity::createScene()); }},
        {SCENE_WOLF_INFINITY, [] { return static_cast<pf::Scene*>(WolfInfinity::createScene()); }},
        {SCENE_RABBIT_STAGE, [] { return static_cast<pf::Scene*>(RabbitStageLayer::createScene()); }},
        {SCENE_WOLF_STAGE, [] { return static_cast<pf::Scene*>(WolfStageLayer::createScene()); }},
        {SCENE_RABBIT_VERSUS, [] { return static_cast<pf::Scene*>(RabbitVersus::createScene()); }},
        {SCENE_WOLF_VERSUS, [] { return static_cast<pf::Scene*>(WolfVersus::createScene()); }},
    };
    for (const auto& run : runs) {
        if (s_sceneFactories.find(run.first) == s_sceneFactories.end())
            registerScene(run.first, run.second);
    }
    NetService::getInstance()->postMsg(NetMsgBase::create("/api/getmygift", UserEvent::GET_MY_GIFT, 5));
    return true;
}

// Takes host calls in first, so that they are lined up before the delayed calls advance. When
// advanceDelayCall returns false, the tick ends before the network or the logout clock moves.
void ZorvaneGame::update(float dt)
{
    takeHostCalls();
    if (!advanceDelayCall(dt)) {
        return;
    }
    NetService::getInstance()->advance(dt);
    // Runs just while an exit is under way. onConfirmExitGame sets the clock to 0, and from then
    // on either the server's acknowledgement or more than 2 s of waiting ends the application.
    if (s_fLogoutElapsedTime > -1.0f) {
        s_fLogoutElapsedTime += dt;
        if (s_fLogoutElapsedTime > kLogoutTimeout || logoutAcked) {
            // Releases this very object, so no member may be touched after the call; it has to
            // remain the last thing update does.
            terminateApplication();
        }
    }
}

// ---- server dialogue --------------------------------------------------------

namespace {

// Gives null for a null event, for an event of another type and for a reply without a body. The
// handlers can therefore test the result alone.
pf::Json* replyRoot(pf::EventCustom* event)
{
    auto* reply = dynamic_cast<ParamEvent*>(event);
    return reply ? static_cast<pf::Json*>(reply->getParam2()) : nullptr;
}

// The server's code for the chosen side: 2 for the wolf, 1 for the rabbit. onGetMyOrderHandler
// reads the side back with a test for more than 1.
int animalType()
{
    return GlobalData::getInstance()->getWolfPlayer() ? 2 : 1;
}

// Packs both numbers into 16 bits, category in the high byte and level in the low one. Category 2
// and level 5 give 0x0205, which is 517. Higher bits are cut off, so level 256 would come out as
// 0.
int categoryLevelWord(int category, int level)
{
    return ((category << 8) & 0xFFFF) | (level & 255);
}

// Expects low to be no greater than high; both bounds count as inside.
int clampTo(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

} // namespace

// A reply without data changes nothing. With data, each missing field takes its default, so a
// missing token leaves an empty one behind.
void ZorvaneGame::onRecvUserInfo(pf::EventCustom* event)
{
    pf::Json* root = replyRoot(event);
    pf::Json* data = root ? root->getItem("data") : nullptr;
    if (data == nullptr) {
        return;
    }
    RecordItem& player = VersusData::getInstance()->getPlayerRecord();
    player.name = cleanServerName(data->getString("userName", ""));
    NetMsgBase::s_strUserToken = data->getString("token", "");
    NetMsgBase::s_iServerTime = data->getInt("serverTime", 0);
    NetMsgBase::s_iClientTime = getUtcTimeInSeconds();
    // Positive when the server's clock is ahead: server 1000 and client 940 give 60, to be added
    // to local time. The client time is read on arrival, so the reply's travel time is part of the
    // difference.
    NetMsgBase::s_deltaSeconds = NetMsgBase::s_iServerTime - NetMsgBase::s_iClientTime;
    UserSetting::getInstance()->setStringForKey("nickname", player.name);
}

// First step of the versus handshake: own rank, then battle id, then rival. One flag per step
// records which reply is awaited, so the same events can arrive for other reasons without starting
// a battle.
void ZorvaneGame::startVersusBattle()
{
    ZorvaneGame* game = getInstance();
    if (game == nullptr) {
        return;
    }
    // Set before the request goes out, so that the reply finds it whenever it comes.
    game->awaitingMyOrder = true;
    NetMsgBase* msg = NetMsgBase::create("/api/showmybattlerank", UserEvent::QUERY_MYVERSUS_ORDER, 1);
    msg->addProp("animalType", animalType());
    NetService::getInstance()->postMsg(msg);
}

// Refreshes the player's record from any reply with data, even when no handshake is waiting. A
// waiting handshake goes on without data too, and then the record keeps its old values.
void ZorvaneGame::onGetMyOrderHandler(pf::EventCustom* event)
{
    pf::Json* root = replyRoot(event);
    if (pf::Json* data = root ? root->getItem("data") : nullptr) {
        RecordItem& player = VersusData::getInstance()->getPlayerRecord();
        player.categoryLevel = categoryLevelWord(data->getInt("category", 1), data->getInt("level", 1));
        player.name = cleanServerName(data->getString("name", "null"));
        player.rank = data->getInt("rank", 100000000);
        player.title = data->getInt("title", 0);
        player.wolfSide = data->getInt("animal", 1) > 1;
        player.kills = data->getInt("killed", 0);
    }
    if (!awaitingMyOrder) {
        return;
    }
    // The wait passes from one flag to the next, so a second copy of this reply posts no second
    // start request.
    awaitingMyOrder = false;
    awaitingBattleId = true;
    GlobalData* gd = GlobalData::getInstance();
    NetMsgBase* msg = NetMsgBase::create("/api/startbattle", UserEvent::START_VERSUS_GAME, 1);
    msg->addProp("animalType", animalType());
    msg->addProp("category", gd->getWolfPlayer() ? gd->getWolfCategory() : gd->getRabbitCategory());
    NetService::getInstance()->postMsg(msg);
}

void ZorvaneGame::onGetBattleIdHandler(pf::EventCustom* event)
{
    // A start reply nobody waits for (late, after the time-out) starts nothing.
    if (!awaitingBattleId) {
        pf::logDebug("ZorvaneGame: a start reply that no handshake waits for is ignored");
        return;
    }
    awaitingBattleId = false;
    VersusData* versus = VersusData::getInstance();
    // Old battle data is cleared before the new id is stored; in the other order the reset could
    // wipe the id. It also happens when the reply turns out to hold no data.
    versus->reset();
    pf::Json* root = replyRoot(event);
    pf::Json* data = root ? root->getItem("data") : nullptr;
    if (data == nullptr) {
        // Nothing is asked for: the handshake ends here.
        return;
    }
    awaitingRival = true;
    versus->setBattleId(data->getInt("battleId", 0));
    NetMsgBase* msg = NetMsgBase::create("/api/searchnexttarget", UserEvent::GET_NEW_RIVAL_INFO, 5);
    msg->addProp("animalType", animalType());
    msg->addProp("targetRank", -1);
    NetService::getInstance()->postMsg(msg);
}

// Last step: fills in the rival and opens the run for the player's side. A failed search still
// leads to a run, against a made-up rival of category 1 and level 1.
void ZorvaneGame::onGetRivalInfoHandler(pf::EventCustom* event)
{
    if (!awaitingRival) {
        return;
    }
    awaitingRival = false;
    RecordItem& rival = VersusData::getInstance()->getRivalRecord();
    pf::Json* root = replyRoot(event);
    pf::Json* data = root ? root->getItem("data") : nullptr;
    // A missing reply or a missing rt counts as -1, so both take the fallback branch just as a
    // server error does.
    const int rt = root ? root->getInt("rt", -1) : -1;
    if (data == nullptr || rt != 0) {
        rival.name = "Hey";
        rival.categoryLevel = categoryLevelWord(1, 1);
        rival.title = 0;
        rival.kills = 0;
        rival.rank = 100000000;
    } else {
        // Clamping comes before packing because the packing cuts off high bits. Category 7 and
        // level 300 become 3 and 255, packed as 0x03FF; unclamped, level 300 would turn into 44.
        rival.categoryLevel = categoryLevelWord(clampTo(data->getInt("targetCategory", 1), 1, 3),
                                                clampTo(data->getInt("targetLv", 1), 1, 255));
        rival.name = cleanServerName(data->getString("targetName", "null"));
        rival.title = data->getInt("targetTitle", 0);
        rival.kills = data->getInt("targetKill", 0);
        rival.rank = data->getInt("targetRank", 999999);
    }
    // An exit confirmation opened over the wait goes with the screen; left open,
    // its flags would hold the versus run and its next pause.
    QuitPanel::popQuitPanel();
    changeScene(GlobalData::getInstance()->getWolfPlayer() ? SCENE_WOLF_VERSUS : SCENE_RABBIT_VERSUS);
}

// Just leaves a note for update, so the object is not released in the middle of event dispatch.
void ZorvaneGame::onLogoutResultHandler(pf::EventCustom*)
{
    logoutAcked = true;
}

void ZorvaneGame::onGetGiftResultHandler(pf::EventCustom*) {}

// Gives up the handshake at whatever step it has reached. Replies that come later post no further
// request and open no run, though a late rank reply still refreshes the player's record.
void ZorvaneGame::onWaitingPanelTimeoutHandler(pf::EventCustom*)
{
    awaitingMyOrder = false;
    awaitingBattleId = false;
    awaitingRival = false;
}

// ---- screens ----------------------------------------------------------------

bool ZorvaneGame::registerScene(int code, const SceneFactory& factory)
{
    // An empty builder has to be refused here, because createScene calls what it finds without
    // testing it.
    if (code < SCENE_SCENARIO || code > SCENE_WOLF_VERSUS || !factory) {
        pf::logError("ZorvaneGame::registerScene: scene code %d is not 1 to 10, or the builder is empty", code);
        return false;
    }
    s_sceneFactories[code] = factory;
    return true;
}

// True means that a builder was found, not that it built something: scene may still be null. On
// false, scene is left untouched.
bool ZorvaneGame::createScene(int code, pf::Scene*& scene)
{
    auto it = s_sceneFactories.find(code);
    if (it == s_sceneFactories.end()) {
        return false;
    }
    scene = it->second();
    return true;
}

// An unknown code or a builder that returns null leaves the current screen in place.
void ZorvaneGame::changeScene(int code)
{
    pf::Scene* scene = nullptr;
    if (!createScene(code, scene)) {
        pf::logDebug("ZorvaneGame::changeScene: no screen for scene code %d", code);
        return;
    }
    // A screen by code leaves nothing below it (a pushed bonus run, ranking or
    // shop would otherwise keep what it covers alive).
    if (scene != nullptr) {
        pf::Engine::getInstance()->replaceStack(scene);
    }
}

// ---- exit -------------------------------------------------------------------

void ZorvaneGame::exitGame()
{
    // Saves first and asks the host second. The host's answer comes back later through
    // postHostCall, as a confirmation or a cancellation, and the wait for the writer is left until
    // the confirmation.
    saveGameState();
    if (!JavaBridge::callVoid("exitGame", "()V")) {
        pf::logInfo("ZorvaneGame::exitGame: the host has no exitGame; the game goes on");
    }
}

void ZorvaneGame::onConfirmExitGame()
{
    pf::logInfo("ZorvaneGame: the host confirmed the exit; logging out");
    waitForSaves("exit confirmed");
    // Starts the clock that update watches, from zero again if the exit is confirmed twice. The
    // logout message follows, and its acknowledgement can cut the wait short.
    s_fLogoutElapsedTime = 0.0f;
    StatInfo::statLogout();
}

void ZorvaneGame::onCancelExitGame()
{
    pf::logInfo("ZorvaneGame: the host cancelled the exit");
    QuitPanel::popQuitPanel();
}

// The order matters: save, wait for the writer, stop it, and only then tell the host that it may
// finish. The HTTP client, this object and the engine go after that.
void ZorvaneGame::terminateApplication()
{
    pf::logInfo("ZorvaneGame: terminating; saving the game state");
    // Saved once more because the game kept ticking while it waited for the logout, so its state
    // may have changed since exitGame.
    saveGameState();
    waitForSaves("terminating");
    pf::FileWriter::getInstance()->stop();
    allowFinish();
    pf::HttpClient::destroyInstance();
    // The static is cleared before the release, so code reached from the destructor can't find the
    // dying object through it.
    if (ZorvaneGame* game = s_pInstance) {
        s_pInstance = nullptr;
        game->release();
    }
    pf::Engine::getInstance()->end();
}

// ---- host calls -------------------------------------------------------------

void ZorvaneGame::postHostCall(tagDELAY_CALL_ARGS* record, int kind)
{
    if (record == nullptr) {
        return;
    }
    // From here the inbox owns the record, and the caller must not delete it. Only static state is
    // touched, so this works without an instance and from a thread of the host.
    std::lock_guard<std::mutex> lock(s_inboxMutex);
    s_inbox.emplace_back(record, kind);
}

size_t ZorvaneGame::getInboxSizeForTests()
{
    std::lock_guard<std::mutex> lock(s_inboxMutex);
    return s_inbox.size();
}

// Swaps the inbox with an empty list under the lock and handles the calls after letting go of it.
// Posting threads wait for a swap at most, and the calls keep their order.
void ZorvaneGame::takeHostCalls()
{
    std::vector<std::pair<tagDELAY_CALL_ARGS*, int>> calls;
    {
        std::lock_guard<std::mutex> lock(s_inboxMutex);
        calls.swap(s_inbox);
    }
    for (const auto& call : calls) {
        addDelayCall(call.first, call.second);
    }
}

void ZorvaneGame::addDelayCall(tagDELAY_CALL_ARGS* record, int kind)
{
    if (record == nullptr) {
        return;
    }
    // Listed so that the destructor can free the record if the delayed call doesn't get to run.
    m_hostCallsInFlight.push_back(record);
    delayCall(kHostCallDelay, [this](void* data, int arg) {
        delayJavaCall(static_cast<tagDELAY_CALL_ARGS*>(data), arg);
    }, record, kind);
}

void ZorvaneGame::delayJavaCall(tagDELAY_CALL_ARGS* record, int kind)
{
    if (record == nullptr) {
        return;
    }
    // Taken off the list before the handler runs. Otherwise a destructor reached from the handler
    // would delete the record, and the delete at the end would free it a second time.
    auto it = std::find(m_hostCallsInFlight.begin(), m_hostCallsInFlight.end(), record);
    if (it != m_hostCallsInFlight.end()) {
        m_hostCallsInFlight.erase(it);
    }
    switch (kind) {
    case kHostCallCancelExit:
        onCancelExitGame();
        break;
    case kHostCallConfirmExit:
        onConfirmExitGame();
        break;
    // An unknown kind does nothing, but its record is still deleted below.
    default:
        break;
    }
    delete record;
}

// ---- tests ------------------------------------------------------------------

void ZorvaneGame::resetForTests()
{
    if (ZorvaneGame* game = s_pInstance) {
        s_pInstance = nullptr;
        game->release();
    }
    // Records that no instance has taken have no other owner, so they are freed here. The swap
    // keeps the deleting outside the lock.
    std::vector<std::pair<tagDELAY_CALL_ARGS*, int>> calls;
    {
        std::lock_guard<std::mutex> lock(s_inboxMutex);
        calls.swap(s_inbox);
    }
    for (const auto& call : calls) {
        delete call.first;
    }
    // Emptied so that the next instance registers its own builders and none from an earlier test
    // stays behind.
    s_sceneFactories.clear();
    s_strChannelUniqueId.clear();
    s_fLogoutElapsedTime = kLogoutTimerIdle;
}

// ---- host activity wrappers -------------------------------------------------

namespace {

// The analytics calls say in the debug log whether the host had the method.
void callAnalytics(const char* method, const char* sig, std::initializer_list<JavaBridge::Arg> args)
{
    // A missing method is not an error: it shows in the first log line, and the second line is
    // written either way.
    const bool found = JavaBridge::callVoid(method, sig, args);
    pf::logDebug(found ? "jni:此函数存在" : "jni:此函数不存在");
    pf::logDebug("jni-java函数执行完毕");
}

} // namespace

std::string ZorvaneGame::getPlayerName()
{
    return JavaBridge::callString("getPlayerName").value_or(kDefaultUserId);
}

// The host's path gets a slash appended, so "/data/x" becomes "/data/x/" and a file name can
// follow directly. The fallback path is returned as it is.
std::string ZorvaneGame::getExternalStorageDirectory()
{
    if (auto path = JavaBridge::callString("getExternalStorageDirectory")) {
        return *path + "/";
    }
    return pf::FileSystem::getInstance()->getWritablePath();
}

std::string ZorvaneGame::getSdcardDirectory()
{
    if (auto path = JavaBridge::callString("getSdcardDirectory")) {
        return *path + "/";
    }
    return pf::FileSystem::getInstance()->getWritablePath();
}

// A host without the method counts as having no card.
bool ZorvaneGame::hasSdcard()
{
    return JavaBridge::callInt("hasSdcard", "()I").value_or(0) > 0;
}

bool ZorvaneGame::createDataDir(const std::string& path)
{
    return JavaBridge::callInt("createDirectory", "(Ljava/lang/String;)I", {path}).value_or(0) > 0;
}

// The directory has to be there before the file, so a failure to create it ends the attempt.
bool ZorvaneGame::createDataFile(const std::string& dir, const std::string& fileName)
{
    if (!createDataDir(dir)) {
        return false;
    }
    return JavaBridge::callInt("createFile", "(Ljava/lang/String;Ljava/lang/String;)I", {dir, fileName}).value_or(1) > 0;
}

std::string ZorvaneGame::getApplicationName()
{
    if (auto name = JavaBridge::callString("getApplicationName")) {
        return *name;
    }
    return TextConfig::getText("lblText025", std::string());
}

std::string ZorvaneGame::getPackageName()
{
    return JavaBridge::callString("getCurPackageName").value_or(kDefaultPackageName);
}

std::string ZorvaneGame::getVersionName()
{
    return JavaBridge::callString("getVersionName").value_or(kDefaultVersionName);
}

int ZorvaneGame::getVersionCode()
{
    return JavaBridge::callInt("getVersionCode", "()I").value_or(1);
}

// Asks the host until it gives a non-empty id, then answers from the cache. An empty answer is not
// remembered, so the next call asks again.
std::string ZorvaneGame::getChannelUniqueId()
{
    if (s_strChannelUniqueId.empty()) {
        s_strChannelUniqueId = JavaBridge::callString("getChannelUniqueId").value_or(std::string());
    }
    return s_strChannelUniqueId;
}

// Without an answer from the host the flag is 1.
int ZorvaneGame::getMusicEnabledFlag()
{
    return JavaBridge::callInt("getMusicEnabledFlag", "()I").value_or(1);
}

void ZorvaneGame::allowFinish()
{
    JavaBridge::callVoid("allowFinish", "()V");
}

void ZorvaneGame::viewMoreGames()
{
    JavaBridge::callVoid("viewMoreGames", "()V");
}

void ZorvaneGame::gameMenuCanvas()
{
    JavaBridge::callVoid("gameMenuCanvas", "()V");
}

// The signature must match the arguments: "(II)V" stands for two ints and no result. The same
// holds for the three calls below, with three ints for a failed level and one for an event.
void ZorvaneGame::TalkingSDK_Level_Begin(int gameMode, int level)
{
    callAnalytics("TalkingSDK_Level_Begin", "(II)V", {gameMode, level});
}

void ZorvaneGame::TalkingSDK_level_Completed(int gameMode, int level)
{
    callAnalytics("TalkingSDK_level_Completed", "(II)V", {gameMode, level});
}

void ZorvaneGame::TalkingSDK_level_Failed(int gameMode, int level, int reason)
{
    callAnalytics("TalkingSDK_level_Failed", "(III)V", {gameMode, level, reason});
}

void ZorvaneGame::TalkingSDK_ShiJian(int eventId)
{
    callAnalytics("TalkingSDK_ShiJian", "(I)V", {eventId});
}
