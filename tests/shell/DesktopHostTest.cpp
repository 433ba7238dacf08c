// One run of the desktop host binary against a loopback game and log server
// named by its own server settings: the launch requests, the logout, status 0.
#include <gtest/gtest.h>

#include "support/GameTestSupport.h"
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <fstream>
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

    std::string m_root;
    std::mutex m_mutex;
    std::vector<Seen> m_seen;
    // Last, so that it stops before the members its handlers use go.
    LoopbackServer m_server;
};

TEST_F(DesktopHostTest, ALaunchLogsInAndTheExitLogsOut)
{
    namespace fs = std::filesystem;
    const fs::path resources = fs::path(m_root) / "Resources";
    const fs::path data = fs::path(m_root) / "data";
    fs::copy(ZORVANE_RESOURCES, resources, fs::copy_options::recursive);
    const std::string base = "http://127.0.0.1:" + std::to_string(m_server.port());
    {
        std::ofstream config(resources / "Lang" / "serverConfig.xml", std::ios::trunc);
        config << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<serverConfig>\n    <gameUrlPrefix>" << base
               << "/game</gameUrlPrefix>\n    <logUrlPrefix>" << base << "/log</logUrlPrefix>\n</serverConfig>\n";
    }
    std::string command = std::string("'") + ZORVANE_HOST_BINARY + "' --realtime --seconds 3 --resources '" +
                          resources.string() + "' --data '" + data.string() + "'";
#ifdef ZORVANE_HOST_WITHOUT_JVM
    command += " --no-jvm";
#endif
    command += " > '" + m_root + "/host.log' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    EXPECT_EQ(WEXITSTATUS(status), 0) << command;

    std::vector<Seen> seen;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        seen = m_seen;
    }
    std::vector<std::string> paths;
    for (const Seen& s : seen)
        paths.push_back(s.method + " " + s.path);
    EXPECT_EQ(paths, std::vector<std::string>({"GET /game/api/getmygift", "GET /game/api/users",
                                               "POST /log/api/v1/login", "POST /log/api/v1/logout"}));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].query.substr(0, seen[0].query.find("&msgNo=")), "phoneId=");
    EXPECT_NE(seen[1].query.find("&channel="), std::string::npos);
    EXPECT_NE(seen[2].body.find("\"loginTimes\":1"), std::string::npos) << seen[2].body;
    EXPECT_TRUE(fs::exists(data / "msg.bin"));
}

TEST_F(DesktopHostTest, RunsStartedByCodePlayThemselvesAndEnd)
{
    namespace fs = std::filesystem;
    const fs::path resources = fs::path(m_root) / "Resources";
    fs::copy(ZORVANE_RESOURCES, resources, fs::copy_options::recursive);
    const std::string base = "http://127.0.0.1:" + std::to_string(m_server.port());
    {
        std::ofstream config(resources / "Lang" / "serverConfig.xml", std::ios::trunc);
        config << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<serverConfig>\n    <gameUrlPrefix>" << base
               << "/game</gameUrlPrefix>\n    <logUrlPrefix>" << base << "/log</logUrlPrefix>\n</serverConfig>\n";
    }
    for (const char* code : {"7", "5", "9"}) {
        const fs::path data = fs::path(m_root) / (std::string("data") + code);
        const std::string log = m_root + "/host" + code + ".log";
        std::string command = std::string("'") + ZORVANE_HOST_BINARY + "' --scene " + code +
                              " --autoplay --seconds 40 --resources '" + resources.string() + "' --data '" +
                              data.string() + "'";
#ifdef ZORVANE_HOST_WITHOUT_JVM
        command += " --no-jvm";
#endif
        command += " > '" + log + "' 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << command;
        EXPECT_EQ(WEXITSTATUS(status), 0) << command;
        std::ifstream in(log);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find(std::string("starting with screen ") + code), std::string::npos) << code;
    }
}

} // namespace

#endif
