/*
 * Drives GlobalData on the fixture's fixed clock and checks it in three places: the getters, the
 * values held by UserSetting and the custom events sent. The persistence tests share one path:
 * change values, call flushUserData, call restartProcess, fetch the instance again and compare.
 * Pointers from getInstance are dead after restartProcess, so they must be fetched anew. The
 * instance is built on the first getInstance call, so a clock, view or listener that should affect
 * the construction has to be set before it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "DataTestFixture.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "foundation/UserSetting.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/View.h"

namespace
{
constexpr int kDay = 20000;  // the fixture's day

int stored(const char* key, int fallback = -12345)
{
    // The odd default tells a missing key from a stored 0: a result of -12345 means that nothing
    // was written under that key. The value comes from the store in memory, which can be ahead of
    // the file.
    return UserSetting::getInstance()->getIntegerForKey(key, fallback);
}

struct KeyValue
{
    const char* key;
    int value;
};
}  // namespace

using GlobalDataTest = DataTest;

// ---------------------------------------------------------------- first start, save, reload

TEST_F(GlobalDataTest, FirstStartSetsEveryDefaultAndTheSaveWritesThemAll)
{
    GlobalData* data = GlobalData::getInstance();
    // The fixture's clock stands still until a test moves it, so the login and setup stamps must
    // equal this number exactly.
    const int now = kDay * 86400 + 10 * 3600 + 30 * 60;
    EXPECT_FALSE(data->getWolfPlayer());
    EXPECT_EQ(data->getGameMode(), GlobalData::GAME_MODE_STAGE);
    EXPECT_EQ(data->getLoginTimeStamp(), now);
    EXPECT_EQ(data->getSetupTimeStamp(), now);
    EXPECT_EQ(data->getNumOfLeaves(), 1);
    EXPECT_EQ(data->getUnlockedItems(), (std::vector<std::string>{"elixir", "knife"}));

    // restartProcess drops the singletons without saving, so this call is what brings the defaults
    // to the file. The settingsFilePath call below also waits for the writer, so the file is
    // complete before the restart.
    data->flushUserData();
    ASSERT_TRUE(std::filesystem::exists(settingsFilePath()));
    restartProcess();

    // Only the file is left: every key must have been written with its default.
    const KeyValue expected[] = {
        {"infinityMode", 0},
        {"versusMode", 0},
        {"numOfRevives", 2},
        {"skipScenario", 0},
        {"loginTimes", 0},
        {"newbieProgress", 0},
        {"setupTimeStamp", now},
        {"loginDayBits", 0},
        {"enableMusic", 1},
        {"enableSound", 1},
        {"msgIdCounter", GlobalData::kFirstMsgId},
        {"spiritTimeStamp", 10 * 3600 + 30 * 60},
        {"lastLoginDay", kDay},
        {"todayLoginTimes", 1},
        {"lastLoginRewardDay", 0},
        {"todayLoginRewardTimes", 0},
        {"lastScenarioDay", 0},
        {"todayScenarioTimes", 0},
        {"lastWolfUnlockDay", 0},
        {"todayWolfUnlockTimes", 0},
        {"lastShopDay", 0},
        {"todayShopTimes", 0},
        {"rabbitLevel", 0},
        {"WolfLevel", 0},
        {"rabbitCategory", 1},
        {"wolfCategory", 1},
        {"tempCategory", 1},
        {"stageLevel_rs", 1},
        {"stageLevel_ws", 1},
        {"unlockedLevel_rs", 1},
        {"unlockedLevel_ws", 1},
        {"coinFactor_rs", 100},
        {"coinFactor_ws", 100},
        {"speedFactor_rs", 100},
        {"speedFactor_ws", 100},
        {"lastVersusDay_rs", kDay},
        {"lastVersusDay_ws", kDay},
        {"todayVersusTimes_rs", 0},
        {"todayVersusTimesReward_ws", 0},
        {"lastVersusKillDay_rs", kDay},
        {"lastVersusKillDay_ws", kDay},
        {"todayVersusKills_ws", 0},
        {"todayVersusKillsReward_rs", 0},
        {"rabbit_category1_unlocked", 1},
        {"rabbit_category2_unlocked", 1},
        {"rabbit_category3_unlocked", 1},
        {"wolf_category1_unlocked", 1},
        {"wolf_category2_unlocked", 1},
        {"wolf_category3_unlocked", 1},
        {"rabbit_category1_level", 1},
        {"rabbit_category3_level", 1},
        {"wolf_category2_level", 1},
        {"rabbit_category1_spirit", 1000},
        {"rabbit_category2_spirit", 1000},
        {"rabbit_category3_spirit", 1000},
        {"wolf_category1_spirit", 1000},
        {"wolf_category2_spirit", 1000},
        {"wolf_category3_spirit", 1000},
        {"numOfApples_ri", 0},
        {"numOfLeaves_ri", 1},
        {"numOfCoins_ri", 0},
        {"numOfHits_ri", 0},
    };
    // No GlobalData has been built since the restart, so these reads see just what the file held.
    // A getInstance call before this loop could fill in a missing default and hide a key that was
    // not saved.
    for (const KeyValue& row : expected)
        EXPECT_EQ(stored(row.key), row.value) << row.key;
    EXPECT_EQ(UserSetting::getInstance()->getStringForKey("unlockedItems_ri", "?"), "elixir,knife");
    // Never stored.
    EXPECT_EQ(stored("numOfMushrooms_ri"), -12345);
    EXPECT_EQ(stored("GuideFlags"), -12345);
}

TEST_F(GlobalDataTest, ChangedValuesSurviveAFlushAndANewStart)
{
    GlobalData* data = GlobalData::getInstance();
    data->incrLoginTimes(1);
    data->setInfinityMode(1);
    data->setVersusMode(1);
    // The first start gives 2 revives, so adding 3 must read 5 after the restart.
    data->incrNumOfRevives(3);
    data->setSkipScenario(1);
    data->setLoginDayBits(0x15);
    data->setEnableMusic(0);
    data->setEnableSound(0);
    data->setLastShopDay(kDay - 3);
    data->setTodayShopTimes(4);
    data->setLastWolfUnlockDay(kDay - 1);
    data->setRabbitLevel(7);
    data->setWolfLevel(9);
    data->setRabbitCategory(2);
    data->setWolfCategory(3);
    // The last argument picks the side, false for the rabbit, so this call does not depend on the
    // side selected at the moment.
    data->setRoleCategoryLevel(2, 6, false);
    GlobalData::setGuideFlags(0x40013);
    GlobalData::setDieTimes(4);
    data->incrNumOfCoins(1234);
    data->incrNumOfJewels(56);
    data->incrNumOfStones(2);
    // These two join the elixir and the knife of the first start. The list read after the restart
    // has all four names in alphabetical order, not in the order they were added.
    data->setUnlockedItemNames({"peach", "gourd"});
    data->setStageLevel(12);
    data->setUnlockedLevel(13);
    data->setLevelStars(12, 2);
    // Stage levels are kept per side. The 4 set below goes to the wolf while the rabbit keeps its
    // 12, and going back to the rabbit before the flush shows that the side not selected is saved
    // too.
    data->setWolfPlayer(true);
    data->setStageLevel(4);
    data->setWolfPlayer(false);
    const std::string msgId = GlobalData::makeMsgUniqueId();
    data->flushUserData();

    restartProcess();
    data = GlobalData::getInstance();
    EXPECT_EQ(data->getLoginTimes(), 1);
    EXPECT_EQ(data->getInfinityMode(), 1);
    EXPECT_EQ(data->getVersusMode(), 1);
    EXPECT_EQ(data->getNumOfRevives(), 5);
    EXPECT_EQ(data->getLoginDayBits(), 0x15);
    // Not a first start: the switches stay off.
    EXPECT_EQ(data->getEnableMusic(), 0);
    EXPECT_EQ(data->getEnableSound(), 0);
    EXPECT_EQ(data->getLastShopDay(), kDay - 3);
    EXPECT_EQ(stored("todayShopTimes"), 4);
    EXPECT_EQ(data->getLastWolfUnlockDay(), kDay - 1);
    EXPECT_EQ(data->getRabbitLevel(), 7);
    EXPECT_EQ(data->getWolfLevel(), 9);
    EXPECT_EQ(data->getRabbitCategory(), 2);
    EXPECT_EQ(data->getWolfCategory(), 3);
    EXPECT_EQ(data->getRoleCategoryLevel(2, false), 6);
    EXPECT_EQ(GlobalData::getGuideFlags(), 0x40013u);
    EXPECT_EQ(GlobalData::getDieTimes(), 4);
    EXPECT_EQ(data->getNumOfCoins(), 1234);
    EXPECT_EQ(data->getNumOfJewels(), 56);
    EXPECT_EQ(data->getNumOfStones(), 2);
    EXPECT_EQ(data->getNumOfLeaves(), 1);  // the first start's knife, not given again
    EXPECT_EQ(data->getUnlockedItems(), (std::vector<std::string>{"elixir", "gourd", "knife", "peach"}));
    EXPECT_EQ(data->getStageLevel(), 12);
    EXPECT_EQ(data->getUnlockedLevel(), 13);
    EXPECT_EQ(data->getLevelStars(12), 2);
    // The counter holds the next id to hand out. The id made before the flush was 10000, so 10001
    // must have been saved; a smaller value would give the same id out twice.
    EXPECT_EQ(data->getMsgIdCounter(), std::stoi(msgId) + 1);
    // The wolf reads its own stage level, 4, and has no stars on level 12, because the 2 stars
    // there were set while the rabbit was selected.
    data->setWolfPlayer(true);
    EXPECT_EQ(data->getStageLevel(), 4);
    EXPECT_EQ(data->getLevelStars(12), 0);
}

TEST_F(GlobalDataTest, ValuesChangedAfterTheLastFlushAreLostWithTheProcess)
{
    GlobalData* data = GlobalData::getInstance();
    // This leaves a file with the defaults, so what is read after the restart comes from an
    // earlier save and not from another first start.
    data->flushUserData();
    data->setInfinityMode(1);
    data->incrNumOfCoins(50);
    data->setStageLevel(9);  // in the store at once, but the file is not rewritten
    restartProcess();
    data = GlobalData::getInstance();
    EXPECT_EQ(data->getInfinityMode(), 0);
    EXPECT_EQ(data->getNumOfCoins(), 0);
    EXPECT_EQ(data->getStageLevel(), 1);
}

TEST_F(GlobalDataTest, FloorsRaiseOnlyValuesBelowThem)
{
    GlobalData* data = GlobalData::getInstance();
    // 150 lies above the floor of 100 and must come back unchanged. The 99 on the next line lies
    // one below it and must read 100 after the restart.
    data->setCoinFactor(150);
    data->setSpeedFactor(99);
    data->flushUserData();
    restartProcess();
    data = GlobalData::getInstance();
    EXPECT_EQ(data->getCoinFactor(), 150);
    EXPECT_EQ(data->getSpeedFactor(), 100);
}

// ---------------------------------------------------------------- daily counters

TEST_F(GlobalDataTest, ASecondStartTheSameDayCountsOnAndKeepsTheVersusCounters)
{
    GlobalData* data = GlobalData::getInstance();
    data->setTodayVersusTimes(3);
    data->setTodayVersusKillsReward(1);
    data->flushUserData();

    // The clock is moved before the new instance is built, because the start compares the day
    // then. 23:59:59 is the last second of day 20000, so this start must count as the second of
    // the same day.
    setDayAndTime(kDay, 23, 59, 59);
    restartProcess();
    data = GlobalData::getInstance();
    data->flushUserData();  // the count has no getter: read what the save writes
    EXPECT_EQ(stored("todayLoginTimes"), 2);
    EXPECT_EQ(data->getTodayVersusTimes(), 3);
    EXPECT_EQ(data->getTodayVersusKillsReward(), 1);
}

TEST_F(GlobalDataTest, AStartOnALaterDayResetsTheDailyCountersOfBothSides)
{
    GlobalData* data = GlobalData::getInstance();
    // Each side has its own daily counters. Both are filled with values other than 0, so a counter
    // that the reset misses shows up on either side.
    for (bool wolf : {false, true})
    {
        data->setWolfPlayer(wolf);
        data->setTodayVersusTimes(5);
        data->setTodayVersusTimesReward(1);
        data->setTodayVersusKills(31);
        data->setTodayVersusKillsReward(1);
    }
    // The rabbit is selected again before the save. A reset that reached just the selected side
    // would then fail in the wolf pass of the last loop.
    data->setWolfPlayer(false);
    data->flushUserData();

    // The day number turns at 00:00 UTC.
    setDayAndTime(kDay + 1, 0, 0, 0);
    restartProcess();
    data = GlobalData::getInstance();
    data->flushUserData();
    EXPECT_EQ(stored("lastLoginDay"), kDay + 1);
    EXPECT_EQ(stored("todayLoginTimes"), 1);
    for (bool wolf : {false, true})
    {
        data->setWolfPlayer(wolf);
        SCOPED_TRACE(wolf ? "wolf" : "rabbit");
        // The stored days must move on together with the counters. If a day stayed at 20000, the
        // next start would see a new day again and clear counts made in the meantime.
        EXPECT_EQ(data->getLastVersusDay(), kDay + 1);
        EXPECT_EQ(data->getLastVersusKillDay(), kDay + 1);
        EXPECT_EQ(data->getTodayVersusTimes(), 0);
        EXPECT_EQ(data->getTodayVersusTimesReward(), 0);
        EXPECT_EQ(data->getTodayVersusKills(), 0);
        EXPECT_EQ(data->getTodayVersusKillsReward(), 0);
    }
}

// ---------------------------------------------------------------- physical power

TEST_F(GlobalDataTest, PowerRefillsWhenTheLocalHourChanges)
{
    GlobalData* data = GlobalData::getInstance();  // refilled at 10:30:00
    ASSERT_EQ(data->getSpiritTimeStamp(), 37800);
    // 40 is well below the full 1000, so a refill cannot be mistaken for an unchanged value.
    data->setPhysicalPower(2, true, 40);

    struct Case
    {
        int day, hour, minute, second;
        bool refills;
        int stamp;
    };
    // The rows build on each other, as the stamp carries over from one to the next. The stamp
    // 37800 is hour 10 (37800 / 3600 = 10.5). At 10:59:59 the hour is still 10, so nothing is
    // refilled; at 11:00:00 it is 11, and the stamp becomes 39600. In the last row hour 0 differs
    // from hour 11, and 00:10:00 gives the stamp 600.
    const Case cases[] = {
        {kDay, 10, 59, 59, false, 37800},
        {kDay, 11, 0, 0, true, 39600},
        {kDay, 11, 5, 0, false, 39600},
        // The same hour on a later day: only hours of the day are compared.
        {kDay + 2, 11, 59, 0, false, 39600},
        {kDay + 3, 0, 10, 0, true, 600},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        setDayAndTime(c.day, c.hour, c.minute, c.second);
        // Setting the power back to 40 for each row means that a reading of 1000 can come only
        // from this row's updatePhysicalPower call.
        data->setPhysicalPower(2, true, 40);
        EXPECT_EQ(data->updatePhysicalPower(), c.refills);
        EXPECT_EQ(data->getSpiritTimeStamp(), c.stamp);
        EXPECT_EQ(data->getPhysicalPower(2, true), c.refills ? 1000 : 40);
    }
}

TEST_F(GlobalDataTest, AFirstStartJustAfterMidnightRefillsAtOnce)
{
    // At 00:30 the hour is 0, the same hour that a stamp of 0 stands for. Comparing hours alone
    // would find no change and leave the power unfilled, yet a first start must fill the three
    // categories of both sides. The clock has to be set before getInstance, since the refill
    // happens during the construction.
    setDayAndTime(kDay, 0, 30, 0);
    GlobalData* data = GlobalData::getInstance();
    for (bool wolf : {false, true})
    {
        for (int category = 1; category <= 3; ++category)
            EXPECT_EQ(data->getPhysicalPower(category, wolf), 1000);
    }
    EXPECT_EQ(data->getSpiritTimeStamp(), 1800);
}

TEST_F(GlobalDataTest, ARefillAtMidnightIsNotRepeatedWithinThatHour)
{
    setDayAndTime(kDay, 0, 0, 0);
    GlobalData* data = GlobalData::getInstance();
    // Here 0 is the true time of a refill and not a missing stamp. The two must be told apart, or
    // the restart at 00:59:59 below would refill again and turn the 100 back into 1000.
    ASSERT_EQ(data->getSpiritTimeStamp(), 0);
    data->setPhysicalPower(1, false, 100);
    data->flushUserData();

    setDayAndTime(kDay, 0, 59, 59);
    restartProcess();
    data = GlobalData::getInstance();
    EXPECT_EQ(data->getPhysicalPower(1, false), 100);
    // Hour 1 differs from the stamp's hour 0, so this is the first moment at which the next refill
    // is due.
    setDayAndTime(kDay, 1, 0, 0);
    EXPECT_TRUE(data->updatePhysicalPower());
    EXPECT_EQ(data->getPhysicalPower(1, false), 1000);
}

TEST_F(GlobalDataTest, PowerIsClampedAndOnlyCategoriesOneToThreeAreStored)
{
    GlobalData* data = GlobalData::getInstance();
    // Values are held within 0 to 1000 when they are set: 1500 is stored as 1000 and -3 as 0,
    // while 999 stays as it is.
    data->setPhysicalPower(2, false, 1500);
    EXPECT_EQ(stored("rabbit_category2_spirit"), 1000);
    data->setPhysicalPower(2, true, -3);
    EXPECT_EQ(stored("wolf_category2_spirit"), 0);
    data->setPhysicalPower(3, true, 999);
    EXPECT_EQ(data->getPhysicalPower(3, true), 999);

    // Categories outside 1 to 3 are ignored by the setters, so no key is made for them. The
    // getters answer 0 or false for such a category instead of failing.
    data->setPhysicalPower(4, false, 500);
    data->setRoleCategoryLevel(4, 5, false);
    data->unlockRoleCategory(0, true);
    EXPECT_EQ(stored("rabbit_category4_spirit"), -12345);
    EXPECT_EQ(stored("rabbit_category4_level"), -12345);
    EXPECT_EQ(stored("wolf_category0_unlocked"), -12345);
    EXPECT_EQ(data->getPhysicalPower(4, false), 0);
    EXPECT_EQ(data->getRoleCategoryLevel(4, false), 0);
    EXPECT_FALSE(data->isRoleCategoryUnlocked(4, true));
    EXPECT_TRUE(data->isRoleCategoryUnlocked(3, true));
}

TEST_F(GlobalDataTest, EnergyCheckUsesTheChosenCategorysCost)
{
    GlobalData* data = GlobalData::getInstance();
    LevelConfigDataCategory* category = LevelConfig::getInstance()->getCategory(1, false);
    ASSERT_NE(category, nullptr);
    // The cost comes from the level table, so the test keeps working when the table's figure
    // changes. It must be above 0, or cost - 1 would be negative and the refusal below could not
    // be tested.
    const int cost = category->spiritcost;
    ASSERT_GT(cost, 0);

    // One short of the cost is the highest power that must be refused, and a power equal to the
    // cost must pass. The pair fixes the limit exactly.
    data->setPhysicalPower(1, false, cost - 1);
    EXPECT_TRUE(checkEnergyForNewGame()) << "the stage mode needs no power";
    // The mode stays on infinity for the rest of the test, so the later passes are not due to the
    // stage mode's exemption.
    data->setGameMode(GlobalData::GAME_MODE_INFINITY);
    EXPECT_FALSE(checkEnergyForNewGame());
    data->setPhysicalPower(1, false, cost);
    EXPECT_TRUE(checkEnergyForNewGame());

    // A category the table does not have passes.
    data->setRabbitCategory(4);
    EXPECT_TRUE(checkEnergyForNewGame());

    // The check refreshes the power first.
    data->setRabbitCategory(1);
    data->setPhysicalPower(1, false, 0);
    // The last refill was at hour 10. At hour 12 a new one is due, so the check itself raises the
    // power from 0 to 1000 before it compares it with the cost.
    setDayAndTime(kDay, 12, 0, 0);
    EXPECT_TRUE(checkEnergyForNewGame());
    EXPECT_EQ(data->getPhysicalPower(1, false), 1000);
}

// ---------------------------------------------------------------- setters and events

TEST_F(GlobalDataTest, CachedSettersSendTheNewValueOnlyOnAChange)
{
    GlobalData* data = GlobalData::getInstance();
    // The listeners are added after the construction, which sends a revive event of its own on a
    // first start. Added earlier, they would record that 2 ahead of the expected 5.
    recordIntEvent(UserEvent::UNLOCKED_INFINITY_MODE);
    recordIntEvent(UserEvent::CHANGE_NUM_OF_REVIVES);
    recordIntEvent(UserEvent::COST_OF_COINS);
    recordIntEvent(UserEvent::CHANGE_PLAYER_LEVEL);
    recordIntEvent(UserEvent::ROLE_CATEGORY);
    recordIntEvent(UserEvent::SKIP_SCENARIO_FLAG);

    data->setInfinityMode(1);
    data->setInfinityMode(1);
    data->incrNumOfRevives(3);
    // Adding 0 leaves the total at 5, so no second event may follow. The events carry the new
    // total, not the amount added: 2 + 3 gives 5.
    data->incrNumOfRevives(0);
    data->incrCostOfCoins(40);
    data->setWolfLevel(3);
    data->setWolfLevel(3);
    data->setRabbitCategory(2);
    data->setSkipScenario(1);

    EXPECT_EQ(eventsOf(UserEvent::UNLOCKED_INFINITY_MODE), std::vector<int>{1});
    EXPECT_EQ(eventsOf(UserEvent::CHANGE_NUM_OF_REVIVES), std::vector<int>{5});
    EXPECT_EQ(eventsOf(UserEvent::COST_OF_COINS), std::vector<int>{40});
    EXPECT_EQ(eventsOf(UserEvent::CHANGE_PLAYER_LEVEL), std::vector<int>{3});
    EXPECT_EQ(eventsOf(UserEvent::ROLE_CATEGORY), std::vector<int>{2});
    EXPECT_EQ(eventsOf(UserEvent::SKIP_SCENARIO_FLAG), std::vector<int>{1});
    // Written at once, before any flush.
    EXPECT_EQ(stored("WolfLevel"), 3);
    EXPECT_EQ(stored("rabbitCategory"), 2);
}

TEST_F(GlobalDataTest, PerSideSettersWriteTheirSideAndAlwaysSend)
{
    GlobalData* data = GlobalData::getInstance();
    recordIntEvent(UserEvent::CHANGE_STAGE_LEVEL);
    recordIntEvent(UserEvent::CHANGE_UNLOCKED_LEVEL);
    recordIntEvent(UserEvent::CHANGE_COIN_FACTOR);
    recordIntEvent(UserEvent::CHANGE_SPEED_FACTOR);

    data->setStageLevel(6);
    // The same level set twice gives two events, {6, 6}, unlike the cached setters, which stay
    // silent when nothing changes.
    data->setStageLevel(6);
    // From here the writes go to the wolf's keys, ending in _ws, until the rabbit is selected
    // again below.
    data->setWolfPlayer(true);
    data->setUnlockedLevel(8);
    data->setCoinFactor(120);
    data->setSpeedFactor(110);
    data->incrTodayVersusTimes(2);
    data->incrTodayVersusKills(30);
    data->setWolfPlayer(false);
    data->incrTodayVersusTimesReward(1);

    EXPECT_EQ(eventsOf(UserEvent::CHANGE_STAGE_LEVEL), (std::vector<int>{6, 6}));
    EXPECT_EQ(eventsOf(UserEvent::CHANGE_UNLOCKED_LEVEL), std::vector<int>{8});
    EXPECT_EQ(eventsOf(UserEvent::CHANGE_COIN_FACTOR), std::vector<int>{120});
    EXPECT_EQ(eventsOf(UserEvent::CHANGE_SPEED_FACTOR), std::vector<int>{110});
    // The table pairs a written key with the same key of the other side for several values. A
    // setter that wrote both sides, or the wrong one, would change a row that must keep its start
    // value, such as unlockedLevel_rs at 1.
    const KeyValue expected[] = {
        {"stageLevel_rs", 6},        {"stageLevel_ws", 1},          {"unlockedLevel_ws", 8},
        {"unlockedLevel_rs", 1},     {"coinFactor_ws", 120},        {"coinFactor_rs", 100},
        {"speedFactor_ws", 110},     {"todayVersusTimes_ws", 2},    {"todayVersusTimes_rs", 0},
        {"todayVersusKills_ws", 30}, {"todayVersusTimesReward_rs", 1},
    };
    for (const KeyValue& row : expected)
        EXPECT_EQ(stored(row.key), row.value) << row.key;
    EXPECT_EQ(data->getUnlockedLevel(), 1);
    data->setWolfPlayer(true);
    EXPECT_EQ(data->getUnlockedLevel(), 8);
}

TEST_F(GlobalDataTest, ForwardersReachTheOneInventoryWhateverSideAndMode)
{
    GlobalData* data = GlobalData::getInstance();
    recordIntEvent(UserEvent::CHANGE_NUM_OF_COINS);
    recordIntEvent(UserEvent::CHANGE_NUM_OF_LEAVESS);
    data->incrNumOfCoins(10);
    // Neither the mode nor the side selects another purse: the 10 coins from the stage mode and
    // the 5 added as a wolf in versus mode make 15, and the rabbit reads the same 15.
    data->setGameMode(GlobalData::GAME_MODE_VERSUS);
    data->setWolfPlayer(true);
    data->incrNumOfCoins(5);
    data->setNumOfLeaves(4);
    EXPECT_EQ(data->getNumOfCoins(), 15);
    data->setGameMode(GlobalData::GAME_MODE_STAGE);
    data->setWolfPlayer(false);
    EXPECT_EQ(data->getNumOfCoins(), 15);
    EXPECT_EQ(data->getNumOfLeaves(), 4);
    EXPECT_EQ(eventsOf(UserEvent::CHANGE_NUM_OF_COINS), (std::vector<int>{10, 15}));
    // The event is looked up by its text because the constant's name ends in a double S while the
    // string does not. Listeners that use the plain string depend on this spelling.
    EXPECT_EQ(eventsOf("change_num_of_leaves"), std::vector<int>{4});
}

TEST_F(GlobalDataTest, IncrementersStopAtTheTopInsteadOfTurningNegative)
{
    GlobalData* data = GlobalData::getInstance();
    // The count is already 2, so a plain addition would pass INT_MAX, which is undefined for a
    // signed int. The sum must stop at INT_MAX.
    data->incrNumOfRevives(INT_MAX);
    EXPECT_EQ(data->getNumOfRevives(), INT_MAX);
    data->incrNumOfCoins(INT_MAX);
    data->incrNumOfCoins(1);
    EXPECT_EQ(data->getNumOfCoins(), INT_MAX);
    data->incrTodayVersusKills(INT_MAX);
    data->incrTodayVersusKills(7);
    EXPECT_EQ(data->getTodayVersusKills(), INT_MAX);
    data->incrLevelReplayTimes(3, INT_MAX, false);
    data->incrLevelReplayTimes(3, 1, false);
    EXPECT_EQ(data->getLevelReplayTimes(3, false), INT_MAX);
    data->incrStatLeafOutput(INT_MAX);
    data->incrStatLeafOutput(INT_MAX);
    EXPECT_EQ(data->getStatLeafOutput(), INT_MAX);
    // Paying stays possible.
    data->incrNumOfCoins(-100);
    EXPECT_EQ(data->getNumOfCoins(), INT_MAX - 100);
}

TEST_F(GlobalDataTest, SideAndModeSettersReselectOnlyOnAChange)
{
    GlobalData* data = GlobalData::getInstance();
    // The coins are earned as the rabbit in the stage mode, so reading 7 at the end shows that
    // changing both settings did not lose them.
    data->incrNumOfCoins(7);
    data->setGameMode(GlobalData::GAME_MODE_INFINITY);
    data->setGameMode(GlobalData::GAME_MODE_INFINITY);
    data->setWolfPlayer(true);
    EXPECT_EQ(data->getGameMode(), GlobalData::GAME_MODE_INFINITY);
    EXPECT_TRUE(data->getWolfPlayer());
    EXPECT_EQ(data->getNumOfCoins(), 7);
}

TEST_F(GlobalDataTest, ItemDictHoldsExactlyTheSevenItems)
{
    GlobalData* data = GlobalData::getInstance();
    data->incrNumOfApples(1);
    data->incrNumOfBananas(2);
    data->incrNumOfCarrots(3);
    data->incrNumOfMeats(5);
    data->incrNumOfStones(6);
    // The map starts with an item that is not among the seven and with a wrong knife count. The
    // call must drop the wing and replace the 100, so callers may pass in a map that was used
    // before.
    std::map<std::string, int> dict = {{"wing", 9}, {"knife", 100}};
    GlobalData::makeItemDict(dict);
    // The knife and the elixir were not set here; 1 and 2 are what the first start gives. The five
    // amounts added above differ from one another, so two of them under swapped names would show.
    const std::map<std::string, int> expected = {{"watermelon", 1}, {"peach", 2}, {"pear", 3}, {"knife", 1},
                                                 {"ambrosia", 5},   {"elixir", 2}, {"gourd", 6}};
    EXPECT_EQ(dict, expected);
}

TEST_F(GlobalDataTest, RolePropTakesTheGradeTableFactorsOfTheChosenCategory)
{
    GlobalData* data = GlobalData::getInstance();
    LevelConfig* table = LevelConfig::getInstance();
    data->setWolfPlayer(true);
    data->setWolfCategory(2);
    data->setRoleCategoryLevel(2, 5, true);
    // The grade alone does not change the factors; this call works them out for the selected side
    // from its chosen category and that category's level. Here that is the wolf with category 2 at
    // level 5.
    data->updateRoleProp();
    EXPECT_EQ(data->getCoinFactor(), table->calcCoinFactor(2, 5, true));
    EXPECT_EQ(data->getSpeedFactor(), table->calcSpeedFactor(2, 5, true));
    // The first start also leaves a factor of 100, so this line makes sure that the comparison
    // above was not met by a value that never changed.
    EXPECT_GT(data->getCoinFactor(), 100);
    data->setWolfPlayer(false);
    EXPECT_EQ(data->getCoinFactor(), 100) << "the other side keeps its own factors";
}

// ---------------------------------------------------------------- identity

TEST_F(GlobalDataTest, MessageIdsAreConsecutiveAndNeverNegative)
{
    GlobalData* data = GlobalData::getInstance();
    EXPECT_EQ(GlobalData::makeMsgUniqueId(), "10000");
    EXPECT_EQ(GlobalData::makeMsgUniqueId(), "10001");
    EXPECT_EQ(data->getMsgIdCounter(), 10002);
    // INT_MAX is still a valid id and is handed out once. Counting on from it would overflow, so
    // the counter goes back to the first id, 10000.
    data->setMsgIdCounter(INT_MAX);
    EXPECT_EQ(GlobalData::makeMsgUniqueId(), std::to_string(INT_MAX));
    EXPECT_EQ(GlobalData::makeMsgUniqueId(), "10000");
}

TEST_F(GlobalDataTest, WithoutAHostIdEachInstallKeepsItsOwnRandomId)
{
    GlobalData::getInstance();
    const std::string id = GlobalData::getUserUniqueId();
    // The length is asserted first because the next line reads a character by its index. A first
    // digit other than 0 keeps the id at 16 digits even when it is read as a number.
    ASSERT_EQ(id.size(), 16u);
    EXPECT_NE(id[0], '0');
    EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(GlobalData::getUserUniqueId(), id);

    // Saved at once: a process that dies before the next save keeps it.
    restartProcess();
    GlobalData::getInstance();
    EXPECT_EQ(GlobalData::getUserUniqueId(), id);

    // Another install (a new settings file) gets another id.
    const std::string file = settingsFilePath();
    // The store in memory still holds the old id, so it has to go before the next instance is
    // built. Removing the file alone would leave the id to be found there.
    restartProcess();
    std::filesystem::remove(file);
    GlobalData::getInstance();
    EXPECT_NE(GlobalData::getUserUniqueId(), id);
}

TEST_F(GlobalDataTest, AnIdMadeBeforeTheGameDataExistsIsKeptToo)
{
    const std::string id = GlobalData::getUserUniqueId();
    // Asking for the id must not build the game data as a side effect. The assertion also makes
    // sure that the id below was saved without the help of a flush from GlobalData.
    ASSERT_EQ(GlobalData::s_pInstance, nullptr);
    restartProcess();
    EXPECT_EQ(UserSetting::getInstance()->getStringForKey(GlobalData::kInstallIdKey, ""), id);
}

// ---------------------------------------------------------------- construction

TEST_F(GlobalDataTest, CodeRunDuringTheConstructionReachesTheObjectBeingBuilt)
{
    // The first start's revives are given inside the construction; a listener
    // that asks for the instance then must get that object, not start another.
    std::vector<GlobalData*> seen;
    std::vector<int> revives;
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
        UserEvent::CHANGE_NUM_OF_REVIVES, [&](pf::EventCustom*) {
            seen.push_back(GlobalData::getInstance());
            revives.push_back(GlobalData::getInstance()->getNumOfRevives());
        });
    GlobalData* data = GlobalData::getInstance();
    // One event is expected, and the assertion keeps the reads of the first elements valid if none
    // came.
    ASSERT_EQ(seen.size(), 1u);
    // The listener runs while the outer getInstance call has not returned yet. Equal pointers mean
    // that the inner call found the object still being built; otherwise it would start a second
    // construction, which would send the event again.
    EXPECT_EQ(seen[0], data);
    // The revive count is in place before its event goes out, so a listener already reads 2.
    EXPECT_EQ(revives[0], 2);
    EXPECT_EQ(GlobalData::s_pInstance, data);
}

TEST_F(GlobalDataTest, MadeBeforeTheViewItKeepsTheDesignMetricsAndSaysWhy)
{
    // The fixture has set a view, so it is taken away before the first getInstance call, which is
    // when the metrics are worked out.
    pf::Engine::getInstance()->setView(nullptr);
    std::vector<std::string> errors;
    pf::setLogSink([&errors](pf::LogLevel level, const std::string& line) {
        if (level == pf::LogLevel::Error)
            errors.push_back(line);
    });
    GlobalData::getInstance();
    // The sink refers to the local list of errors, so it is put back before the list goes out of
    // scope.
    pf::resetLogForTests();
    EXPECT_FLOAT_EQ(GlobalData::sScreenWidth, 1280.0f);
    // 0.4 of the design width: 1280 * 0.4 = 512.
    EXPECT_FLOAT_EQ(GlobalData::sKeyPos1, 512.0f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("set the view"), std::string::npos);
}

// ---------------------------------------------------------------- metrics, speeds, distance

// Visible sizes other than the design size, whose metrics differ from the start values.
TEST_F(GlobalDataTest, ScreenMetricsComeFromTheVisibleSize)
{
    struct Case
    {
        const char* name;
        float frameWidth, frameHeight;
        pf::ResolutionPolicy policy;
        float width, height, half, key1, key2, key3, key7, key8, key9, keyM, keyN, left, right, respawn;
    };
    // In the first row the height is fixed: 1080 / 720 gives a scale of 1.5, and 2400 / 1.5 a
    // visible width of 1600. The second row fixes the width at scale 1, so the height grows to
    // 960. With width 1600, key1 is 0.4 of it (640), key2 0.1 (160), key3 -0.2 (-320), key7 0.55
    // (880) and key8 0.2 (320), while key9 is the width plus 192. The respawn height is 0.71 of
    // the visible height: 720 * 0.71 = 511.2.
    const Case cases[] = {
        {"wider (fixed height)", 2400.0f, 1080.0f, pf::ResolutionPolicy::FIXED_HEIGHT, 1600.0f, 720.0f, 800.0f,
         640.0f, 160.0f, -320.0f, 880.0f, 320.0f, 1792.0f, -1600.0f, 3200.0f, -800.0f, 2400.0f, 511.2f},
        {"taller (fixed width)", 1280.0f, 960.0f, pf::ResolutionPolicy::FIXED_WIDTH, 1280.0f, 960.0f, 640.0f,
         512.0f, 128.0f, -256.0f, 704.0f, 256.0f, 1472.0f, -1280.0f, 2560.0f, -640.0f, 1920.0f, 681.6f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The metrics are static and filled in by the construction, so each row needs a new
        // instance, and the view has to be in place before it is built.
        restartProcess();
        pf::View* view = pf::View::create("Zorvane", pf::Rect(0, 0, c.frameWidth, c.frameHeight));
        view->setDesignResolutionSize(1280, 720, c.policy);
        pf::Engine::getInstance()->setView(view);
        // Checking the view's own result first separates a wrong visible size from a wrong metric.
        ASSERT_EQ(pf::Engine::getInstance()->getVisibleSize(), pf::Size(c.width, c.height));
        GlobalData::getInstance();
        EXPECT_FLOAT_EQ(GlobalData::sScreenWidth, c.width);
        EXPECT_FLOAT_EQ(GlobalData::sScreenHeight, c.height);
        EXPECT_FLOAT_EQ(GlobalData::sHalfScreen, c.half);
        EXPECT_FLOAT_EQ(GlobalData::sKeyPos1, c.key1);
        EXPECT_FLOAT_EQ(GlobalData::sKeyPos2, c.key2);
        EXPECT_FLOAT_EQ(GlobalData::sKeyPos3, c.key3);
        EXPECT_FLOAT_EQ(GlobalData::sKeyPos7, c.key7);
        EXPECT_FLOAT_EQ(GlobalData::sKeyPos8, c.key8);
        EXPECT_FLOAT_EQ(GlobalData::sKeyPos9, c.key9);
        EXPECT_FLOAT_EQ(GlobalData::sKeyPosM, c.keyM);
        EXPECT_FLOAT_EQ(GlobalData::sKeyPosN, c.keyN);
        EXPECT_FLOAT_EQ(GlobalData::sLeftTH, c.left);
        EXPECT_FLOAT_EQ(GlobalData::sRightTH, c.right);
        EXPECT_FLOAT_EQ(GlobalData::sRespawnY, c.respawn);
    }
}

TEST_F(GlobalDataTest, JumpSpeedsFollowTheStageFigures)
{
    // These are the values in force before calcJumpSpeeds has been called, and no instance is
    // needed to read them.
    EXPECT_FLOAT_EQ(GlobalData::sJumpSpeed1, 1388.11f);
    EXPECT_FLOAT_EQ(GlobalData::sJumpSpeed2, 1159.36f);
    EXPECT_FLOAT_EQ(GlobalData::sGravity, -3884.76f);

    struct Case
    {
        float speed, gravity, h1, h2, jump1, jump2;
    };
    // The jump speed is the square root of 2 * gravity * height: 2 * 981 * 248 = 486576, whose
    // root is 697.55. The signs of gravity and height do not matter to it, as rows two and three
    // show, and neither does the running speed, as 450 gives the same jumps as 600.
    const Case cases[] = {
        {600.0f, -981.0f, 248.0f, 173.0f, 697.55f, 582.60f},
        {600.0f, 981.0f, 248.0f, 173.0f, 697.55f, 582.60f},
        {450.0f, -981.0f, -248.0f, 173.0f, 697.55f, 582.60f},
        {530.0f, -3884.76f, 248.0f, 173.0f, 1388.1f, 1159.4f},
    };
    for (const Case& c : cases)
    {
        GlobalData::calcJumpSpeeds(c.speed, c.gravity, c.h1, c.h2);
        // Gravity is stored as a negative number whichever sign is passed in, while the jump
        // height on the next line keeps the sign it was given.
        EXPECT_FLOAT_EQ(GlobalData::sGravity, -std::fabs(c.gravity));
        EXPECT_FLOAT_EQ(GlobalData::sJumpHeight1, c.h1);
        EXPECT_NEAR(GlobalData::sJumpSpeed1, c.jump1, 0.05f);
        EXPECT_NEAR(GlobalData::sJumpSpeed2, c.jump2, 0.05f);
        for (float speed : {GlobalData::normalSpeed, GlobalData::basicSpeed, GlobalData::rivalSpeed,
                            GlobalData::moveSpeed, GlobalData::roleSpeed, GlobalData::scrollingSpeed})
            EXPECT_FLOAT_EQ(speed, c.speed);
    }
}

TEST_F(GlobalDataTest, VerticalPositionDistanceAndRightBorder)
{
    GlobalData* data = GlobalData::getInstance();
    // The result is a quarter of the height, held between 15 and 200. 59.9 / 4 would be 14.975 and
    // is raised to 15, 799 / 4 gives 199.75, and 1200 / 4 would be 300 and is cut to 200.
    const float heights[][2] = {{59.9f, 15.0f}, {60.0f, 15.0f}, {400.0f, 100.0f},
                                {799.0f, 199.75f}, {800.0f, 200.0f}, {1200.0f, 200.0f}};
    for (const auto& row : heights)
    {
        data->setPlayerPosY(row[0]);
        EXPECT_FLOAT_EQ(data->getVertPosY(), row[1]) << row[0];
    }

    data->setDistance(-5.0f);
    EXPECT_FLOAT_EQ(data->getDistance(), 0.0f);
    data->setDistance(0.5f);
    EXPECT_FLOAT_EQ(data->getDistance(), 0.5f);
    // Every ordered comparison with NaN is false, so a plain test for values below 0 would let it
    // through and spoil each later sum. It must end up as 0 like a negative distance.
    data->setDistance(std::nanf(""));
    EXPECT_FLOAT_EQ(data->getDistance(), 0.0f);
    data->setDistance(4000.0f);
    // The border is the distance plus the visible width: 4000 + 1280 = 5280. In rainbow mode the
    // bonus run's own distance takes its place, so 300 + 1280 = 1580 while the normal distance
    // stays at 4000.
    EXPECT_FLOAT_EQ(data->getRightBorder(), 5280.0f);
    GlobalData::bRainbowMode = true;
    GlobalData::rainbowDistance = 300.0f;
    EXPECT_FLOAT_EQ(data->getRightBorder(), 1580.0f);

    // The position saved is the normal distance, 4000, although rainbow mode is on with a distance
    // of 300.
    GlobalData::saveDiedPosX();
    EXPECT_FLOAT_EQ(GlobalData::getDiedPosX(), 4000.0f);
    GlobalData::setPauseBits(7);
    // The restart must end the bonus run and clear its distance, the normal distance and the pause
    // flags together; whatever stayed behind would carry over into the next run.
    data->restartGame();
    EXPECT_FALSE(GlobalData::bRainbowMode);
    EXPECT_FLOAT_EQ(GlobalData::rainbowDistance, 0.0f);
    EXPECT_FLOAT_EQ(data->getDistance(), 0.0f);
    EXPECT_EQ(GlobalData::getPauseFlags(), 0u);
}

// ---------------------------------------------------------------- pause flags

TEST_F(GlobalDataTest, PauseFlagMasks)
{
    struct Case
    {
        unsigned start;
        int op;  // 0 set bits, 1 clear bits, 2 replace
        unsigned mask;
        unsigned result;
    };
    // Worked in bits, 8 with 3 set is 1000 | 0011 = 1011, which is 11, and 11 with 8 cleared is 3
    // again. Clearing bits that are not set does no harm: 4 with mask 7 gives 0. Replacing ignores
    // the old value, so 3 becomes 11.
    const Case cases[] = {
        {0, 0, 4, 4}, {4, 1, 7, 0}, {8, 0, 3, 11}, {11, 1, 8, 3}, {7, 1, 3, 4}, {3, 2, 11, 11}, {11, 1, ~0u, 0},
    };
    for (const Case& c : cases)
    {
        // Starting from a full replacement keeps the rows independent of each other.
        GlobalData::setPauseFlags(c.start);
        if (c.op == 0)
            GlobalData::setPauseBits(c.mask);
        else if (c.op == 1)
            GlobalData::clearPauseBits(c.mask);
        else
            GlobalData::setPauseFlags(c.mask);
        EXPECT_EQ(GlobalData::getPauseFlags(), c.result) << c.start << " op " << c.op << " " << c.mask;
    }
    GlobalData::setPauseFlags(4);
    // One shared bit is enough: 4 & 7 is 4, so the answer is true, while 4 & 3 and 4 & 8 are both
    // 0.
    EXPECT_TRUE(GlobalData::anyPauseBitSet(7));
    EXPECT_FALSE(GlobalData::anyPauseBitSet(3));
    EXPECT_FALSE(GlobalData::anyPauseBitSet(8));
}

// ---------------------------------------------------------------- music

TEST_F(GlobalDataTest, TheSameKindResumesAndAnotherKindRestarts)
{
    GlobalData::getInstance();
    GlobalData::playBackgroundMusic(GlobalData::BGD_MUSIC_MENU);
    const int menu = GlobalData::s_iBgdAudioId;
    ASSERT_NE(menu, pf::kInvalidAudioId);
    EXPECT_EQ(pf::AudioEngine::getFile(menu), "Audio/zhujiemian.mp3");
    EXPECT_TRUE(pf::AudioEngine::isLoop(menu));
    // The track is paused so that the second call has something to resume. An unchanged id means
    // that the music goes on from where it was instead of starting over.
    pf::AudioEngine::pause(menu);
    GlobalData::playBackgroundMusic(GlobalData::BGD_MUSIC_MENU);
    EXPECT_EQ(GlobalData::s_iBgdAudioId, menu);
    EXPECT_EQ(pf::AudioEngine::getState(menu), pf::AudioState::PLAYING);

    GlobalData::playBackgroundMusic(GlobalData::BGD_MUSIC_RUN);
    const int run = GlobalData::s_iBgdAudioId;
    EXPECT_NE(run, menu);
    // The engine answers ERROR for an id that no longer has a track, which is how these tests
    // recognise a stopped one.
    EXPECT_EQ(pf::AudioEngine::getState(menu), pf::AudioState::ERROR) << "the menu track was stopped";
    EXPECT_EQ(pf::AudioEngine::getFile(run), "Audio/gogogo.mp3");
}

TEST_F(GlobalDataTest, TheBonusTrackPausesTheRunTrackWhichResumesAfterIt)
{
    GlobalData::getInstance();
    GlobalData::playBackgroundMusic(GlobalData::BGD_MUSIC_RUN);
    const int run = GlobalData::s_iBgdAudioId;
    // A pause reason is set before the play call to show that starting a track clears old reasons;
    // otherwise the new track could begin under a pause meant for the last one.
    GlobalData::setBackgroundMusicPauseBits(GlobalData::BGD_MUSIC_PAUSE_RUN);
    GlobalData::playBackgroundMusic(GlobalData::BGD_MUSIC_RAINBOW);
    EXPECT_EQ(GlobalData::getBackgroundMusicPauseFlags(), 0u);
    const int rainbow = GlobalData::s_iRainbowAudioId;
    ASSERT_NE(rainbow, pf::kInvalidAudioId);
    EXPECT_EQ(pf::AudioEngine::getFile(rainbow), "Audio/caihong.ogg");
    // The run track is held by the bonus track itself, as the pause flags are 0 by now.
    EXPECT_EQ(pf::AudioEngine::getState(run), pf::AudioState::PAUSED);

    // The kind passed in selects the track, so fading the bonus music leaves the paused run track
    // at its full volume.
    GlobalData::setBackgroundMusicVolume(0.25f, GlobalData::BGD_MUSIC_RAINBOW);
    EXPECT_FLOAT_EQ(pf::AudioEngine::getVolume(rainbow), 0.25f);
    EXPECT_FLOAT_EQ(pf::AudioEngine::getVolume(run), 1.0f);

    GlobalData::playBackgroundMusic(GlobalData::BGD_MUSIC_RUN);
    EXPECT_EQ(GlobalData::s_iRainbowAudioId, pf::kInvalidAudioId);
    EXPECT_EQ(pf::AudioEngine::getState(rainbow), pf::AudioState::ERROR);
    // The same id as before the bonus track means that the run music was resumed and not started
    // again.
    EXPECT_EQ(GlobalData::s_iBgdAudioId, run);
    EXPECT_EQ(pf::AudioEngine::getState(run), pf::AudioState::PLAYING);
}

TEST_F(GlobalDataTest, TheTrackStaysPausedWhileAnyReasonRemains)
{
    GlobalData::getInstance();
    GlobalData::playBackgroundMusic(GlobalData::BGD_MUSIC_MENU);
    const int menu = GlobalData::s_iBgdAudioId;
    GlobalData::setBackgroundMusicPauseBits(GlobalData::BGD_MUSIC_PAUSE_APP);
    EXPECT_EQ(pf::AudioEngine::getState(menu), pf::AudioState::PAUSED);
    GlobalData::setBackgroundMusicPauseBits(GlobalData::BGD_MUSIC_PAUSE_RUN);
    GlobalData::clearBackgroundMusicPauseBits(GlobalData::BGD_MUSIC_PAUSE_APP);
    // The remaining 2 is the run reason. The app reason is gone, but one bit is enough to keep the
    // track paused, so two callers that pause for different reasons cannot resume the music for
    // each other.
    EXPECT_EQ(GlobalData::getBackgroundMusicPauseFlags(), 2u);
    EXPECT_EQ(pf::AudioEngine::getState(menu), pf::AudioState::PAUSED);
    GlobalData::clearBackgroundMusicPauseBits(GlobalData::BGD_MUSIC_PAUSE_RUN);
    EXPECT_EQ(pf::AudioEngine::getState(menu), pf::AudioState::PLAYING);

    // During a bonus run the flags act on the bonus track.
    GlobalData::playBackgroundMusic(GlobalData::BGD_MUSIC_RAINBOW);
    // The test sets the mode itself. While it is on, setting or clearing a reason reaches the
    // bonus track, and the menu track must stay paused through both steps, or the two would play
    // at once.
    GlobalData::bRainbowMode = true;
    GlobalData::setBackgroundMusicPauseBits(GlobalData::BGD_MUSIC_PAUSE_RUN);
    EXPECT_EQ(pf::AudioEngine::getState(GlobalData::s_iRainbowAudioId), pf::AudioState::PAUSED);
    EXPECT_EQ(pf::AudioEngine::getState(menu), pf::AudioState::PAUSED);
    GlobalData::clearBackgroundMusicPauseBits(GlobalData::BGD_MUSIC_PAUSE_RUN);
    EXPECT_EQ(pf::AudioEngine::getState(GlobalData::s_iRainbowAudioId), pf::AudioState::PLAYING);
    EXPECT_EQ(pf::AudioEngine::getState(menu), pf::AudioState::PAUSED);

    GlobalData::stopBackgroundMusic();
    // Both reasons were cleared above, yet stopping leaves the flags at 3 and not at 0.
    EXPECT_EQ(GlobalData::getBackgroundMusicPauseFlags(), 3u);
    EXPECT_EQ(GlobalData::s_iBgdAudioId, pf::kInvalidAudioId);
    EXPECT_EQ(GlobalData::s_iRainbowAudioId, pf::kInvalidAudioId);
    EXPECT_TRUE(pf::AudioEngine::getAudioIds().empty());
}

TEST_F(GlobalDataTest, WithMusicOffNoTrackStarts)
{
    GlobalData::getInstance()->setEnableMusic(0);
    GlobalData::playBackgroundMusic(GlobalData::BGD_MUSIC_MENU);
    GlobalData::playBackgroundMusic(GlobalData::BGD_MUSIC_RAINBOW);
    // With no track there is nothing to pause and no volume to change. Both calls must do nothing,
    // and neither may start a track.
    GlobalData::setBackgroundMusicPauseBits(1);
    GlobalData::setBackgroundMusicVolume(0.5f, GlobalData::BGD_MUSIC_MENU);
    EXPECT_EQ(GlobalData::s_iBgdAudioId, pf::kInvalidAudioId);
    EXPECT_EQ(GlobalData::s_iRainbowAudioId, pf::kInvalidAudioId);
    EXPECT_TRUE(pf::AudioEngine::getAudioIds().empty());
}

// ---------------------------------------------------------------- records

TEST_F(GlobalDataTest, RunRecordsKeepTheFiveBestByDistance)
{
    GlobalData* data = GlobalData::getInstance();
    // A record is one int: the score in the low bits and this bit, 16777216, on top for a run as
    // the wolf.
    const int wolfBit = 0x1000000;
    struct Case
    {
        float distance;
        bool wolf;
        int record;
        int expected[5];
    };
    // Each row starts from the records 500, 400, 300 (wolf), 200, 100.
    const Case cases[] = {
        {17500.0f, false, 350, {500, 400, 350, 300 + wolfBit, 200}},
        {5000.0f, false, 100, {500, 400, 300 + wolfBit, 200, 100}},
        {30000.0f, true, wolfBit + 600, {wolfBit + 600, 500, 400, 300 + wolfBit, 200}},
        {15000.0f, true, wolfBit + 300, {500, 400, 300 + wolfBit, wolfBit + 300, 200}},
        {10000.0f, false, 200, {500, 400, 300 + wolfBit, 200, 200}},
    };
    for (const Case& c : cases)
    {
        // All five places are written again for each row, so no row sees what the one before it
        // left behind.
        const int start[5] = {500, 400, 300 + wolfBit, 200, 100};
        for (int i = 0; i < 5; ++i)
            data->setUniquePropInt("ranking_No" + std::to_string(i + 1), start[i]);
        // The record takes its wolf bit from the selected side, so the side must be set before
        // updateRecords.
        data->setWolfPlayer(c.wolf);
        data->setDistance(c.distance);
        data->updateRecords();
        EXPECT_EQ(GlobalData::getLastDistanceScore(), c.record) << c.distance;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(data->getUniquePropInt("ranking_No" + std::to_string(i + 1), -1), c.expected[i])
                << c.distance << " place " << i + 1;
    }
}

TEST_F(GlobalDataTest, ARecordThatRanksNowhereWritesNothing)
{
    GlobalData* data = GlobalData::getInstance();
    data->setDistance(0.0f);
    data->updateRecords();
    // A score of 0 has no place even in an empty list, and the list is not written at all, so the
    // key stays missing.
    EXPECT_EQ(stored("ranking_No1"), -12345);
    EXPECT_EQ(GlobalData::getLastDistanceScore(), 0);
    data->setDistance(10000.0f);
    data->updateRecords();
    EXPECT_EQ(stored("ranking_No1"), 200);
    // Once a score ranks, the place after it is written as well: 10000 / 50 = 200 comes first and
    // the empty second place is stored as 0.
    EXPECT_EQ(stored("ranking_No2"), 0);
}

TEST_F(GlobalDataTest, StarsKeepTheBestOfTheSidePlayed)
{
    GlobalData* data = GlobalData::getInstance();
    data->setLevelStars(5, 3);
    // A worse result must not replace the 3 stars already earned.
    data->setLevelStars(5, 2);
    EXPECT_EQ(data->getLevelStars(5), 3);
    EXPECT_EQ(stored("stageLevel_5_stars_rs"), 3);
    data->setWolfPlayer(true);
    EXPECT_EQ(data->getLevelStars(5), 0);
    data->setLevelStars(12, 1);
    EXPECT_EQ(stored("stageLevel_12_stars_ws"), 1);

    // The replay counters take the side as an argument, so they do not follow the selected wolf:
    // the mode 1 count goes to the rabbit. Their keys also differ in form, as levels end in _rs or
    // _ws and modes in _r or _w. Changing either form would lose the saved counts.
    data->incrLevelReplayTimes(7, 2, true);
    data->incrModeReplayTimes(1, 1, false);
    data->incrModeReplayTimes(2, 3, true);
    EXPECT_EQ(stored("level7_replayTimes_ws"), 2);
    EXPECT_EQ(stored("mode1_replayTimes_r"), 1);
    EXPECT_EQ(stored("mode2_replayTimes_w"), 3);
    EXPECT_EQ(data->getModeReplayTimes(2, true), 3);
    EXPECT_EQ(data->getLevelReplayTimes(7, false), 0);
}

TEST_F(GlobalDataTest, GuideFlagsAndDieTimesAreStoredAtOnce)
{
    GlobalData::getInstance();
    GlobalData::setGuideFlags(0x80000u | 0x12u);
    GlobalData::setDieTimes(3);
    // No flush comes in between, so these values can be in the store only because the setters
    // wrote them there.
    EXPECT_EQ(stored("GuideFlags"), 0x80012);
    EXPECT_EQ(stored("DieTimes"), 3);
}

// ---------------------------------------------------------------- statistics

TEST_F(GlobalDataTest, StatisticsCountWithoutEventsAndAreNeverStored)
{
    GlobalData* data = GlobalData::getInstance();
    data->incrStatWingOutput(1);
    data->incrStatWingOutput(1);
    data->incrStatBossCollect(1);
    data->incrStatReviveUse(2);
    data->setStatBeginTime(123);
    EXPECT_EQ(data->getStatWingOutput(), 2);
    EXPECT_EQ(data->getStatBossCollect(), 1);
    EXPECT_EQ(data->getStatReviveUse(), 2);
    EXPECT_EQ(data->getStatLeafCollect(), 0);
    EXPECT_EQ(data->getStatBeginTime(), 123);
    // The setter replaces the count instead of adding to it, so 0 clears the 2 counted so far.
    data->setStatWingOutput(0);
    EXPECT_EQ(data->getStatWingOutput(), 0);
    // The flush gives the statistics a chance to reach the file. Reading 0 from the new instance
    // then shows that they last only as long as the object does.
    data->flushUserData();
    restartProcess();
    EXPECT_EQ(GlobalData::getInstance()->getStatReviveUse(), 0);
}
