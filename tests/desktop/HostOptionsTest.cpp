/*
 * Starts the desktop host as a child process with chosen command lines and judges it from outside,
 * by its exit status, its printed lines and the files it leaves. The fixture makes a data folder
 * for the test, which is handed over through --data, and removes it afterwards. The tests wait for
 * the child before they count lines, because the wait is what reads the output to its end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HostProcess.h"
#include "ZorvaneGame.h"
#include "foundation/UserSetting.h"
#include "support/GameTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Counts lines that hold the text, not occurrences: a line with the text twice adds one.
int countLines(const HostProcess& host, const std::string& text)
{
    int n = 0;
    for (const std::string& line : host.lines())
        n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

class HostOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override { m_data = GameTestSupport::makeTempFolder("host"); }
    void TearDown() override { GameTestSupport::removeFolder(m_data); }

    std::string m_data;
};

} // namespace

TEST_F(HostOptionsTest, RefusedOptionsEndWithStatusTwoAndSayWhy)
{
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // 1e19 is above the largest signed 64-bit integer, about 9.22e18, while 1e300 is a finite
    // double and inf is not, so the cases reach different kinds of out-of-range value.
    const Case cases[] = {
        {{"--frames", "1e19"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--seconds", "1e300"}, "--seconds"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--frames", "5", "--resources", "/nonexistent/zorvane-resources"}, "/nonexistent/zorvane-resources does not exist"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--no-jvm", "--data", m_data});
        HostProcess host(args);
        ASSERT_TRUE(host.started());
        EXPECT_EQ(2, host.wait(20.0)) << c.args[0] << " " << c.args[1];
        EXPECT_GE(countLines(host, c.says), 1) << c.says;
        // Refused before the game starts: nothing is written.
        EXPECT_FALSE(fs::exists(m_data + "/msg.bin"));
    }
}

TEST_F(HostOptionsTest, ASaveThatCannotBeReadIsReportedInOneLineAndKeptAside)
{
    const std::string folder = UserSetting::chooseDataFolder(m_data + "/", ZorvaneGame::kDefaultPackageName, "");
    const std::string save = folder + UserSetting::kFileName;
    fs::create_directories(save);  // a folder in place of the file cannot be read as one
    HostProcess host({"--no-jvm", "--frames", "3", "--data", m_data});
    ASSERT_TRUE(host.started());
    EXPECT_EQ(0, host.wait(30.0));
    EXPECT_EQ(1, countLines(host, "cannot be read"));
    // The obstacle was a directory, so finding a directory under the suffixed name shows that the
    // entry itself was moved aside.
    EXPECT_TRUE(fs::is_directory(save + UserSetting::kDamagedSuffix));
    UserSetting reloaded(folder);
    ASSERT_TRUE(reloaded.loadConfigFile(save));
    EXPECT_FALSE(reloaded.isFileDamaged());
    // The default is 0, so a key missing from the new save fails here too.
    EXPECT_GE(reloaded.getIntegerForKey("msgIdCounter", 0), 1);
}

// Info and above by default; --verbose adds the debug lines, among them the
// channel's traffic of the launch's first request.
TEST_F(HostOptionsTest, DebugLinesOnlyWithVerbose)
{
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "--verbose" : "default");
        std::vector<std::string> args{"--no-jvm", "--frames", "30", "--data", m_data};
        if (verbose)
            args.push_back("--verbose");
        HostProcess host(args);
        ASSERT_TRUE(host.started());
        EXPECT_EQ(0, host.wait(30.0));
        EXPECT_GE(countLines(host, "[I] zorvane: the game ended"), 1);
        // Comparing the truth value with verbose checks both ways: the line must appear with the
        // flag and be absent without it.
        EXPECT_EQ(countLines(host, "[D] NetChannel: send /api/getmygift") >= 1, verbose);
        EXPECT_EQ(countLines(host, "[D] ") >= 1, verbose);
    }
}
