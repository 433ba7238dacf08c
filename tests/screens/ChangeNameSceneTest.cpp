// The nickname entry: the width rule, the check order, the word list, and the
// request against a loopback game server with its reply and time-out paths.
#include "screens/MetaScreenTest.h"

#include "SceneWrapper.h"
#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/VersusData.h"
#include "foundation/ParamEvent.h"
#include "foundation/TextConfig.h"
#include "net/NetService.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/input/InputMethod.h"
#include "platform/scene/Scene.h"
#include "platform/nodes/SystemLabel.h"
#include "platform/ui/TextField.h"
#include "screens/ChangeNameScene.h"
#include "screens/ChooseMode.h"
#include "support/LoopbackServer.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// It weighs two units in the width rule, so five of them fill the ten units a name may have and
// six, at twelve, are over.
const std::string kHan = "\xE4\xB8\xAD";  // one three-byte character

// Expected prompts come from the text table through the same keys as in the rules, so a changed
// wording does not break a test.
std::string text(const char* key)
{
    return TextConfig::getText(key, "");
}

// An n of zero or less gives an empty string.
std::string repeat(const std::string& part, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += part;
    return out;
}

// Lead bytes weigh two whatever length they announce, and continuation bytes weigh nothing. The
// mixed row adds up as a 1, Han 2, b 1, accented e 2, which makes 6. Broken UTF-8 still gets a
// number here, because rejecting it is the job of checkName.
TEST(ChangeNameRulesTest, WidthCountsOnePerAsciiAndTwoPerLeadByte)
{
    const struct {
        std::string name;
        int units;
    } rows[] = {
        {"", 0},
        {"abcdefghij", 10},
        {"abcdefghijk", 11},
        {repeat(kHan, 5), 10},
        {repeat(kHan, 6), 12},
        {"a" + kHan + "b\xC3\xA9", 6},
        {"\xF0\x9F\x98\x80", 2},
        {"\x80", 0},
        {repeat("\xBF", 40), 0},
        {"\xE4", 2},  // a truncated lead byte steps past the end
    };
    for (const auto& row : rows)
        EXPECT_EQ(ChangeNameScene::calcCharsByRule(row.name), row.units) << row.name;
}

