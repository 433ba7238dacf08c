// Starts the real host on one data folder many times and kills it at random
// moments, most of them inside its saves, then checks with the game's own
// readers that each saved file is either the old or a new whole file and that
// no progress went backwards.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "HostProcess.h"
#include "ZorvaneGame.h"
#include "foundation/UserSetting.h"
#include "net/NetMsgBase.h"
#include "net/NetService.h"
#include "support/GameTestSupport.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int envInt(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// What a run may leave: no file yet, or one the game's readers take whole.
struct Saved {
    bool present = false;
    std::string bytes;
    int msgIdCounter = 0;
    int lastLoginDay = 0;
    int todayLoginTimes = 0;
};

// A settings file the store reads whole; its progress counters.
::testing::AssertionResult readSettings(const std::string& folder, Saved& out)
{
    const std::string path = folder + UserSetting::kFileName;
    out = Saved();
    if (!fs::exists(path))
        return ::testing::AssertionSuccess();
    out.present = true;
    out.bytes = readFile(path);
    UserSetting store(folder);
    if (!store.loadConfigFile(path) || store.isFileDamaged())
        return ::testing::AssertionFailure() << "torn settings file, " << out.bytes.size() << " bytes";
    out.msgIdCounter = store.getIntegerForKey("msgIdCounter", 0);
    out.lastLoginDay = store.getIntegerForKey("lastLoginDay", 0);
    out.todayLoginTimes = store.getIntegerForKey("todayLoginTimes", 0);
    return ::testing::AssertionSuccess();
}

// A queue file that parses whole, as the message service reads it.
::testing::AssertionResult readQueueFile(const std::string& path, Saved& out)
{
    out = Saved();
    if (!fs::exists(path))
        return ::testing::AssertionSuccess();
    out.present = true;
    out.bytes = readFile(path);
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (doc.Parse(out.bytes.c_str(), out.bytes.size()) != tinyxml2::XML_SUCCESS || doc.RootElement() == nullptr
        || std::string(doc.RootElement()->Name()) != "root"
        || out.bytes.size() < 7 || out.bytes.compare(out.bytes.size() - 7, 7, "</root>") != 0)
        return ::testing::AssertionFailure() << "torn queue file, " << out.bytes.size() << " bytes";
    for (const tinyxml2::XMLElement* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
        std::unique_ptr<NetMsgBase> msg(NetMsgBase::parseFromXmlNode(e));
        if (msg->getUrlSuffix().empty() || msg->getMsgUid().empty())
            return ::testing::AssertionFailure() << "queue file with a broken request";
    }
    return ::testing::AssertionSuccess();
}

bool freshSince(const std::string& path, fs::file_time_type since)
{
    std::error_code ec;
    return fs::exists(path, ec) && fs::last_write_time(path, ec) >= since;
}

// Where the kill falls: in the saves of the exit, while the file writer is busy
// on a slow disk, in the saves at termination, anywhere in the run, or not at all.
enum class KillAt { ExitSaves, WriterBusy, TerminateSaves, Anywhere, Never };

// The host's slow disk for the WriterBusy runs: each durable write is held this long.
constexpr int kDiskDelayMs = 20;

} // namespace

