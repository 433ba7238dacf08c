// The login day: whole local days from the first start, plus one, once per process.
#include <gtest/gtest.h>

#include "data/DataClock.h"
#include "data/GlobalData.h"
#include "platform/io/FileSystem.h"
#include "platform/base/Log.h"
#include "screens/LoginReward.h"
#include "support/GameTestSupport.h"

#include <string>

namespace {

// Works on the static day count without building a panel, with saved data kept in a temporary
// folder.
class LoginRewardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string folder = GameTestSupport::makeTempFolder("screens");
        ASSERT_FALSE(folder.empty());
        m_dir = folder + "/";
        // The path is set before the first use of GlobalData, so its files land in the temporary
        // folder.
        pf::FileSystem::getInstance()->setWritablePath(m_dir);
        pf::setLogSink([](pf::LogLevel, const std::string&) {});
        GameTestSupport::useDesignView();
        GlobalData::getInstance();
    }
    void TearDown() override
    {
        // The reset comes before the folder goes, while its path still exists.
        GameTestSupport::resetAll();
        GameTestSupport::removeFolder(m_dir);
    }
    // A clock at `utc` in a zone `zoneOffset` seconds ahead of UTC.
    static void setClock(int utc, int zoneOffset)
    {
        DataClock::tagREADING reading;
        reading.utcSeconds = utc;
        // The second modulo keeps the result in 0 to 86399 for negative sums: -3600 stays -3600
        // after the first, then becomes 82800, which is 23:00.
        reading.localSecondsOfDay = ((utc + zoneOffset) % 86400 + 86400) % 86400;
        // The lambda holds a copy of the reading, so time stands still until the next call.
        DataClock::setSourceForTests([reading] { return reading; });
    }
    std::string m_dir;
};

TEST_F(LoginRewardTest, DaysCountFromTheFirstStart)
{
    const int midnight = 1700006400;  // a UTC midnight
    struct Row
    {
        const char* name;
        int setup;
        int now;
        int zone;
        int day;
    };
    // Midnights count, not elapsed hours: the second row's times are only 6410 s apart yet give
    // day two. A setup time in the future gives day one, not zero or less.
    const Row rows[] = {
        {"install day", midnight + 3600, midnight + 80000, 0, 1},
        {"next day", midnight + 80000, midnight + 86400 + 10, 0, 2},
        {"a week on", midnight, midnight + 6 * 86400 + 5, 0, 7},
        {"setup in the future", midnight + 5 * 86400, midnight + 100, 0, 1},
        // 23:00 and 01:00 local in a zone two hours ahead: two local days.
        {"local midnight between", midnight + 75600 - 7200 + 3600, midnight + 75600 + 7200 - 3600, 7200, 2},
    };
    for (const Row& row : rows) {
        // The day is worked out once per process, so without this each row would see the first
        // row's result.
        LoginReward::resetForTests();
        GlobalData::getInstance()->setSetupTimeStamp(row.setup);
        setClock(row.now, row.zone);
        LoginReward::makeTimeStamp();
        EXPECT_EQ(LoginReward::s_iCurDay, row.day) << row.name;
        EXPECT_FALSE(LoginReward::s_bFirstTime);
    }
}

// Counted afresh, the second call would give day four; the day must stay at one.
TEST_F(LoginRewardTest, LaterCallsKeepTheDay)
{
    GlobalData::getInstance()->setSetupTimeStamp(1700006400);
    setClock(1700006400 + 100, 0);
    LoginReward::makeTimeStamp();
    setClock(1700006400 + 3 * 86400, 0);
    LoginReward::makeTimeStamp();
    EXPECT_EQ(LoginReward::s_iCurDay, 1);
}

} // namespace
