/*
 * Checks how ModeData keeps its counters and unlocked item names, when it sends events and what it
 * writes to UserSetting. kCounters holds the accessors of the counters as member pointers, so one
 * loop can put the same steps to them all. Setting a counter changes memory and sends an event,
 * and the store gets the value only with saveData. A new item name, by contrast, writes the
 * settings file at once. Two tests call restartProcess and build a second ModeData to see what a
 * fresh start reads back.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "DataTestFixture.h"
#include "UserEvent.h"
#include "data/ModeData.h"
#include "foundation/UserSetting.h"

namespace
{
// One counter's event, store key and accessors. The member pointers are called as
// (inventory.*c.get)(), where the first brackets are needed because a call binds tighter than .*
// does.
struct Counter
{
    const char* name;
    const std::string& event;
    const char* key;  // null: not stored
    int (ModeData::*get)() const;
    void (ModeData::*set)(int);
    void (ModeData::*incr)(int);
};

// The save and load test gives each counter its position here as its value, 1 for apples up to 15
// for hits, so a swapped key or accessor shows up as a wrong number.
const Counter kCounters[] = {
    {"apples", UserEvent::CHANGE_NUM_OF_APPLES, "numOfApples_ri", &ModeData::getNumOfApples, &ModeData::setNumOfApples,
     &ModeData::incrNumOfApples},
    {"bananas", UserEvent::CHANGE_NUM_OF_BANANAS, "numOfBananas_ri", &ModeData::getNumOfBananas,
     &ModeData::setNumOfBananas, &ModeData::incrNumOfBananas},
    {"carrots", UserEvent::CHANGE_NUM_OF_CARROTS, "numOfCarrots_ri", &ModeData::getNumOfCarrots,
     &ModeData::setNumOfCarrots, &ModeData::incrNumOfCarrots},
    {"leaves", UserEvent::CHANGE_NUM_OF_LEAVESS, "numOfLeaves_ri", &ModeData::getNumOfLeaves, &ModeData::setNumOfLeaves,
     &ModeData::incrNumOfLeaves},
    {"meats", UserEvent::CHANGE_NUM_OF_MEATS, "numOfMeats_ri", &ModeData::getNumOfMeats, &ModeData::setNumOfMeats,
     &ModeData::incrNumOfMeats},
    {"stones", UserEvent::CHANGE_NUM_OF_STONES, "numOfStones_ri", &ModeData::getNumOfStones, &ModeData::setNumOfStones,
     &ModeData::incrNumOfStones},
    {"coins", UserEvent::CHANGE_NUM_OF_COINS, "numOfCoins_ri", &ModeData::getNumOfCoins, &ModeData::setNumOfCoins,
     &ModeData::incrNumOfCoins},
    {"jewels", UserEvent::CHANGE_NUM_OF_JEWELS, "numOfJewels_ri", &ModeData::getNumOfJewels, &ModeData::setNumOfJewels,
     &ModeData::incrNumOfJewels},
    {"rabbits", UserEvent::CHANGE_NUM_OF_RABBITS, "numOfRabbits_ri", &ModeData::getNumOfRabbits,
     &ModeData::setNumOfRabbits, &ModeData::incrNumOfRabbits},
    {"wolves", UserEvent::CHANGE_NUM_OF_WOLVES, "numOfWolves_ri", &ModeData::getNumOfWolves, &ModeData::setNumOfWolves,
     &ModeData::incrNumOfWolves},
    {"deaths", UserEvent::CHANGE_NUM_OF_DEATHS, "numOfDeaths_ri", &ModeData::getNumOfDeaths, &ModeData::setNumOfDeaths,
     &ModeData::incrNumOfDeaths},
    {"kills", UserEvent::CHANGE_NUM_OF_KILLS, "numOfKills_ri", &ModeData::getNumOfKills, &ModeData::setNumOfKills,
     &ModeData::incrNumOfKills},
    {"perfects", UserEvent::CHANGE_NUM_OF_PERFECTS, "numOfPerfects_ri", &ModeData::getNumOfPerfects,
     &ModeData::setNumOfPerfects, &ModeData::incrNumOfPerfects},
    {"mushrooms", UserEvent::CHANGE_NUM_OF_MUSHROOMS, nullptr, &ModeData::getNumOfMushrooms,
     &ModeData::setNumOfMushrooms, &ModeData::incrNumOfMushrooms},
    {"hits", UserEvent::CHANGE_NUM_OF_HITS, "numOfHits_ri", &ModeData::getNumOfHits, &ModeData::setNumOfHits,
     &ModeData::incrNumOfHits},
};
}  // namespace

using ModeDataTest = DataTest;

TEST_F(ModeDataTest, AFirstStartHasNoStockAndTheTwoDefaultNames)
{
    ModeData inventory("_ri");
    for (const Counter& c : kCounters)
        EXPECT_EQ((inventory.*c.get)(), 0) << c.name;
    EXPECT_EQ(inventory.getUnlockedItems(), (std::vector<std::string>{"elixir", "knife"}));
    inventory.saveData();
    // The fallback ? would come back if saveData had not written the default names.
    EXPECT_EQ(UserSetting::getInstance()->getStringForKey("unlockedItems_ri", "?"), "elixir,knife");
}

TEST_F(ModeDataTest, EveryCounterSendsItsEventWithTheNewValueOnlyOnAChange)
{
    ModeData inventory("_ri");
    for (const Counter& c : kCounters)
        recordIntEvent(c.event);
    for (const Counter& c : kCounters)
    {
        SCOPED_TRACE(c.name);
        (inventory.*c.set)(5);
        (inventory.*c.set)(5);
        (inventory.*c.incr)(0);
        (inventory.*c.incr)(-7);
        // 5 and then -7 gives -2, so counters are not held at zero. The repeated set and the
        // increment by 0 change nothing and so send nothing.
        EXPECT_EQ((inventory.*c.get)(), -2);
        EXPECT_EQ(eventsOf(c.event), (std::vector<int>{5, -2}));
        (inventory.*c.incr)(INT_MAX);
        (inventory.*c.incr)(INT_MAX);
        // -2 + INT_MAX is still INT_MAX - 2; the second increment would overflow and is held at
        // INT_MAX.
        EXPECT_EQ((inventory.*c.get)(), INT_MAX) << "an increment stops at the top";
    }
    // None of them writes the store.
    EXPECT_EQ(UserSetting::getInstance()->getIntegerForKey("numOfCoins_ri", -1), -1);
}

TEST_F(ModeDataTest, SaveAndLoadKeepEveryStoredCounterButNotTheMushrooms)
{
    {
        ModeData inventory("_ri");
        int value = 1;
        for (const Counter& c : kCounters)
            (inventory.*c.set)(value++);
        inventory.saveData();
    }
    ASSERT_TRUE(std::filesystem::exists(settingsFilePath()));
    restartProcess();
    ModeData inventory("_ri");
    int value = 1;
    for (const Counter& c : kCounters)
    {
        EXPECT_EQ((inventory.*c.get)(), c.key ? value : 0) << c.name;
        if (c.key)
        {
            EXPECT_EQ(UserSetting::getInstance()->getIntegerForKey(c.key, -1), value) << c.key;
        }
        // Counts on for the mushrooms too, to stay in step with the loop that set the values: hits
        // expects 15, after the 14 that the mushrooms lost.
        ++value;
    }
}

TEST_F(ModeDataTest, StoredNamesLoadOnceEachInByteOrder)
{
    UserSetting::getInstance()->setStringForKey("unlockedItems_ri", ",pear,,knife,pear,ambrosia,");
    ModeData inventory("_ri");
    // Empty pieces between commas and the second pear are dropped, and the rest is sorted.
    EXPECT_EQ(inventory.getUnlockedItems(), (std::vector<std::string>{"ambrosia", "knife", "pear"}));
    UserSetting::getInstance()->setStringForKey("unlockedItems_ri", "");
    inventory.loadData();
    // A stored empty string means no names at all; the defaults elixir and knife apply only when
    // the key is absent. loadData also replaces the old list instead of adding to it.
    EXPECT_TRUE(inventory.getUnlockedItems().empty());
    inventory.saveData();
    EXPECT_EQ(UserSetting::getInstance()->getStringForKey("unlockedItems_ri", "?"), "");
}

TEST_F(ModeDataTest, OnlyANewNameRewritesTheFileAndItStaysLastUntilTheNextStart)
{
    ModeData inventory("_ri");
    inventory.setUnlockedItemNames({"knife", "elixir"});
    // Both names are already there as defaults, so nothing is written.
    EXPECT_FALSE(std::filesystem::exists(settingsFilePath()));

    inventory.setUnlockedItemNames({"peach", "gourd", "peach"});
    EXPECT_TRUE(std::filesystem::exists(settingsFilePath()));
    // New names are appended in the order given, the repeated peach once. Sorting happens on load,
    // which is why gourd moves ahead of knife after the restart.
    EXPECT_EQ(inventory.getUnlockedItems(), (std::vector<std::string>{"elixir", "knife", "peach", "gourd"}));

    restartProcess();
    ModeData reloaded("_ri");
    EXPECT_EQ(reloaded.getUnlockedItems(), (std::vector<std::string>{"elixir", "gourd", "knife", "peach"}));
}

TEST_F(ModeDataTest, KeysCarryTheInstanceName)
{
    ModeData first("_ri");
    ModeData second("_x");
    first.setNumOfCoins(10);
    second.setNumOfCoins(20);
    first.saveData();
    second.saveData();
    // The key is numOfCoins plus the constructor's text, which lets two instances share one
    // UserSetting.
    EXPECT_EQ(UserSetting::getInstance()->getIntegerForKey("numOfCoins_ri", -1), 10);
    EXPECT_EQ(UserSetting::getInstance()->getIntegerForKey("numOfCoins_x", -1), 20);
}
