/*
 * Checks a ConditionItem in its two roles, as a star tier read from XML and as the figures of a
 * run measured against it. condition() parses a tier, figures() fills a run through setters, and
 * run.satisfy(&tier) brings them together. Later tests cover reward parsing, snapshots of the
 * GlobalData singleton whose difference gives one run, and what a copy carries over. The snapshot
 * test counts on the shared totals starting at zero.
 */
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <climits>
#include <map>
#include <string>

#include "DataTestFixture.h"
#include "data/ConditionItem.h"
#include "data/GlobalData.h"
#include "platform/base/Log.h"

namespace
{
// A condition as a file writes it.
ConditionItem condition(const char* attributes)
{
    const std::string text = std::string("<condition ") + attributes + "/>";
    // The parse result is not checked, so the attributes must be well-formed; otherwise there may
    // be no root element to read.
    tinyxml2::XMLDocument doc;
    doc.Parse(text.c_str());
    ConditionItem item;
    item.initWidthXml(doc.RootElement());
    // The rewards test reads rewards from this returned object, and the copy constructor drops
    // them, so the return must not go through a copy.
    return item;
}

ConditionItem figures(int deaths, int coins, int kills, int jewels, int perfects, int mushrooms)
{
    ConditionItem item;
    item.setDeaths(deaths);
    item.setCoins(coins);
    item.setKills(kills);
    item.setJewels(jewels);
    item.setPerfects(perfects);
    item.setMushrooms(mushrooms);
    return item;
}
}  // namespace

using ConditionItemTest = DataTest;

