// Reads the course files, coin patterns and shop rows as the game does and checks
// the course rules of tools/gen_course.py on the loaded maps against the star
// conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DataTestFixture.h"
#include "data/CoinArrayData.h"
#include "data/ColumnWord.h"
#include "data/ConditionGroup.h"
#include "data/ConditionItem.h"
#include "data/ConditionSet.h"
#include "data/GlobalData.h"
#include "data/StageConfigData.h"
#include "data/tagSHOP_CONFIG_ITEM.h"

namespace
{
// Height of the ground's top, indexed by ground code: 0 is a gap, 1 to 3 are the levels. The index
// is not checked, so codes must stay within 0 to 3.
const float kTops[4] = {0, 60, 145, 230};
const int kNumStages = 45;

// Object codes that count as hazards. Gaps are not objects; load() adds them to the hazard count
// itself.
bool isHazard(unsigned code)
{
    return code == 2005 || code == 2006 || code == 2013 || code == 2015 || code == 2016;
}

// One loaded course, with its counts.
struct Course
{
    // Takes ownership of the loaded data; the counts below are filled by load() and checkArray().
    std::unique_ptr<StageConfigData> data;
    int width = 0;
    int coins = 0;
    // Arrays from the slots below numOfCoinArrayConfigs; the perfects a stage asks for are checked
    // against this count.
    int wholeOrdinaryArrays = 0;
    std::map<unsigned, int> codes;  // object code -> count
    int gaps = 0;
    int twoColumnGaps = 0;
    // Counts each gap once, whatever its width, plus each hazard object.
    int hazards = 0;