TEST(HostKillTest, KilledRunsNeverLeaveATornOrOlderSave)
{
    const int runs = std::max(50, envInt("ZORVANE_KILL_RUNS", 60));
    const unsigned seed = static_cast<unsigned>(envInt("ZORVANE_KILL_SEED", 20261229));
    std::mt19937 random(seed);

    const std::string data = GameTestSupport::makeTempFolder("kill");
    ASSERT_FALSE(data.empty());
    const std::string settingsFolder = UserSetting::chooseDataFolder(data + "/", ZorvaneGame::kDefaultPackageName, "");
    const std::string settingsPath = settingsFolder + UserSetting::kFileName;
    const std::string queuePath = data + "/" + NetService::kQueueFileName;

    Saved settings;
    Saved queue;
    int killed = 0;
    int insideSettingsSave = 0;
    int insideQueueSave = 0;
    int whileWriterBusy = 0;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run) + ", seed " + std::to_string(seed));
        const int pick = std::uniform_int_distribution<int>(0, 99)(random);
        const KillAt at = pick < 40 ? KillAt::ExitSaves
                        : pick < 65 ? KillAt::WriterBusy
                        : pick < 80 ? KillAt::TerminateSaves
                        : pick < 95 ? KillAt::Anywhere
                                    : KillAt::Never;
        const auto started = fs::file_time_type::clock::now();
        std::vector<std::string> args = {"--no-jvm", "--frames", "4", "--data", data};
        if (at == KillAt::WriterBusy)
            args.insert(args.end(), {"--disk-delay", std::to_string(kDiskDelayMs)});
        HostProcess host(args);
        ASSERT_TRUE(host.started());
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        bool reached = true;
        switch (at) {
        case KillAt::ExitSaves:
            // The exit's saves follow this line at once and take a few milliseconds.
            reached = host.waitForLine("exiting the game", deadline);
            std::this_thread::sleep_for(std::chrono::microseconds(
                std::uniform_int_distribution<int>(0, 12000)(random)));
            break;
        case KillAt::WriterBusy:
            // The writer logs as it starts each write and holds it kDiskDelayMs: the
            // kill falls inside that write or, past it, inside the next one.
            reached = host.waitForLine("slow disk: writing", deadline);
            std::this_thread::sleep_for(std::chrono::microseconds(
                std::uniform_int_distribution<int>(0, kDiskDelayMs * 1500)(random)));
            break;
        case KillAt::TerminateSaves:
            reached = host.waitForLine("terminating; saving", deadline);
            std::this_thread::sleep_for(std::chrono::microseconds(
                std::uniform_int_distribution<int>(0, 10000)(random)));
            break;
        case KillAt::Anywhere:
            std::this_thread::sleep_for(std::chrono::microseconds(
                std::uniform_int_distribution<int>(0, 2500000)(random)));
            break;
        case KillAt::Never:
            break;
        }
        ASSERT_TRUE(reached) << "the host never got to its save";
        if (at != KillAt::Never) {
            host.kill();
            const int status = host.wait(20.0);
            ASSERT_NE(-1, status);
            if (status == 128 + SIGKILL) {
                ++killed;
                whileWriterBusy += at == KillAt::WriterBusy ? 1 : 0;
            }
        } else {
            ASSERT_EQ(0, host.wait(30.0));
        }
        // A temporary file written in this run and left behind: the kill fell inside that save.
        insideSettingsSave += freshSince(settingsPath + ".tmp", started) ? 1 : 0;
        insideQueueSave += freshSince(queuePath + ".tmp", started) ? 1 : 0;

        Saved nowSettings;
        Saved nowQueue;
        ASSERT_TRUE(readSettings(settingsFolder, nowSettings));
        ASSERT_TRUE(readQueueFile(queuePath, nowQueue));
        // Once written, a file is never lost, and its counters never go back.
        EXPECT_TRUE(nowSettings.present || !settings.present);
        EXPECT_TRUE(nowQueue.present || !queue.present);
        EXPECT_GE(nowSettings.msgIdCounter, settings.msgIdCounter);
        if (nowSettings.lastLoginDay == settings.lastLoginDay) {
            EXPECT_GE(nowSettings.todayLoginTimes, settings.todayLoginTimes);
        }
        settings = nowSettings;
        queue = nowQueue;
    }

    // A clean run afterwards ends well and saves whole files.
    HostProcess clean({"--no-jvm", "--frames", "4", "--data", data});
    ASSERT_TRUE(clean.started());
    EXPECT_EQ(0, clean.wait(30.0));
    Saved last;
    ASSERT_TRUE(readSettings(settingsFolder, last));
    EXPECT_TRUE(last.present);
    EXPECT_GT(last.msgIdCounter, settings.msgIdCounter);
    ASSERT_TRUE(readQueueFile(queuePath, last));
    EXPECT_TRUE(last.present);

    std::printf("kill test: %d runs (seed %u), %d killed, %d of them while the writer was busy on a slow disk, "
                "%d kills inside a settings save, %d inside a queue file save\n",
                runs, seed, killed, whileWriterBusy, insideSettingsSave, insideQueueSave);
    RecordProperty("runs", runs);
    RecordProperty("killed", killed);
    RecordProperty("whileWriterBusy", whileWriterBusy);
    RecordProperty("insideSettingsSave", insideSettingsSave);
    RecordProperty("insideQueueSave", insideQueueSave);
    GameTestSupport::removeFolder(data);
}