TEST_F(ConditionItemTest, TiersAreMetAndMissedAtTheirBoundaries)
{
    const ConditionItem tier =
        condition(R"(lv="3" deaths="1" coins="120" kills="2" jewels="3" perfects="1" mushrooms="1")");
    ASSERT_TRUE(tier.isAttainable());
    struct Case
    {
        const char* what;
        int deaths, coins, kills, jewels, perfects, mushrooms;
        bool met;
    };
    // Deaths are an upper bound, the other five figures lower bounds, and a figure equal to its
    // bound passes. Each failing row moves one figure by one, so a failure points at one
    // comparison.
    const Case cases[] = {
        {"every figure at its bound", 1, 120, 2, 3, 1, 1, true},
        {"beyond every bound", 0, 500, 9, 9, 9, 9, true},
        {"one revive too many", 2, 120, 2, 3, 1, 1, false},
        {"one coin short", 1, 119, 2, 3, 1, 1, false},
        {"one kill short", 1, 120, 1, 3, 1, 1, false},
        {"one jewel short", 1, 120, 2, 2, 1, 1, false},
        {"no perfect", 1, 120, 2, 3, 0, 1, false},
        {"no mushroom", 1, 120, 2, 3, 1, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(figures(c.deaths, c.coins, c.kills, c.jewels, c.perfects, c.mushrooms).satisfy(&tier), c.met)
            << c.what;

    // A bound of 0 deaths still counts as a bound, while a null tier asks for nothing and is met
    // even with five deaths.
    const ConditionItem noRevive = condition(R"(lv="1" deaths="0")");
    EXPECT_FALSE(figures(1, 0, 0, 0, 0, 0).satisfy(&noRevive));
    EXPECT_TRUE(figures(0, 0, 0, 0, 0, 0).satisfy(&noRevive));
    EXPECT_TRUE(figures(5, 0, 0, 0, 0, 0).satisfy(nullptr));
}

TEST_F(ConditionItemTest, ARefusedFigureMakesATierNoRunMeets)
{
    std::vector<std::string> lines;
    pf::setLogSink([&lines](pf::LogLevel, const std::string& line) { lines.push_back(line); });
    // In turn: text, a negative, a number beyond int, a star level past 3, a fraction and an empty
    // value. One refused attribute spoils the whole tier.
    const char* const bad[] = {
        R"(lv="1" coins="lots")",    R"(lv="1" coins="-5")",       R"(lv="1" deaths="99999999999")",
        R"(lv="4" coins="10")",      R"(lv="1" kills="3.5")",      R"(lv="1" mushrooms="")",
    };
    for (const char* attributes : bad)
    {
        const ConditionItem tier = condition(attributes);
        EXPECT_FALSE(tier.isAttainable()) << attributes;
        EXPECT_FALSE(figures(0, 1000000, 1000000, 1000000, 1000000, 1000000).satisfy(&tier)) << attributes;
    }
    // The sink holds a reference to the local lines, so it must be gone before this test returns.
    pf::resetLogForTests();
    EXPECT_GE(lines.size(), 6u);

    const ConditionItem fine = condition(R"(lv="2" coins=" 10 " other="x")");
    EXPECT_TRUE(fine.isAttainable());
    EXPECT_EQ(fine.getStars(), 2);
    EXPECT_EQ(fine.getCoins(), 10);
    EXPECT_EQ(fine.getDeaths(), 0);
}

TEST_F(ConditionItemTest, RewardsKeepOnlyWellFormedPairs)
{
    // The later coins:200 replaces coins:100, the third field of unlock:items:extra is dropped,
    // and pieces without a colon or a key are skipped. The raw text stays as written.
    const ConditionItem tier = condition(R"(lv="1" rewards="coins:100;;knives;unlock:items:extra;:5;coins:200;level:3")");
    const std::map<std::string, std::string> expected = {{"coins", "200"}, {"unlock", "items"}, {"level", "3"}};
    EXPECT_EQ(tier.getRewards(), expected);
    EXPECT_EQ(tier.getRewardsText(), "coins:100;;knives;unlock:items:extra;:5;coins:200;level:3");
    EXPECT_TRUE(condition(R"(lv="1")").getRewards().empty());
}

TEST_F(ConditionItemTest, SnapshotCountsSpendingAsKeptAndTheDifferenceIsTheRun)
{
    GlobalData* data = GlobalData::getInstance();
    data->incrNumOfCoins(500);
    data->incrNumOfJewels(20);
    data->incrNumOfDeaths(1);
    ConditionItem start;
    start.setStars(2);
    start.snapshot();
    EXPECT_EQ(start.getCoins(), 500);

    // The balance ends at 530 with 50 spent, so the end snapshot counts 580 coins and the run 580
    // - 500 = 80. Jewels give 15 + 5 = 20, a difference of 0.
    data->incrNumOfCoins(80);
    data->incrNumOfCoins(-50);  // bought something during the run
    data->incrCostOfCoins(50);
    data->incrNumOfJewels(-5);
    data->incrCostOfJewels(5);
    data->incrNumOfDeaths(1);
    data->incrNumOfKills(2);
    data->incrNumOfPerfects(3);
    data->incrNumOfMushrooms(1);
    ConditionItem end;
    end.setStageLevel(9);
    end.snapshot();
    EXPECT_EQ(end.getStageLevel(), 9) << "a snapshot keeps level and stars";

    const ConditionItem run = end - start;
    EXPECT_EQ(run.getStageLevel(), 0);
    EXPECT_EQ(run.getStars(), 2);
    EXPECT_EQ(run.getCoins(), 80);
    EXPECT_EQ(run.getJewels(), 0);
    EXPECT_EQ(run.getDeaths(), 1);
    EXPECT_EQ(run.getKills(), 2);
    EXPECT_EQ(run.getPerfects(), 3);
    EXPECT_EQ(run.getMushrooms(), 1);

    // INT_MIN - 1 does not fit an int, so the subtraction has to clamp instead of wrapping round
    // to a large positive count.
    const ConditionItem extreme = figures(0, INT_MIN, 0, 0, 0, 0) - figures(0, 1, 0, 0, 0, 0);
    EXPECT_EQ(extreme.getCoins(), INT_MIN) << "the difference stops at the end of the range";
}

TEST_F(ConditionItemTest, ACopyTakesTheNumbersButNotTheRewards)
{
    const ConditionItem tier = condition(R"(lv="3" coins="7" rewards="coins:1")");
    const ConditionItem copy(tier);
    EXPECT_EQ(copy.getStars(), 3);
    EXPECT_EQ(copy.getCoins(), 7);
    EXPECT_TRUE(copy.getRewards().empty());
    EXPECT_TRUE(copy.getRewardsText().empty());
}
