// The spawn table filter and draw.
#include <gtest/gtest.h>

#include <vector>

#include "DataTestFixture.h"
#include "data/BlockDefine.h"
#include "data/GlobalData.h"
#include "data/NpcDefine.h"
#include "platform/Random.h"

namespace
{
// Keeps the order of the list, so a comparison with it pins the order of the types as well as
// their choice.
std::vector<int> allowedTypes()
{
    std::vector<int> types;
    for (NpcDefine* entry : NpcDefine::s_vecUnlockedTypes)
        types.push_back(entry->type);
    return types;
}
}  // namespace

class NpcDefineTest : public DataTest
{
};

TEST_F(NpcDefineTest, TheFilterFollowsTheUnlockedItemsAndTheSide)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> items;
        bool wolf;
        std::vector<int> types;
        int total;
    };
    // The rates behind the totals: type 7 brings 2 (78 to 80), types 9 and 12 together bring 6 (80
    // to 86).
    const Case cases[] = {
        // Unlocks only add: each row adds to the ones before.
        {"defaults", {"elixir", "knife"}, false, {1, 3, 11, 13, 6, 5}, 78},
        {"rabbit: no meat", {"ambrosia", "gourd"}, false, {1, 3, 11, 7, 13, 6, 5}, 80},
        {"wolf: meat, no pear", {"peach", "pear"}, true, {1, 3, 9, 11, 12, 7, 13, 6, 5}, 86},
    };
    for (const Case& c : cases)
    {
        GlobalData* data = GlobalData::getInstance();
        data->setWolfPlayer(c.wolf);
        data->setUnlockedItemNames(c.items);
        NpcDefine::updateUnlockedTypes();
        NpcDefine::updateUnlockedTypes();  // a second run does not double it
        EXPECT_EQ(allowedTypes(), c.types) << c.what;
        EXPECT_EQ(NpcDefine::sTotalRate, c.total) << c.what;
        EXPECT_EQ(NpcDefine::s_mapType2Info.size(), c.types.size()) << c.what;
    }
}

TEST_F(NpcDefineTest, RandomTypeDrawsByRateAndAvoidsTheExcludedType)
{
    // Before the filter has run there is nothing to draw from, and 0 comes back.
    EXPECT_EQ(NpcDefine::RandomType(0), 0);
    NpcDefine::updateUnlockedTypes();  // the defaults: total 78
    // The fixed seed makes the counts below repeatable.
    pf::Random::seed(7);
    int stumps = 0;
    // Excluding a type makes it rare, not impossible: about 86 of the 7400 draws may still return
    // 5, so the limit of 250 leaves room.
    int excludedHits = 0;
    for (int i = 0; i < 7400; ++i)
    {
        if (NpcDefine::RandomType(0) == 5)
            ++stumps;
        if (NpcDefine::RandomType(5) == 5)
            ++excludedHits;
    }
    // 7400 * 32 / 78 is about 3036, and the margin of 200 is more than four standard deviations of
    // about 42.
    EXPECT_NEAR(stumps, 3036, 200);
    // Five draws all hitting a 32 / 78 share: about 1.2 %.
    EXPECT_LT(excludedHits, 250);
    EXPECT_EQ(BlockDefine::typeSet[2].tileType, SceneAI::TILE_HIGH);
    EXPECT_EQ(BlockDefine::typeSet[0].values[1], 12);
}
