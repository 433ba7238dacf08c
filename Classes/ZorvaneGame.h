// The central game object: a node that is never shown and outlives every screen.
// Its 0.05 s tick runs the host calls handed over from the activity, the server
// message service and the logout timer; its statics switch screens, end the
// program and wrap every call into the host activity. It takes in the login
// reply, queues the gift query and carries the versus start handshake.
#pragma once

#include "SpriteBase.h"
#include "foundation/DelayBase.h"
#include "platform/base/Types.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// The argument record of one host call handed to the game thread. Made by the
// native entry point, owned by the deferred call, deleted by delayJavaCall.
struct tagDELAY_CALL_ARGS
{
    std::string text1;
    std::string text2;
    std::string text3;
    int32_t value = 0;
};

// Scene codes of ZorvaneGame::changeScene.
enum ENUM_SCENECODE
{
    SCENE_SCENARIO = 1,
    SCENE_CHANGE_NAME = 2,
    SCENE_SELECT_ROLE = 3,
    SCENE_CHOOSE_MODE = 4,
    SCENE_RABBIT_INFINITY = 5,
    SCENE_WOLF_INFINITY = 6,
    SCENE_RABBIT_STAGE = 7,
    SCENE_WOLF_STAGE = 8,
    SCENE_RABBIT_VERSUS = 9,
    SCENE_WOLF_VERSUS = 10,
};

namespace pf {
class EventCustom;
class Scene;
}

class ZorvaneGame : public SpriteBase, public DelayBase
{
public:
    // Builds the scene of one screen; null leaves the running scene in place.
    using SceneFactory = std::function<pf::Scene*()>;

    // Host call kinds travelling beside a tagDELAY_CALL_ARGS.
    static constexpr int kHostCallCancelExit = 3;
    static constexpr int kHostCallConfirmExit = 4;

    // Defaults of the host wrappers when the activity lacks the method.
    static const char* const kDefaultUserId;       // player name and device id
    static const char* const kDefaultPackageName;
    static const char* const kDefaultVersionName;

    static ZorvaneGame* s_pInstance;     // null before the first getInstance and after termination
    static const pf::Size s_kWinSize;      // 1280 x 720, the design size
    static std::string s_strChannelUniqueId;
    static float s_fLogoutElapsedTime;   // -100 until the exit is confirmed; counts while above -1

    // The game object, made (and its 0.05 s tick started) on the first call; null
    // when its init fails, so that the next call tries again. Game thread only.
    static ZorvaneGame* getInstance();
    static const pf::Size& getWinSize() { return s_kWinSize; }

    // Screens register the builder of their scene code (1 to 10) as they land; a
    // second registration replaces the first. Other codes are refused.
    static bool registerScene(int code, const SceneFactory& factory);
    // Replaces the whole scene stack, without transition, by the screen of `code`.
    // A code without a registered screen, or a screen that builds no scene, is ignored.
    static void changeScene(int code);

    // Starts the versus handshake: own rank, then the battle, then the rival,
    // whose reply switches to the versus run of the side (9 rabbit, 10 wolf).
    // The caller shows the waiting panel; its time-out ends the handshake.
    static void startVersusBattle();

    // Exit: hands the saves to the file writer, then asks the host to exit;
    // play goes on until it answers.
    static void exitGame();
    // The host's answers, run inside the tick (handed over by postHostCall).
    // The confirmation waits until the file writer has written the exit's saves.
    static void onConfirmExitGame();
    static void onCancelExitGame();
    // Saves again and waits for the file writer (then stops it), lets the host
    // finish, releases the HTTP client, destroys the game object and ends the
    // engine. Nothing may touch the game object afterwards.
    static void terminateApplication();

    // Hands a host call to the game thread. Callable from any thread; takes
    // ownership of `record` (null is ignored). The call runs 0.1 s after the
    // game object's next tick picked it up.
    static void postHostCall(tagDELAY_CALL_ARGS* record, int kind);

    // Static wrappers of the host activity's methods. Game thread only. Each
    // returns its default when there is no JVM or the method is missing.
    static std::string getPlayerName();
    static std::string getExternalStorageDirectory();  // ends with "/"
    static std::string getSdcardDirectory();
    static bool hasSdcard();
    static bool createDataDir(const std::string& path);
    static bool createDataFile(const std::string& dir, const std::string& fileName);
    static std::string getApplicationName();
    static std::string getPackageName();
    static std::string getVersionName();
    static int getVersionCode();
    static std::string getChannelUniqueId();  // cached after the first non-empty answer
    static int getMusicEnabledFlag();
    static void allowFinish();
    static void viewMoreGames();
    static void gameMenuCanvas();
    static void TalkingSDK_Level_Begin(int gameMode, int level);
    static void TalkingSDK_level_Completed(int gameMode, int level);
    static void TalkingSDK_level_Failed(int gameMode, int level, int reason);
    static void TalkingSDK_ShiJian(int eventId);

    // Schedules delayJavaCall(record, kind) 0.1 s from now. Game thread only:
    // other threads go through postHostCall.
    void addDelayCall(tagDELAY_CALL_ARGS* record, int kind);
    // Runs the action of `kind` (3 cancel, 4 confirm; others nothing), then deletes the record.
    void delayJavaCall(tagDELAY_CALL_ARGS* record, int kind);

    bool init() override;
    // The 0.05 s tick: host calls, delayed calls, message service, logout timer.
    void update(float dt) override;

    // Reply handlers, bound in init.
    virtual void onRecvUserInfo(pf::EventCustom* event);
    virtual void onGetMyOrderHandler(pf::EventCustom* event);
    virtual void onGetBattleIdHandler(pf::EventCustom* event);
    virtual void onGetRivalInfoHandler(pf::EventCustom* event);
    virtual void onLogoutResultHandler(pf::EventCustom* event);
    virtual void onGetGiftResultHandler(pf::EventCustom* event);
    // The waiting panel gave up: the handshake goes back to idle, so a late reply
    // switches no scene.
    void onWaitingPanelTimeoutHandler(pf::EventCustom* event);

    bool isLogoutAcked() const { return logoutAcked; }
    bool isAwaitingRival() const { return awaitingRival; }
    bool isAwaitingMyOrder() const { return awaitingMyOrder; }
    bool isAwaitingBattleId() const { return awaitingBattleId; }
    size_t getPendingHostCallCount() const { return m_hostCallsInFlight.size(); }
    static size_t getInboxSizeForTests();

    // Destroys the game object without saving, frees the inbox, forgets the
    // registered screens and restores the statics. For tests; also registered as
    // an engine reset hook, so the engine's end runs it once everything is saved.
    static void resetForTests();

protected:
    ZorvaneGame() = default;
    ~ZorvaneGame() override;

private:
    static bool createScene(int code, pf::Scene*& scene);
    void takeHostCalls();

    bool logoutAcked = false;
    bool awaitingRival = false;
    bool awaitingMyOrder = false;
    // The start request is out and its reply is waited for.
    bool awaitingBattleId = false;
    // Records handed to the delayed calls and not run yet; freed with the object.
    std::vector<tagDELAY_CALL_ARGS*> m_hostCallsInFlight;

    static std::map<int, SceneFactory> s_sceneFactories;
    static std::mutex s_inboxMutex;
    static std::vector<std::pair<tagDELAY_CALL_ARGS*, int>> s_inbox;
};
