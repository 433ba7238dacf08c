// An endless run played headless for 20 minutes of game time: what lives in it
// (bodies, nodes, listeners) stays near its 1-minute level; the terrain drops
// what lies behind and finished things leave the tree.
#include "WorldTestFixture.h"

#include "RunDriver.h"
#include "data/GlobalData.h"
#include "platform/io/FileSystem.h"

using RunGrowthTest = WorldTest;

TEST_F(RunGrowthTest, TwentyMinutesOfAnEndlessRunPileNothingUp)
{
    struct Case
    {
        const char* side;
        int sceneCode;
    };
    const Case cases[] = {{"rabbit", 5}, {"wolf", 6}};
    // What a screenful of course varies by; a leak of one thing every few
    // seconds passes these within minutes.
    constexpr size_t kBodySlack = 15;
    constexpr size_t kNodeSlack = 100;
    constexpr size_t kListenerSlack = 10;
    pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        RunDriver driver;
        ASSERT_TRUE(driver.start({c.sceneCode, 1, 7}));
        driver.play(60.0f);
        const RunDriver::tagCOUNTS early = driver.counts();
        const float earlyDistance = GlobalData::getInstance()->getDistance();
        driver.play(19.0f * 60.0f);
        ASSERT_FALSE(driver.ended()) << "an endless run ends only through death";
        const RunDriver::tagCOUNTS late = driver.counts();
        EXPECT_GT(GlobalData::getInstance()->getDistance(), 8.0f * earlyDistance) << "the run kept going";
        EXPECT_LE(late.bodies, early.bodies + kBodySlack);
        EXPECT_LE(late.nodes, early.nodes + kNodeSlack);
        EXPECT_LE(late.listeners, early.listeners + kListenerSlack);
        EXPECT_LE(late.timers, early.timers + kListenerSlack);
    }
}
