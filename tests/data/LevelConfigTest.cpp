/*
 * Checks how LevelConfig reads a grade file and answers lookups in it. The fixture writes kGrades
 * to a temporary file and loads it with a log sink in place, so a test can ask the table for
 * categories, rows and summed factors and also read what the load reported. The last argument of a
 * lookup picks the side, false for rabbit and true for wolf. The last two tests build further
 * tables from absent or damaged files and expect empty sides and default answers instead of a
 * failed load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestFixture.h"
#include "support/DamagedXml.h"
#include "data/LevelConfig.h"
#include "data/LevelConfigDataCategory.h"
#include "data/LevelConfigDataItem.h"
#include "platform/base/Log.h"

namespace
{
// The second rabbit element must not count: it would make a fourth category, and the tests expect
// three. The names of categories and rows are free, here c, anything and category, or r and row.
const char* const kGrades = R"(<?xml version="1.0"?>
<table>
  <wolf>
    <c basiccoin="120" basicspeed="105" spiritcost="10">
      <r lv="1" coinadd="0" speedadd="0" shieldrate="10" duration="1500" cost="0"/>
      <r lv="2" coinadd="4" speedadd="2" shieldrate="12" duration="1600" cost="200"/>
    </c>
  </wolf>
  <rabbit>
    <anything value="1" basiccoin="100" basicspeed="100" basicshieldrate="5" spiritcost="100">
      <row lv="1" coinadd="5" speedadd="1" shieldrate="6" duration="1000" cost="0"/>
      <row lv="2" coinadd="5" speedadd="2" shieldrate="8" duration="1100" cost="150"/>
      <row lv="3" coinadd="10" speedadd="3" shieldrate="10" duration="1200" cost="340"/>
    </anything>
    <category/>
    <category value="3" basiccoin="abc" basicspeed="99999999999" basicshieldrate="150" spiritcost="-5">
      <row lv="-1" coinadd="2x" speedadd=" 7 " shieldrate="101" duration="5" cost="12"/>
    </category>
  </rabbit>
  <rabbit><ignored basiccoin="1"/></rabbit>
</table>
)";

// A category's figures: value, basiccoin, basicspeed, basicshieldrate, spiritcost.
std::vector<int> figuresOf(const LevelConfigDataCategory& c)
{
    return {c.value, c.basiccoin, c.basicspeed, c.basicshieldrate, c.spiritcost};
}

// A row's figures: lv, coinadd, speedadd, shieldrate, duration, cost.
std::vector<int> figuresOf(const LevelConfigDataItem& r)
{
    return {r.lv, r.coinadd, r.speedadd, r.shieldrate, r.duration, r.cost};
}
}  // namespace

class LevelConfigTest : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        // The sink goes in before the table is built, since refused figures are reported while the
        // constructor runs. It captures this, so TearDown has to reset it before the fixture is
        // gone.
        pf::setLogSink([this](pf::LogLevel, const std::string& line) { logLines.push_back(line); });
        table = new LevelConfig(writeTempFile("grades.xml", kGrades));
    }
    void TearDown() override
    {
        delete table;
        pf::resetLogForTests();
        DataTest::TearDown();
    }

    LevelConfig* table = nullptr;
    std::vector<std::string> logLines;
};

TEST_F(LevelConfigTest, FactorsAddTheRowsUpToTheLevel)
{
    struct Case
    {
        int level, coin, speed;
        int shieldrate, duration;  // of the level's own row; -1: no row
    };
    // Worked for level 3: basiccoin 100 plus coinadd 5 + 5 + 10 gives 120, and basicspeed 100 plus
    // 1 + 2 + 3 gives 106. A level below 1 adds no row and one past the last, such as 7, adds all
    // three, but neither has a row of its own.
    const Case cases[] = {{-3, 100, 100, -1, -1},   {0, 100, 100, -1, -1},     {1, 105, 101, 6, 1000},
                          {2, 110, 103, 8, 1100},   {3, 120, 106, 10, 1200},   {7, 120, 106, -1, -1}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(table->calcCoinFactor(1, c.level, false), c.coin) << c.level;
        EXPECT_EQ(table->calcSpeedFactor(1, c.level, false), c.speed) << c.level;
        const LevelConfigDataItem* row = table->getCfgItem(1, c.level, false);
        if (c.shieldrate < 0)
        {
            EXPECT_EQ(row, nullptr) << c.level;
            continue;
        }
        ASSERT_NE(row, nullptr) << c.level;
        EXPECT_EQ(row->shieldrate, c.shieldrate) << c.level;
        EXPECT_EQ(row->duration, c.duration) << c.level;
    }
    // The wolf side, from its own figures: 120 + 0 + 4 and 105 + 0 + 2.
    EXPECT_EQ(table->calcCoinFactor(1, 2, true), 124);
    EXPECT_EQ(table->calcSpeedFactor(1, 2, true), 107);
}

TEST_F(LevelConfigTest, CategoriesAndLevelsOutsideTheTable)
{
    // Categories run from 1 to 3 here, so 0 and 4 lie just outside. An unknown category gets the
    // neutral factor 100, not 0.
    for (int category : {0, 4, -1})
    {
        EXPECT_EQ(table->getCategory(category, false), nullptr);
        EXPECT_EQ(table->getMaxLevelByCategory(category, false), 0);
        EXPECT_EQ(table->calcCoinFactor(category, 2, false), 100);
        EXPECT_EQ(table->calcSpeedFactor(category, 2, false), 100);
    }
    EXPECT_EQ(table->getNumOfCategories(false), 3);
    EXPECT_EQ(table->getNumOfCategories(true), 1);
    EXPECT_EQ(table->getCategory(2, true), nullptr);
    EXPECT_EQ(table->getMaxLevelByCategory(1, false), 3);
    EXPECT_EQ(table->getCfgItem(1, 0, false), nullptr);
    EXPECT_EQ(table->getCfgItem(1, 4, false), nullptr);
    const LevelConfigDataItem* row = table->getCfgItem(1, 2, false);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->lv, 2);
    EXPECT_EQ(row->shieldrate, 8);
    EXPECT_EQ(row->duration, 1100);
    EXPECT_EQ(row->cost, 150);
}

TEST_F(LevelConfigTest, ACategoryWithoutRowsKeepsItsDefaults)
{
    const LevelConfigDataCategory* bare = table->getCategory(2, false);
    ASSERT_NE(bare, nullptr);
    // The category is found by its position, so asking for 2 returns an element whose value stayed
    // at the default 1.
    EXPECT_EQ(figuresOf(*bare), (std::vector<int>{1, 100, 100, 0, 0}));
    EXPECT_EQ(table->getMaxLevelByCategory(2, false), 0);
    EXPECT_EQ(table->calcCoinFactor(2, 5, false), 100);
}

TEST_F(LevelConfigTest, MalformedOrOutOfRangeFiguresKeepTheirDefaultsAndAreLogged)
{
    const LevelConfigDataCategory* bad = table->getCategory(3, false);
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(figuresOf(*bad), (std::vector<int>{3, 100, 100, 0, 0}));
    const LevelConfigDataItem* row = table->getCfgItem(3, 1, false);
    ASSERT_NE(row, nullptr);
    // lv -1, coinadd 2x and shieldrate 101 are refused and stay 0, while the blanks around
    // speedadd 7 are accepted. The row still answers as level 1 because rows are looked up by
    // position, not by lv.
    EXPECT_EQ(figuresOf(*row), (std::vector<int>{0, 0, 7, 0, 5, 12}));

    int refused = 0;
    bool named = false;
    for (const std::string& line : logLines)
    {
        // Adds 1 for a matching line, however often the word occurs in it. Seven are due:
        // basiccoin, basicspeed, basicshieldrate and spiritcost of the category, and lv, coinadd
        // and shieldrate of the row.
        refused += line.find("ignored") != std::string::npos;
        named = named || line.find("basicspeed=\"99999999999\"") != std::string::npos;
    }
    EXPECT_EQ(refused, 7);
    EXPECT_TRUE(named);
}

TEST_F(LevelConfigTest, AMissingFileGivesEmptySides)
{
    LevelConfig missing(m_dir + "nothing.xml");
    EXPECT_EQ(missing.getNumOfCategories(false), 0);
    EXPECT_EQ(missing.getNumOfCategories(true), 0);
    EXPECT_EQ(missing.calcCoinFactor(1, 3, true), 100);
    EXPECT_EQ(missing.getCfgItem(1, 1, false), nullptr);
}

TEST_F(LevelConfigTest, ADamagedGradeFileLeavesTheTableEmptyWithOneWarning)
{
    struct Case
    {
        std::string label;
        std::string text;  // empty label "missing": no file
        std::string warning;
        int rabbitCategories, wolfCategories;
    };
    // A file with nothing on both sides gives one warning, not one per side. Attributes left out
    // give none, as the sound case shows.
    std::vector<Case> cases = {
        {"missing", "", "missing", 0, 0},
        {"no root element", "<?xml version=\"1.0\"?><!-- nothing -->", "either side", 0, 0},
        {"another structure", "<table><stage level=\"1\"/></table>", "either side", 0, 0},
        {"the rabbit side only", "<table><rabbit><c><r lv=\"1\"/></c></rabbit></table>", "for wolf", 1, 0},
        {"sound", "<table><rabbit><c/></rabbit><wolf><c/><c/></wolf></table>", "", 1, 2},
    };
    for (const DamagedXml& damaged : damagedXmlTexts())
        cases.push_back({damaged.label, damaged.text, damaged.warning, 0, 0});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const std::string path = c.label == "missing" ? m_dir + "absent.xml" : writeTempFile("damaged.xml", c.text);
        // Drops the lines of SetUp's table and of the case before, so the count below belongs to
        // this load alone.
        logLines.clear();
        LevelConfig damaged(path);
        EXPECT_EQ(damaged.getNumOfCategories(false), c.rabbitCategories);
        EXPECT_EQ(damaged.getNumOfCategories(true), c.wolfCategories);
        EXPECT_EQ(damaged.calcCoinFactor(2, 1, true), 100);
        if (c.warning.empty())
        {
            // front() is evaluated only when the check fails, so it is not called on an empty
            // vector.
            EXPECT_TRUE(logLines.empty()) << logLines.front();
            continue;
        }
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(path), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find(c.warning), std::string::npos) << logLines[0];
    }
}