    // Word 1 of a column holds its ground. A position without a row gives 0, the same as a gap, so
    // callers may ask for a neighbour outside the course, such as x = -256.
    unsigned ground(int x) const
    {
        auto found = data->getColumns().find(x);
        return found == data->getColumns().end() ? 0 : ColumnWord::code(found->second[1]);
    }
    // Unlike ground(), this throws for a position without a row, so check the row or the ground
    // first.
    const unsigned* column(int x) const { return data->getColumns().at(x); }
    bool hasObjects(int x) const
    {
        const unsigned* words = column(x);
        // Words 2 to 7 are the object slots, and a zero word is an empty slot.
        for (int i = 2; i < 8; ++i)
        {
            if (words[i])
                return true;
        }
        return false;
    }
};

class CourseContentTest : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        // Makes sure the instance exists before checkArray() reads the static pattern table.
        GlobalData::getInstance();
    }

    // Loads a course and checks what every course keeps; failures name `id`.
    Course load(int id)
    {
        Course course;
        course.data.reset(StageConfigData::getConfigDataById(id));
        if (!course.data)
        {
            // ASSERT macros need a function returning void, so this one records the failure and
            // returns a Course without data, which callers test for.
            ADD_FAILURE() << id << " gives no data";
            return course;
        }
        const StageConfigData& d = *course.data;
        course.width = d.width;
        EXPECT_EQ(d.width % 256, 0) << id;
        EXPECT_FLOAT_EQ(d.normalSpeed, 530.0f) << id;
        EXPECT_FLOAT_EQ(d.gravity, -3884.76f) << id;
        EXPECT_FLOAT_EQ(d.jumpHeight1, 248.0f) << id;
        EXPECT_FLOAT_EQ(d.jumpHeight2, 173.0f) << id;

        // Far enough left that the first gap passes the spacing check.
        int lastGapEnd = -100000;
        for (int x = 0; x < d.width; x += 256)
        {
            if (!d.getColumns().count(x))
            {
                ADD_FAILURE() << id << ": no row for column " << x;
                continue;
            }
            const unsigned* words = course.column(x);
            // Handled at a gap's first column alone, so a wide gap is counted once. With ground up
            // to 1024 and gaps at 1280 and 1536, end becomes 1792 and columns 2; the next gap may
            // start at 2304 or later.
            const unsigned g = ColumnWord::code(words[1]);
            // Gaps: one or two columns, two ground columns apart, two never leading up.
            if (g == 0 && (x == 0 || course.ground(x - 256) != 0))
            {
                int end = x;
                while (end < d.width && course.ground(end) == 0)
                    end += 256;
                const int columns = (end - x) / 256;
                EXPECT_LE(columns, 2) << id << " gap at " << x;
                EXPECT_GE(x - lastGapEnd, 512) << id << " gap at " << x;
                if (columns == 2)
                {
                    // The landing column may be level with the take-off column or lower, but not
                    // higher.
                    EXPECT_LE(course.ground(end), course.ground(x - 256)) << id << " leads up at " << x;
                    ++course.twoColumnGaps;
                }
                ++course.gaps;
                ++course.hazards;
                lastGapEnd = end;
            }
            for (int i = 2; i < 8; ++i)
            {
                const unsigned w = words[i];
                if (!w)
                    continue;
                const unsigned code = ColumnWord::code(w);
                ++course.codes[code];
                // Keeps an object within the 256 units centred on its own column.
                EXPECT_GE(ColumnWord::xOffset(w), -128) << id << " at " << x;
                EXPECT_LE(ColumnWord::xOffset(w), 127) << id << " at " << x;
                if (isHazard(code))
                {
                    ++course.hazards;
                    // A column away from gaps and steps.
                    EXPECT_NE(g, 0u) << id << " hazard over a gap at " << x;
                    // Equal ground on both sides rules out a gap and a step at once.
                    EXPECT_EQ(course.ground(x - 256), g) << id << " hazard beside a gap or step at " << x;
                    EXPECT_EQ(course.ground(x + 256), g) << id << " hazard beside a gap or step at " << x;
                }
                // Codes 1000 to 1034 name coin patterns by slot, 0 to 34.
                if (code >= 1000 && code < 1000 + 35)
                    checkArray(course, id, x, w);
            }
        }
        return course;
    }

    // Adds one coin pattern to the course's counts and checks each of its coins against the ground
    // below. It returns void so that ASSERT can be used; a null pattern ends this call, and load()
    // goes on.
    void checkArray(Course& course, int id, int columnX, unsigned w)
    {
        const int slot = int(ColumnWord::code(w)) - 1000;
        const CoinArrayData* pattern = GlobalData::allArrayConfigData[slot];
        ASSERT_NE(pattern, nullptr) << id << " slot " << slot;
        const float ax = float(columnX + ColumnWord::xOffset(w));
        const float ay = float(ColumnWord::y(w));
        course.coins += pattern->getNumOfCoins();
        if (slot < GlobalData::numOfCoinArrayConfigs)
            ++course.wholeOrdinaryArrays;
        for (unsigned cell = 0; cell < pattern->getNumOfCells(); ++cell)
        {
            if (!pattern->TestBit(cell))
                continue;
            // Cells run row by row from the top, 64 units apart, with the anchor at the bottom
            // left. In a pattern of 3 rows and 4 columns, cell 5 is row 1, column 1, which lies at
            // ax + 64, ay + 64.
            const unsigned row = cell / pattern->getMaxCols();
            const float x = ax + float(cell % pattern->getMaxCols()) * 64.0f;
            const float y = ay + float(pattern->getMaxRows() - row - 1) * 64.0f;
            // Rounds to the nearest column, since a column reaches 128 to either side of its x: a
            // coin at 127 is over column 0, one at 130 over column 256.
            const int under = int(std::floor((x + 128.0f) / 256.0f)) * 256;
            const unsigned g = course.ground(under);
            EXPECT_NE(g, 0u) << id << ": a coin over a gap at " << x;
            EXPECT_GE(y, kTops[g]) << id << ": a coin under its ground at " << x;
            EXPECT_LE(y - kTops[g], 400.0f) << id << ": a coin too high at " << x;
        }
    }

    // Largest value of one figure over the three tiers of a stage, on the rabbit side or on both.
    // A side without a group is skipped, so the result is 0 if neither has one.
    static int maxOverTiers(int stage, bool bothSides, int (ConditionItem::*figure)() const)
    {
        int best = 0;
        for (bool wolf : {false, true})
        {
            if (wolf && !bothSides)
                continue;
            ConditionGroup* group = ConditionSet::getInstance()->getGroupByLevel(stage, wolf);
            if (!group)
                continue;
            for (int t = 1; t <= 3; ++t)
                best = std::max(best, (group->getItemByLv(t)->*figure)());
        }
        return best;
    }
};
}  // namespace

