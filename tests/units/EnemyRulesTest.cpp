// The pure rules of the opponents: category bands, the admission list over
// every pair, throw periods from peer-set records, and the rival missiles.
#include "units/EnemyBase.h"

#include "data/LevelConfig.h"
#include "platform/FileSystem.h"
#include "support/GameTestSupport.h"
#include "units/BuffItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

class EnemyRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
        GameTestSupport::useDesignView();
    }
    void TearDown() override { GameTestSupport::resetAll(); }
};

// Each type listed here also needs a row in the map of AdmissionListOverEveryPair, which is read
// with at() and throws for a missing key.
const std::vector<int> kCatalogue = {1,   2,   3,   4,   289, 290, 291, 305, 306, 307, 308,
                                     309, 310, 513, 514, 515, 516, 517, 769, 770, 1108, 1281};

// The rows sit on both sides of the band edges. Up to level 10 even a draw of 100 gives category
// 1. From 11 to 25 draws above 66 give 2. From 26 to 40 the draw is cut at 33 and 66 into 1, 2 and
// 3. From 41 on category 1 is gone: up to 66 gives 2, above it 3.
TEST_F(EnemyRulesTest, CategoryBandsByLevelAndDraw)
{
    struct Row
    {
        int level;
        int r;
        int category;
    } rows[] = {
        {0, 100, 1},  {10, 100, 1}, {11, 66, 1}, {11, 67, 2}, {25, 100, 2}, {26, 33, 1}, {26, 34, 2},
        {40, 66, 2},  {40, 67, 3},  {41, 1, 2},  {41, 66, 2}, {41, 67, 3},  {45, 100, 3},
    };
    for (const Row& row : rows)
        EXPECT_EQ(EnemyBase::categoryForLevel(row.level, row.r), row.category) << row.level << " " << row.r;
}

// Every (held, requested) pair of the catalogue against the enemy list.
TEST_F(EnemyRulesTest, AdmissionListOverEveryPair)
{
    // The key is the requested type and the set holds the held types that refuse it. The relation
    // is not symmetric: a held 290 refuses a requested 2, but a held 2 lets a requested 290 in.
    const std::map<int, std::set<int>> refused = {
        {1, {2, 3, 4, 289, 290, 291, 305, 306, 307, 308, 309, 310, 515, 516, 517, 1108}},
        {2, {290, 291, 306, 307, 310, 517, 1108}},
        {3, {289, 290, 291, 306, 307, 310, 515, 516, 517, 1108}},
        {4, {289, 290, 291, 306, 307, 310, 515, 516, 517, 1108}},
        {289, {290, 291, 305, 306, 307, 308, 309, 310, 517, 1108}},
        {290, {291, 305, 306, 307, 308, 309, 310, 517, 1108}},
        {291, {305, 306, 307, 308, 309, 310, 517, 1108}},
        {305, {291, 517, 1108}},
        {306, {291, 517, 1108}},
        {307, {291, 517, 1108}},
        {308, {291, 517, 1108}},
        {309, {291, 517, 1108}},
        {310, {291, 517, 1108}},
        {513, {1, 2, 3, 289, 290, 291, 305, 306, 307, 515, 516, 517, 1108}},
        {514, {1, 2, 3, 289, 290, 291, 305, 306, 307, 515, 516, 517, 1108}},
        {515, {1, 3, 289, 290, 291, 305, 306, 307, 515, 516, 517, 1108}},
        {516, {290, 291, 517, 1108}},
        {517, {291, 305, 306, 307, 308, 517, 1108}},
        {769, {291, 517, 1108, 770}},
        {770, {291, 517, 1108}},
        {1108, {291, 517, 1108}},
        {1281, {291, 517, 1108}},
    };
    for (int requested : kCatalogue) {
        const std::vector<int>& blockers = EnemyBase::admissionBlockers(requested);
        const std::set<int> got(blockers.begin(), blockers.end());
        for (int held : kCatalogue) {
            const bool expectRefused = refused.at(requested).count(held) != 0;
            EXPECT_EQ(got.count(held) != 0, expectRefused) << "held " << held << " requested " << requested;
        }
    }
    // A type without a list is refused by nothing.
    EXPECT_TRUE(EnemyBase::admissionBlockers(999).empty());
}

TEST_F(EnemyRulesTest, ThrowPeriodsFromRecordWords)
{
    LevelConfig* grades = LevelConfig::getInstance();
    const int m1 = grades->getMaxLevelByCategory(1, false);
    const int m3 = grades->getMaxLevelByCategory(3, true);
    ASSERT_GT(m1, 1);
    ASSERT_GT(m3, 1);
    struct Row
    {
        // Category * 256 + level, as a record packs it. The category sets the base of 9, 7 or 5 s,
        // and a level L of M levels takes off 2 * (L - 1) / M seconds. With M = 10, top level in
        // category 1 gives 9 - 1.8 = 7.2 s. A level past the top counts as the top. A category
        // outside 1 to 3 takes the nearest base and no level discount.
        int word;
        bool wolf;
        float seconds;
    } rows[] = {
        {1 * 256 + 1, false, 9.0f},
        {2 * 256 + 1, false, 7.0f},
        {3 * 256 + 1, false, 5.0f},
        {3 * 256 + m3, true, 5.0f - 2.0f * float(m3 - 1) / float(m3)},
        {1 * 256 + m1, false, 9.0f - 2.0f * float(m1 - 1) / float(m1)},
        // Hostile words: outside the table, level 0 or beyond the top level.
        {0 * 256 + 1, false, 9.0f},
        {0 * 256 + 255, false, 9.0f},
        {4 * 256 + 1, false, 5.0f},
        {255 * 256 + 255, true, 5.0f},
        {1 * 256 + 0, false, 9.0f},
        {1 * 256 + 255, false, 9.0f - 2.0f * float(m1 - 1) / float(m1)},
        {4 * 256 + 255, true, 5.0f},
    };
    for (const Row& row : rows) {
        const float seconds = EnemyBase::calcThrowInterval(row.word, row.wolf);
        EXPECT_NEAR(seconds, row.seconds, 1e-4f) << row.word;
        EXPECT_GE(seconds, 1.0f) << row.word;
    }
    // Sweeps 60 more words, valid and not, for the lower bound of 1 s alone, so that no record can
    // lead to a throw period near zero.
    for (int category : {0, 1, 2, 3, 4, 255})
        for (int level : {0, 1, 2, 127, 255})
            for (bool wolf : {false, true})
                EXPECT_GE(EnemyBase::calcThrowInterval(category * 256 + level, wolf), 1.0f);
}

TEST_F(EnemyRulesTest, RivalMissileKinds)
{
    // Indexed by the kind itself, so 26 is the highest kind it can count.
    int counts[27] = {};
    for (int r = 1; r <= 100; ++r)
        ++counts[EnemyBase::rivalMissileKind(r)];
    // Over draws 1 to 100 the kinds repeat in steps of three, beginning 24, 26, 25. Since 100 = 3
    // * 33 + 1, the kind of the first draw comes up once more than the others.
    EXPECT_EQ(counts[24], 34);
    EXPECT_EQ(counts[25], 33);
    EXPECT_EQ(counts[26], 33);
    EXPECT_EQ(EnemyBase::rivalMissileKind(3), 25);
    EXPECT_EQ(EnemyBase::rivalMissileKind(1), 24);
    EXPECT_EQ(EnemyBase::rivalMissileKind(2), 26);
}

} // namespace
