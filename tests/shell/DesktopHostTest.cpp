// Runs of the desktop host binary against a loopback game and log server named
// by its own server settings: the launch requests and the logout, a relative
// resources folder, and runs started by scene code in their modes.
#include <gtest/gtest.h>

#include "ZorvaneGame.h"
#include "foundation/UserSetting.h"
#include "support/GameTestSupport.h"
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#ifdef ZORVANE_HOST_BINARY

namespace {

struct Seen
{
    std::string method;
    std::string path;
    std::string query;
    std::string body;
};

class DesktopHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = GameTestSupport::makeTempFolder("host");
        ASSERT_FALSE(m_root.empty());
        auto reply = [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                std::string query = req.target.substr(req.target.find('?') + 1);
                m_seen.push_back({req.method, req.path, query, req.body});
            }
            std::string data;
            if (req.path == "/game/api/users")
                data = ",\"data\":{\"userName\":\"Host\",\"token\":\"tk\",\"serverTime\":1800000000,\"chgNameTimes\":2}";
            res.set_content("{\"msgNo\":" + req.get_param_value("msgNo") + ",\"rt\":0" + data + "}",
                            "application/json");
        };
        m_server.server().Get("/game/.*", reply);
        m_server.server().Post("/log/.*", reply);
        ASSERT_GT(m_server.start(), 0);
    }
    void TearDown() override
    {
        m_server.stop();
        GameTestSupport::removeFolder(m_root);
    }

    // A copy of the project's Resources/ under the test's folder whose server
    // settings name the loopback server.
    std::filesystem::path copyResources()
    {
        namespace fs = std::filesystem;
        const fs::path resources = fs::path(m_root) / "Resources";
        fs::copy(ZORVANE_RESOURCES, resources, fs::copy_options::recursive);
        const std::string base = "http://127.0.0.1:" + std::to_string(m_server.port());
        std::ofstream config(resources / "Lang" / "serverConfig.xml", std::ios::trunc);
        config << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<serverConfig>\n    <gameUrlPrefix>" << base
               << "/game</gameUrlPrefix>\n    <logUrlPrefix>" << base << "/log</logUrlPrefix>\n</serverConfig>\n";
        return resources;
    }
    // Runs the host with `args` from the folder `from` (the test's folder when
    // empty), its output in `log`; the exit status, or -1 when it did not exit.
    int runHost(const std::string& args, const std::string& log, const std::string& from = std::string())
    {
        std::string command = "cd '" + (from.empty() ? m_root : from) + "' && '" + ZORVANE_HOST_BINARY + "' " + args;
#ifdef ZORVANE_HOST_WITHOUT_JVM
        command += " --no-jvm";
#endif
        command += " > '" + log + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<Seen> seen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }
    void forget()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.clear();
    }

    std::string m_root;
    std::mutex m_mutex;
    std::vector<Seen> m_seen;
    // Last, so that it stops before the members its handlers use go.
    LoopbackServer m_server;
};

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The saved settings of a data folder, through the game's own reader.
std::unique_ptr<UserSetting> savedSettings(const std::string& data)
{
    const std::string folder = UserSetting::chooseDataFolder(data + "/", ZorvaneGame::kDefaultPackageName, "");
    auto saved = std::make_unique<UserSetting>(folder);
    if (!saved->loadConfigFile(folder + UserSetting::kFileName))
        return nullptr;
    return saved;
}

TEST_F(DesktopHostTest, ALaunchLogsInAndTheExitLogsOut)
{
    namespace fs = std::filesystem;
    const fs::path resources = copyResources();
    const fs::path data = fs::path(m_root) / "data";
    const std::string args = "--realtime --seconds 3 --resources '" + resources.string() + "' --data '" + data.string() + "'";
    EXPECT_EQ(runHost(args, m_root + "/host.log"), 0) << args;

    const std::vector<Seen> requests = seen();
    std::vector<std::string> paths;
    for (const Seen& s : requests)
        paths.push_back(s.method + " " + s.path);
    EXPECT_EQ(paths, std::vector<std::string>({"GET /game/api/getmygift", "GET /game/api/users",
                                               "POST /log/api/v1/login", "POST /log/api/v1/logout"}));
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].query.substr(0, requests[0].query.find("&msgNo=")), "phoneId=");
    EXPECT_NE(requests[1].query.find("&channel="), std::string::npos);
    EXPECT_NE(requests[2].body.find("\"loginTimes\":1"), std::string::npos) << requests[2].body;
    EXPECT_TRUE(fs::exists(data / "msg.bin"));
}