TEST_F(CourseContentTest, ThePatternTableAndTheShopAreFull)
{
    int small = 0;
    for (int slot = 0; slot < GlobalData::kNumOfArrayConfigSlots; ++slot)
    {
        const CoinArrayData* pattern = GlobalData::allArrayConfigData[slot];
        ASSERT_NE(pattern, nullptr) << slot;
        EXPECT_GT(pattern->getNumOfCoins(), 0) << slot;
        EXPECT_LE(pattern->getMaxRows(), 5u) << slot;
        EXPECT_LE(pattern->getMaxCols(), 16u) << slot;
        // Small means fewer than 20 coins, counted among the ordinary slots alone.
        if (slot < GlobalData::numOfCoinArrayConfigs && pattern->getNumOfCoins() < 20)
            ++small;
    }
    EXPECT_GE(small, 14) << "the rainbow run's budget needs small patterns";
    EXPECT_EQ(GlobalData::allArrayConfigData[16]->getNumOfCells(), GlobalData::allArrayConfigData[21]->getNumOfCells());

    GlobalData* data = GlobalData::getInstance();
    for (const char* item : {"knife", "peach", "gourd", "elixir", "watermelon", "pear", "ambrosia", "wing"})
    {
        tagSHOP_CONFIG_ITEM* row = data->getShopConfigItemByName(item);
        ASSERT_NE(row, nullptr) << item;
        EXPECT_EQ(row->costType, 0) << item << " costs coins";
        EXPECT_GT(row->price, 0) << item;
    }
}

TEST_F(CourseContentTest, EveryChunkHasDataAndKeepsItsEnds)
{
    std::vector<int> ids;
    for (int id = 2101; id <= 2111; ++id)
        ids.push_back(id);
    for (int id = 2201; id <= 2206; ++id)
        ids.push_back(id);
    for (int id = 2301; id <= 2304; ++id)
        ids.push_back(id);
    int bossSlots = 0;
    // Starts below any count, so the first ordered chunk passes. The comparison relies on the ids
    // being visited in ascending order.
    int lastOrderedHazards = -1;
    for (int id : ids)
    {
        Course course = load(id);
        if (!course.data)
            continue;
        EXPECT_GE(course.width, 2048) << id;
        EXPECT_LE(course.width, 4096) << id;
        // Two empty columns of level 2 at each end mean that any two chunks laid end to end meet
        // at one height, with no object close to the joint.
        for (int x : {0, 256, course.width - 512, course.width - 256})
        {
            EXPECT_EQ(course.ground(x), 2u) << id << " end column " << x;
            EXPECT_FALSE(course.hasObjects(x)) << id << " end column " << x;
        }
        bossSlots += course.codes[4048] + course.codes[4049];
        if (id >= 2301)
        {
            // Leaves out the two fixed columns at each end. A width of 3072 has 8 inner columns,
            // and 3072 - 1024 = 2048, three quarters of it 1536, asks for 6 of them at level 3.
            int high = 0;
            for (int x = 512; x < course.width - 512; x += 256)
                high += course.ground(x) == 3;
            EXPECT_GE(high * 256, (course.width - 1024) * 3 / 4) << id << " is a cave on high ground";
        }
        if (id >= 2201 && id <= 2206)
        {
            // The ordered chunks rise in difficulty.
            EXPECT_GE(course.hazards, lastOrderedHazards) << id;
            lastOrderedHazards = course.hazards;
        }
    }
    EXPECT_GT(bossSlots, 0);
}

TEST_F(CourseContentTest, RandomAndCaveChunksCarryTheBonusEntriesAndPowerPickups)
{
    // Loaded codes are 2000 + NPC type: 3 mushroom, 17 wing (an apple on the wolf
    // side), 19 and 20 the forms.
    struct tagPOOL
    {
        const char* name;
        int first, last;
    };
    const tagPOOL pools[] = {{"random", 2101, 2111}, {"cave", 2301, 2304}};
    for (const tagPOOL& pool : pools)
    {
        std::map<unsigned, int> chunksWith;
        for (int id = pool.first; id <= pool.last; ++id)
        {
            Course course = load(id);
            // Adds at most 1 per chunk, so this counts chunks that contain the code, not the
            // objects in them.
            for (unsigned code : {2003u, 2017u, 2019u, 2020u})
                chunksWith[code] += course.codes[code] > 0;
        }
        for (unsigned code : {2003u, 2017u, 2019u, 2020u})
        {
            EXPECT_GE(chunksWith[code], 1) << pool.name << " chunks without " << code;
            // Rare, like the stages' one of each per stage.
            EXPECT_LE(chunksWith[code], 2) << pool.name << " chunks with " << code;
        }
    }
}