// The rows that break two rules fix the order. "admin " holds a listed word and a blank and
// reports the blank, so the character check comes before the word list. "moronmoronmoron" is 15
// units wide and reports the word, so the width comes last. Sixty stray bytes have width 0, so the
// width rule alone would let them through.
TEST(ChangeNameRulesTest, ChecksRunInOrder)
{
    std::map<std::string, int> words = {{"admin", 1}, {"moron", 1}};
    const std::map<std::string, int> none;
    const struct {
        const char* what;
        std::string name;
        // A pointer lets a row choose between the two lists; both maps are declared before the
        // table and outlive it.
        const std::map<std::string, int>* list;
        // The key of the prompt text, not the text itself; an empty key means the name is
        // accepted.
        const char* key;
    } rows[] = {
        {"empty", "", &words, "lblText004"},
        {"ten ascii", "abcdefghij", &words, ""},
        {"eleven ascii", "abcdefghijk", &words, "lblText006"},
        {"five multi-byte", repeat(kHan, 5), &words, ""},
        {"six multi-byte", repeat(kHan, 6), &words, "lblText006"},
        {"mixed within", "abcd" + repeat(kHan, 3), &words, ""},
        {"mixed over", "abcde" + repeat(kHan, 3), &words, "lblText006"},
        {"inner blank", "ab cd", &words, "lblText008"},
        {"trailing blank before the word", "admin ", &words, "lblText008"},
        {"word inside", "xXadminXx", &words, "lblText007"},
        {"word before width", "moronmoronmoron", &words, "lblText007"},
        {"empty list", "admin", &none, ""},
        {"a tab", "ab\tc", &words, "lblText008"},
        {"delete byte", "ab\x7F", &words, "lblText008"},
        {"lone continuation byte", "ab\x80", &words, "lblText008"},
        {"stray bytes of any length", repeat("\x80", 60), &words, "lblText008"},
        {"truncated character", "ab\xE4\xB8", &words, "lblText008"},
        {"overlong slash", "\xC0\xAF", &words, "lblText008"},
        {"surrogate", "\xED\xA0\x80", &words, "lblText008"},
        {"four-byte character", "ab\xF0\x9F\x98\x80", &words, ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ChangeNameScene::checkName(row.name, *row.list), row.key) << row.what;
}

// A lone line feed or carriage return stays part of the word, so "one\ntwo\n" is a single entry.
// Empty pieces from leading, doubled or trailing breaks are dropped.
TEST(ChangeNameRulesTest, WordListSplitsOnCrLfOnly)
{
    using Words = std::map<std::string, int>;
    const struct {
        std::string text;
        Words words;
    } rows[] = {
        {"", {}},
        {"one\r\ntwo", {{"one", 1}, {"two", 1}}},
        {"one\r\ntwo\r\n", {{"one", 1}, {"two", 1}}},
        {"\r\n\r\none\r\n\r\n", {{"one", 1}}},
        {"one\ntwo\n", {{"one\ntwo\n", 1}}},
        {"one\r\r\ntwo", {{"one\r", 1}, {"two", 1}}},
    };
    for (const auto& row : rows) {
        // A new map for each row, so that no word of the row before can reach the comparison.
        Words words;
        ChangeNameScene::splitWordList(row.text, words);
        EXPECT_EQ(words, row.words) << row.text;
    }
}

// The screen on stage, its text field and confirm button.
class ChangeNameSceneTest : public MetaScreenTest
{
protected:
    void SetUp() override
    {
        MetaScreenTest::SetUp();
        ZorvaneGame::getInstance();
        // An empty scene stands in for the home screen and its code is noted in m_built, so a test
        // can see when the screen leaves without building the real home.
        ZorvaneGame::registerScene(SCENE_CHOOSE_MODE, [this] {
            m_built.push_back(SCENE_CHOOSE_MODE);
            return pf::Scene::create();
        });
    }
    void TearDown() override
    {
        // A test that stopped early may have left the handler waiting in m_cv. It has to be let go
        // first, or stopping the server would wait for a handler that cannot finish.
        release();
        // The handler uses the mutex, the condition variable and the name lists, so the server
        // must be gone before the fixture's members are destroyed.
        m_server.reset();
        MetaScreenTest::TearDown();
    }
    ChangeNameScene* open(const std::string& name)
    {
        // The name must be in the record before create(), since the text field starts with it.
        // Tests can then confirm that name without typing it.
        VersusData::getInstance()->getPlayerRecord().name = name;
        ChangeNameScene* layer = ChangeNameScene::create();
        show(layer);
        return layer;
    }
    // Answers every game request with rt 0, the nickname change with `rt`;
    // with `hold` that answer waits until release().
    void startServer(int rt, bool hold = false)
    {
        m_server = std::make_unique<LoopbackServer>();
        // One request per connection: the stop does not wait out a kept-alive one.
        m_server->server().set_keep_alive_max_count(1);
        // The handler runs on a server thread while the test steps frames, so what both touch is
        // guarded by m_mutex. rt and hold are captured by value because the handler outlives this
        // call.
        m_server->server().Get("/game/.*", [this, rt, hold](const httplib::Request& req, httplib::Response& res) {
            int answer = 0;
            if (req.path == "/game/api/chgnickname") {
                {
                    // The inner block gives the lock back before the hold branch takes it again; a
                    // std::mutex must not be locked twice by one thread.
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_names.push_back(req.get_param_value("nickName"));
                    // The count shows whether the name arrived as one parameter.
                    m_nameCounts.push_back(req.get_param_value_count("nickName"));
                }
                if (hold) {
                    std::unique_lock<std::mutex> lock(m_mutex);
                    m_held = true;
                    m_cv.notify_all();
                    // The wait gives up the mutex, so held(), names() and release() can still run
                    // on the test thread. If release() came first, the predicate is already true
                    // and the answer goes out at once.
                    m_cv.wait(lock, [this] { return m_released; });
                }
                answer = rt;
            }
            // The request's own msgNo is sent back with the result: msgNo 3 and rt 5 give
            // {"msgNo":3,"rt":5}.
            res.set_content("{\"msgNo\":" + req.get_param_value("msgNo") + ",\"rt\":" + std::to_string(answer) + "}",
                            "application/json");
        });
        ASSERT_GT(m_server->start(), 0);
        // Set after start(), when the port is known. The /game tail makes the channel's requests
        // match the route above.
        NetService::getInstance()->getGameChannel()->setUrlPrefix("http://127.0.0.1:" +
                                                                  std::to_string(m_server->port()) + "/game");
    }
    // Steps frames until `done`; while a request is out no game time passes.
    bool stepUntil(const std::function<bool()>& done, float maxSeconds = 10.0f)
    {
        // A second limit in real time is needed: while a request is out dt is 0, so t stands still
        // and maxSeconds alone would never end the loop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        float t = 0.0f;
        while (!done()) {
            if (t > maxSeconds || std::chrono::steady_clock::now() > deadline)
                return false;
            const bool waiting = NetService::getInstance()->getGameChannel()->isBusy();
            // Timers driven by game time, such as that of a prompt, cannot run out while the
            // server is slow, so the result does not depend on the machine's speed.
            const float dt = waiting ? 0.0f : 1.0f / 30.0f;
            pf::Engine::getInstance()->step(dt);
            t += dt;
            std::this_thread::yield();
        }
        return true;
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Changed under the lock, so the handler cannot miss the notice between testing the flag
        // and going to sleep. The flag is not set back; later held answers of the same test go
        // straight through.
        m_released = true;
        m_cv.notify_all();
    }
    bool held()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_held;
    }
    static void confirm() { tap(640.0f, 250.0f); }
    // Returns a copy made under the lock, so the caller can read it while the server thread adds
    // names.
    std::vector<std::string> names()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_names;
    }
    static std::string promptText(ChangeNameScene* layer)
    {
        return layer->getPromptLabel() != nullptr ? layer->getPromptLabel()->getString() : std::string("<none>");
    }

    std::unique_ptr<LoopbackServer> m_server;
    std::mutex m_mutex;
    std::vector<std::string> m_names;
    // Runs parallel to m_names: the same index belongs to the same request.
    std::vector<size_t> m_nameCounts;
    std::condition_variable m_cv;
    bool m_held = false;
    bool m_released = false;
};

