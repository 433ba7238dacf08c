/*
 * Checks the log by replacing its output with a sink that records each line together with its
 * level. The fixture installs the recorder before a test body runs, and the tests then log and
 * compare what arrived in `lines`. Sink and level are global state set through free functions, and
 * an engine reset puts both back. The last test installs a sink of its own that calls back into
 * the log while a line is being delivered.
 */
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using pf::LogLevel;

namespace {

class LogTest : public EngineFixture {
protected:
    void SetUp() override
    {
        // The sink holds the fixture's address, so it must not be called once the fixture is gone.
        pf::setLogSink([this](LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    }

    std::vector<std::pair<LogLevel, std::string>> lines;
};

} // namespace

TEST_F(LogTest, EachLevelReachesTheSinkFormatted)
{
    pf::logDebug("d %d", 1);
    pf::logInfo("i %s", "two");
    pf::logWarn("w %.1f", 3.0);
    pf::logError("e %c", '4');
    pf::log(LogLevel::Info, "plain");
    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Debug, "d 1"}, {LogLevel::Info, "i two"}, {LogLevel::Warn, "w 3.0"},
        {LogLevel::Error, "e 4"}, {LogLevel::Info, "plain"},
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(LogTest, LinesBelowTheLevelAreDropped)
{
    pf::setLogLevel(LogLevel::Warn);
    pf::logDebug("no");
    pf::logInfo("no");
    pf::logWarn("yes");
    pf::logError("yes");
    // The threshold itself passes: with the level at Warn, Warn and Error get through.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, LogLevel::Warn);
    EXPECT_EQ(lines[1].first, LogLevel::Error);
}

TEST_F(LogTest, LongLinesAreKeptWhole)
{
    // With its brackets the line is 5002 characters, so formatting into a short fixed buffer would
    // cut it.
    const std::string longText(5000, 'x');
    pf::logInfo("[%s]", longText.c_str());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].second, "[" + longText + "]");
}

TEST_F(LogTest, EngineResetRestoresStandardErrorAndLevel)
{
    pf::setLogLevel(LogLevel::Error);
    // Both halves of the reset matter below: at level Error the warning would be dropped, and with
    // the old sink it would land in `lines`.
    pf::Engine::resetForTests();
    EXPECT_EQ(pf::getLogLevel(), LogLevel::Debug);
    ::testing::internal::CaptureStderr();
    pf::logWarn("to stderr");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(lines.empty());
    EXPECT_NE(err.find("to stderr"), std::string::npos);
}

// A sink that logs, or replaces itself, returns; its own line goes to standard
// error. Run on a thread of its own so that a deadlock fails the test instead
// of hanging it.
TEST_F(LogTest, ASinkMayLogAndReplaceItself)
{
    std::vector<std::string> seen;
    pf::setLogSink([&seen](LogLevel, const std::string& line) {
        seen.push_back(line);
        pf::logWarn("from inside the sink");
        // The lambda is still running when it is replaced and uses its capture on the next line,
        // so the log has to keep the callable alive until it returns.
        pf::setLogSink(nullptr);
        seen.push_back("still here");
    });
    // Shared with the detached thread, so the promise lives until both sides are finished with it.
    auto finished = std::make_shared<std::promise<void>>();
    std::future<void> done = finished->get_future();
    std::thread([finished] {
        pf::logError("outer");
        finished->set_value();
    }).detach();
    if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // The log's lock stays taken: nothing after this could log.
        ADD_FAILURE() << "logging from a sink deadlocked";
        // _Exit runs no destructors and may leave stdio buffers unwritten, so the failure message
        // is flushed by hand.
        std::fflush(nullptr);
        std::_Exit(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"outer", "still here"}));
    pf::logInfo("after"); // the sink is gone
    EXPECT_EQ(seen.size(), 2u);
}