TEST_F(CourseContentTest, EveryStageKeepsTheCourseRules)
{
    // Hazards per 1000 units of width, grouped in blocks of five stages: 1 to 5 are block 0, 41 to
    // 45 block 8. Dividing by width lets courses of different length be compared.
    std::map<int, std::vector<double>> blockHazards;
    std::map<int, double> twoGapRate;
    for (int n = 1; n <= kNumStages; ++n)
    {
        Course course = load(n);
        if (!course.data)
            continue;
        const int w = course.width;
        // The run-up and the run-out.
        for (int x = 0; x <= 1536; x += 256)
        {
            EXPECT_EQ(course.ground(x), 2u) << n << " run-up " << x;
            EXPECT_FALSE(course.hasObjects(x)) << n << " run-up " << x;
        }
        for (int x = w - 1024; x < w; x += 256)
        {
            EXPECT_NE(course.ground(x), 0u) << n << " run-out " << x;
            EXPECT_FALSE(course.hasObjects(x)) << n << " run-out " << x;
        }

        // Coins, perfects and kills against both sides' conditions.
        const int coinsNeeded = int(std::ceil((40.0 + 6.0 * (n - 1)) / 0.7));
        EXPECT_GE(course.coins, coinsNeeded) << n;
        // Twice the highest demand of either side, so a player can miss half the arrays and still
        // reach it.
        EXPECT_GE(course.wholeOrdinaryArrays, 2 * maxOverTiers(n, true, &ConditionItem::getPerfects)) << n;
        // Kills are taken from the rabbit side alone and need at least as many gourds on the
        // course.
        const int kills = maxOverTiers(n, false, &ConditionItem::getKills);
        if (kills > 0)
        {
            EXPECT_GT(n, 4) << "kills asked before the gourd unlock";
            EXPECT_GE(course.codes[2007], kills) << n << " gourds";
        }
        for (int t = 1; t <= 3; ++t)
        {
            for (bool wolf : {false, true})
                EXPECT_EQ(ConditionSet::getInstance()->getGroupByLevel(n, wolf)->getItemByLv(t)->getJewels(), 0)
                    << n << " asks for jewels";
        }

        // What appears from which stage on.
        const std::pair<unsigned, int> firsts[] = {{2015, 3}, {2006, 5}, {2013, 8}, {2016, 11}, {2003, 3},
                                                   {2008, 3}, {2010, 3},  {2012, 3},  {2017, 3},  {2019, 3},
                                                   {2020, 3}};
        // Checks absence before the given stage, not presence from it on: code 2016 fails in stage
        // 10 and is merely allowed in stage 11.
        for (const auto& first : firsts)
        {
            if (n < first.second)
            {
                EXPECT_EQ(course.codes[first.first], 0) << n << " has " << first.first;
            }
        }
        // Stage 1 is left out because its own test requires a two-column gap there.
        if (n >= 2 && n < 6)
        {
            EXPECT_EQ(course.twoColumnGaps, 0) << n;
        }
        blockHazards[(n - 1) / 5].push_back(course.hazards * 1000.0 / w);
        twoGapRate[n < 6 ? 0 : 1] += course.twoColumnGaps * 1000.0 / w;
    }
    double previous = 0.0;
    // The map iterates by ascending key, so each block is compared with the one before it; equal
    // means pass.
    for (const auto& block : blockHazards)
    {
        double mean = 0.0;
        for (double v : block.second)
            mean += v;
        mean /= double(block.second.size());
        EXPECT_GE(mean, previous) << "hazards drop in block " << block.first;
        previous = mean;
    }
    // Averages over the 40 stages from 6 on and the first 5. Stages 2 to 5 have no such gap, so
    // the right side comes from stage 1 alone.
    EXPECT_GT(twoGapRate[1] / 40.0, twoGapRate[0] / 5.0);
}

TEST_F(CourseContentTest, TheFirstStageTeachesTheJumpsAndTheItem)
{
    Course course = load(1);
    ASSERT_TRUE(course.data);
    // The jumps before 5888: gaps (by their first column) and stumps.
    std::vector<std::pair<int, int>> jumps;  // x, kind: 1 gap, 2 two-column gap, 3 stump
    for (int x = 0; x < 5888; x += 256)
    {
        // Recorded at the gap's first column, with the next column deciding between kinds 1 and 2.
        // Walking by x keeps the list in the order the player meets the jumps.
        if (course.ground(x) == 0 && course.ground(x - 256) != 0)
            jumps.emplace_back(x, course.ground(x + 256) == 0 ? 2 : 1);
        const unsigned* words = course.column(x);
        for (int i = 2; i < 8; ++i)
        {
            if (ColumnWord::code(words[i]) == 2005)
                jumps.emplace_back(x, 3);
        }
    }
    // Must stop the test on a mismatch, because the lines below index the list.
    ASSERT_EQ(jumps.size(), 4u);
    EXPECT_EQ(jumps[0].second, 1);
    EXPECT_EQ(jumps[1].second, 2);
    // A two-column gap starting at x is left from x - 256 and landed on at x + 512.
    EXPECT_EQ(course.ground(jumps[1].first - 256), course.ground(jumps[1].first + 512)) << "at one height";
    for (size_t i = 1; i < jumps.size(); ++i)
        EXPECT_GE(jumps[i].first - jumps[i - 1].first, 1024);
    // Clear ground from the last jump to 8192, knives beyond.
    for (int x = jumps.back().first + 256; x < 8192; x += 256)
    {
        EXPECT_NE(course.ground(x), 0u) << x;
        EXPECT_FALSE(course.hasObjects(x)) << x;
    }
    int knivesBeyond = 0;
    for (int x = 8192; x < course.width; x += 256)
    {
        const unsigned* words = course.column(x);
        for (int i = 2; i < 8; ++i)
            knivesBeyond += ColumnWord::code(words[i]) == 2011;
    }
    EXPECT_GT(knivesBeyond, 0);
    for (unsigned code : {2006u, 2013u, 2015u, 2016u, 2003u, 2021u, 4048u, 4049u})
        EXPECT_EQ(course.codes[code], 0) << code;
}