TEST_F(ChangeNameSceneTest, BuildsWithTheCurrentNameAndTheWordList)
{
    ChangeNameScene* layer = open("Ila");
    ASSERT_NE(layer->getTextField(), nullptr);
    EXPECT_EQ(layer->getTextField()->getString(), "Ila");
    EXPECT_EQ(layer->getWordList().count("sysadmin"), 1u);
    // Both spellings are looked up, since the list's string keys are matched byte for byte.
    EXPECT_EQ(layer->getWordList().count("SYSADMIN"), 1u);
    ASSERT_EQ(layer->getTrackNodes().size(), 1u);
    // A tap on the field opens the keyboard; one that slides does nothing; one outside closes it.
    pf::InputMethod::getInstance()->setHostKeyboard(true);
    tap(640.0f, 443.0f);
    EXPECT_TRUE(layer->getTextField()->isAttachedWithIME());
    dispatcher()->dispatchTouch(pf::TouchPhase::BEGAN, 0, pf::Vec2(100.0f, 100.0f));
    // Seven units of travel between press and release already make this a slide, so the keyboard
    // stays although the touch is outside the field.
    dispatcher()->dispatchTouch(pf::TouchPhase::ENDED, 0, pf::Vec2(107.0f, 100.0f));
    EXPECT_TRUE(layer->getTextField()->isAttachedWithIME());
    tap(100.0f, 100.0f);
    EXPECT_FALSE(layer->getTextField()->isAttachedWithIME());
}

TEST_F(ChangeNameSceneTest, TheKeyboardLiftsTheContentOverItAndNeverBack)
{
    ChangeNameScene* layer = open("Ila");
    tap(640.0f, 443.0f);
    const float before = layer->getContentNode()->getPositionY();
    // The field spans y 421..465 on screen; a keyboard up to y 500 covers it.
    pf::InputMethod::getInstance()->keyboardWillShow(pf::Rect(0.0f, 0.0f, 1280.0f, 500.0f));
    // The lift is the covered part, from the field's lower edge to the keyboard's top: 500 - 421 =
    // 79.
    EXPECT_FLOAT_EQ(layer->getContentNode()->getPositionY(), before + 500.0f - 421.0f);
    pf::InputMethod::getInstance()->keyboardWillHide(pf::Rect(0.0f, 0.0f, 1280.0f, 500.0f));
    EXPECT_FLOAT_EQ(layer->getContentNode()->getPositionY(), before + 79.0f);
}