// A resources folder named relative to the working folder gives the same game
// as its absolute name: the same picture of a seeded run, and no asset missing.
TEST_F(DesktopHostTest, ARelativeResourcesFolderGivesTheWholeGame)
{
    namespace fs = std::filesystem;
    const fs::path resources = copyResources();
    std::vector<std::string> pictures;
    for (const std::string& root : {resources.string(), std::string("Resources")}) {
        SCOPED_TRACE(root);
        const std::string name = root == "Resources" ? "relative" : "absolute";
        const std::string picture = m_root + "/" + name + ".png";
        const std::string log = m_root + "/" + name + ".log";
        const std::string args = "--scene 7 --autoplay --seed 3 --seconds 7 --screenshot 6:'" + picture +
                                 "' --resources '" + root + "' --data '" + m_root + "/data-" + name + "'";
        EXPECT_EQ(runHost(args, log), 0) << args;
        const std::string text = readText(log);
        EXPECT_EQ(text.find("[W] "), std::string::npos) << text.substr(0, 2000);
        pictures.push_back(readText(picture));
    }
    ASSERT_FALSE(pictures[0].empty());
    EXPECT_TRUE(pictures[0] == pictures[1]) << "the pictures of the two runs differ";
}

// Each scene code starts its run in the mode of the screen that starts it: the
// run counts as a replay of that mode (or of stage 1) on that side and no other,
// and a versus run searches rivals for its side.
TEST_F(DesktopHostTest, RunsStartedByCodePlayThemselvesInTheirModeAndEnd)
{
    namespace fs = std::filesystem;
    const fs::path resources = copyResources();
    struct Case {
        const char* code;
        const char* counted;     // the one replay counter the run raises
        const char* animalType;  // of the rival searches; null: none sent
    };
    const Case cases[] = {
        {"5", "mode1_replayTimes_r", nullptr},    {"6", "mode1_replayTimes_w", nullptr},
        {"7", "level1_replayTimes_rs", nullptr},  {"8", "level1_replayTimes_ws", nullptr},
        {"9", "mode2_replayTimes_r", "animalType=1"}, {"10", "mode2_replayTimes_w", "animalType=2"},
    };
    const char* const counters[] = {"mode1_replayTimes_r", "mode1_replayTimes_w", "mode2_replayTimes_r",
                                    "mode2_replayTimes_w", "level1_replayTimes_rs", "level1_replayTimes_ws"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("scene ") + c.code);
        forget();
        const std::string data = m_root + "/data" + c.code;
        const std::string args = std::string("--scene ") + c.code + " --autoplay --seconds 90 --resources '" +
                                 resources.string() + "' --data '" + data + "'";
        EXPECT_EQ(runHost(args, m_root + "/host" + c.code + ".log"), 0) << args;

        const std::unique_ptr<UserSetting> saved = savedSettings(data);
        ASSERT_NE(saved, nullptr);
        for (const char* counter : counters) {
            const int times = saved->getIntegerForKey(counter, 0);
            if (std::string(counter) == c.counted)
                EXPECT_GE(times, 1) << counter;
            else
                EXPECT_EQ(times, 0) << counter;
        }
        int searches = 0;
        bool otherSide = false;
        for (const Seen& s : seen()) {
            if (s.path != "/game/api/searchnexttarget")
                continue;
            ++searches;
            otherSide = otherSide || c.animalType == nullptr || s.query.find(c.animalType) == std::string::npos;
        }
        if (c.animalType != nullptr)
            EXPECT_GE(searches, 1);
        else
            EXPECT_EQ(searches, 0);
        EXPECT_FALSE(otherSide);
    }
}

} // namespace

#endif