// A power pickup (wing, or an apple on the wolf side) sets the wolf hero to
// jump by its own plan with the jump button gone; until its first planned jump
// that plan takes only what one jump reaches, so the first take-off within the
// mode's 8 s must not be a two-column gap. A snail crawls its stretch to and
// fro: one at the near edge of a two-column gap leaves no room to take off for
// the double jump. From stage 26 on most chasers outrun a new hero: a gourd lies
// at least every 16 columns between run-up and run-out.
TEST_F(CourseContentTest, PowerPickupsSnailsAndGourdsLeaveEveryStagePlayable)
{
    // 18 columns are 4608 units, slightly more than the 4240 that 8 s at the normalSpeed of 530
    // make.
    const int kPowerReach = 18 * 256;
    const int kGourdSpacing = 16 * 256;
    for (int n = 2; n <= kNumStages; ++n)
    {
        Course course = load(n);
        if (!course.data)
            continue;
        // The first column after the run-up stands in for a gourd, so from stage 26 on the first
        // real one must lie at 1792 + 4096 = 5888 or earlier.
        int lastGourd = 7 * 256;
        for (int x = 0; x < course.width; x += 256)
        {
            bool power = false;
            bool gourd = false;
            const unsigned* words = course.column(x);
            for (int i = 2; i < 8; ++i)
            {
                const unsigned code = ColumnWord::code(words[i]);
                power = power || code == 2008 || code == 2017;
                gourd = gourd || code == 2007;
            }
            if (gourd)
            {
                if (n > 25)
                {
                    EXPECT_LE(x - lastGourd, kGourdSpacing) << n << " no gourd before " << x;
                }
                lastGourd = x;
            }
            if (std::any_of(words + 2, words + 8, [](unsigned w) { return ColumnWord::code(w) == 2006; }))
            {
                // A snail's stretch: to the next gap, step, stump or rock.
                int end = x + 256;
                while (end < course.width && course.ground(end) == course.ground(x) &&
                       !std::any_of(course.column(end) + 2, course.column(end) + 8, [](unsigned w) {
                           return ColumnWord::code(w) == 2005 || ColumnWord::code(w) == 2015;
                       }))
                    end += 256;
                // With level ground up to a gap at 4864 and 5120, end is 4864 and the check fails.
                // A single-column gap, a step or an obstacle ends the stretch without failing.
                EXPECT_FALSE(end + 256 < course.width && course.ground(end) == 0 && course.ground(end + 256) == 0)
                    << n << ": the snail at " << x << " crawls to the edge of a two-column gap at " << end;
            }
            if (!power)
                continue;
            // Looks at the 18 columns after the pickup, up to the first take-off. A gap found
            // first must be one column wide, and whatever lies behind it is not examined.
            for (int k = x + 256; k < std::min(course.width, x + 256 + kPowerReach); k += 256)
            {
                if (course.ground(k) == 0)
                {
                    EXPECT_NE(course.ground(k + 256), 0u) << n << ": a power pickup at " << x
                                                          << " leads into a two-column gap at " << k;
                    break;
                }
                const unsigned* ahead = course.column(k);
                // A stump or rock is a take-off too, so one that comes before any gap settles the
                // matter.
                if (std::any_of(ahead + 2, ahead + 8, [](unsigned w) {
                        return ColumnWord::code(w) == 2005 || ColumnWord::code(w) == 2015;
                    }))
                    break;
            }
        }
        if (n > 25)
        {
            // Measures from the last gourd to the last column before the run-out, which the check
            // inside the loop cannot see as no gourd follows.
            EXPECT_LE(course.width - 1024 - 256 - lastGourd, kGourdSpacing) << n << " no gourd at the end";
        }
    }
}