TEST_F(ChangeNameSceneTest, ABadNameOnlyPromptsAndANewerPromptReplacesTheOlder)
{
    ChangeNameScene* layer = open("ab cd");
    // Read after the screen is open, so requests that were already waiting do not count against
    // the bad names.
    const size_t queued = NetService::getInstance()->getGameChannel()->getQueueSize();
    confirm();
    pf::SystemLabel* first = layer->getPromptLabel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getString(), text("lblText008"));
    layer->getTextField()->setString("");
    confirm();
    ASSERT_NE(layer->getPromptLabel(), nullptr);
    EXPECT_EQ(promptText(layer), text("lblText004"));
    EXPECT_EQ(first->getParent(), nullptr) << "the older prompt is gone";
    EXPECT_EQ(NetService::getInstance()->getGameChannel()->getQueueSize(), queued);
    stepFor(2.5f);
    EXPECT_EQ(layer->getPromptLabel(), nullptr);
    EXPECT_TRUE(m_built.empty());
}

TEST_F(ChangeNameSceneTest, TheNameArrivesWholeAndSuccessGoesHome)
{
    startServer(0);
    // Characters with a meaning in a URL come first, then a two-byte and a three-byte one. The
    // width is 6 + 2 + 2 = 10, just within the limit.
    const std::string typed = "&=%+#?\xC3\xA9\xE4\xB8\xAD";
    ASSERT_EQ(ChangeNameScene::checkName(typed, {}), "");
    ChangeNameScene* layer = open(typed);
    confirm();
    EXPECT_NE(layer->getWaitingPanel(), nullptr);
    ASSERT_TRUE(stepUntil([&] { return layer->getNameChanged(); }));
    ASSERT_EQ(names().size(), 1u);
    EXPECT_EQ(names()[0], typed);
    EXPECT_EQ(m_nameCounts[0], 1u);
    EXPECT_EQ(layer->getWaitingPanel(), nullptr);
    EXPECT_FALSE(layer->getConfirmButton()->isEnabled());
    EXPECT_EQ(VersusData::getInstance()->getPlayerRecord().name, typed);
    EXPECT_EQ(promptText(layer), text("lblText002"));
    // The two steps bracket the delay: nothing is built at 2.2 s, and the home scene is there by
    // 2.5 s, once.
    stepFor(2.2f);
    EXPECT_TRUE(m_built.empty());
    stepFor(0.3f);
    EXPECT_EQ(m_built, std::vector<int>{SCENE_CHOOSE_MODE});
}

TEST_F(ChangeNameSceneTest, AFailedChangeKeepsTheScreen)
{
    startServer(5);
    ChangeNameScene* layer = open("Bob");
    confirm();
    ASSERT_TRUE(stepUntil([&] { return layer->getWaitingPanel() == nullptr; }));
    EXPECT_EQ(promptText(layer), text("lblText003"));
    EXPECT_TRUE(layer->getConfirmButton()->isEnabled());
    // Longer than the 2.5 s in which a success goes home. The first prompt has run out by then
    // too, so the prompt checked at the end must come from the second event.
    stepFor(3.0f);
    EXPECT_TRUE(m_built.empty());
    // A reply without a root is a failure too.
    ParamEvent empty(UserEvent::CHANGE_MY_NICKNAME, nullptr, nullptr);
    dispatcher()->dispatchEvent(&empty);
    EXPECT_EQ(promptText(layer), text("lblText003"));
}

TEST_F(ChangeNameSceneTest, ATimeOutThenALateSuccessStillGoesHome)
{
    startServer(0, true);
    ChangeNameScene* layer = open("Bob");
    confirm();
    ASSERT_NE(layer->getWaitingPanel(), nullptr);
    // The request must have reached the server before the time-out is sent; the reply then surely
    // comes after it.
    ASSERT_TRUE(stepUntil([this] { return held(); }));
    int a = 0;
    ParamEvent timeout(UserEvent::WAITING_PANEL_TIMEOUT, &a, &a);
    dispatcher()->dispatchEvent(&timeout);
    EXPECT_EQ(layer->getWaitingPanel(), nullptr);
    EXPECT_EQ(promptText(layer), text("lblText005"));
    release();
    ASSERT_TRUE(stepUntil([&] { return layer->getNameChanged(); }));
    // One entry shows that the time-out did not send the name a second time.
    EXPECT_EQ(names(), std::vector<std::string>{"Bob"});
    stepFor(2.5f);
    EXPECT_EQ(m_built, std::vector<int>{SCENE_CHOOSE_MODE});
}

} // namespace
