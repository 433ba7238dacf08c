// Coin arrays: layout, making coins as the view reaches them, perfect arrays.
#include <gtest/gtest.h>

#include <string>

#include "ObjectTestFixture.h"
#include "UserEvent.h"
#include "data/CoinArrayData.h"
#include "data/GlobalData.h"
#include "foundation/AtlasImage.h"
#include "hud/MainPanel.h"
#include "objects/Coin.h"
#include "objects/CoinArray.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Node.h"

namespace
{
// Builds the layout through parseData from a value map. The table holds raw pointers, so the
// slot's old entry is freed first. The slot is not range-checked here and must be a real index.
void putPattern(int slot, int rows, int cols, const std::string& bits)
{
    pf::ValueMap data;
    data["rows"] = pf::Value(rows);
    data["cols"] = pf::Value(cols);
    data["bits"] = pf::Value(bits);
    delete GlobalData::allArrayConfigData[slot];
    GlobalData::allArrayConfigData[slot] = CoinArrayData::parseData(data);
}

// Writes the state int that a coin exposes as its user data, so no hero is needed: 1 marks the
// coin as taken, -1 as finished.
void take(Coin* coin, int state)
{
    *static_cast<int*>(coin->getUserData()) = state;
}
}  // namespace

class CoinArrayTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // Coins are frames of the item sheet, which every run screen loads.
        pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
        AtlasImage::createAtlasImage("Configs/gameItem_atlas.plist");
        runScene();
        countEvent(UserEvent::PERFECT_COINS);
    }
    // The layout is already known when this returns, so putPattern has to fill the slot first. x
    // is a world position; the scene holds the array afterwards.
    CoinArray* makeArray(int attract, int slot, float x)
    {
        CoinArray* array = CoinArray::create(attract);
        array->SetArrayType(slot);
        array->setPosition(x, 100);
        m_scene->addChild(array);
        return array;
    }
};

TEST_F(CoinArrayTest, APatternIsLaidOutColumnByColumnTopRowHighest)
{
    putPattern(3, 3, 4, "111111111111");
    CoinArray* array = makeArray(0, 3, 0);
    EXPECT_EQ(array->getNumOfCoins(), 12);
    // Cells are 64 px square: 4 columns give 256 and 3 rows give 192.
    EXPECT_FLOAT_EQ(array->getTotalWidth(), 256.0f);
    EXPECT_FLOAT_EQ(array->getTotalHeight(), 192.0f);
    array->update(1.0f / 30.0f);
    ASSERT_EQ(array->getCoins().size(), 12u) << "all within the view";
    // Coin 0 tops column 0 at (3 - 1) * 64 = 128 and coin 1 lies one cell lower. With three coins
    // to a column, coin 3 opens column 1, and its index is that column.
    EXPECT_EQ(array->getCoins()[0]->getPosition(), pf::Vec2(0, 128));
    EXPECT_EQ(array->getCoins()[1]->getPosition(), pf::Vec2(0, 64));
    EXPECT_EQ(array->getCoins()[3]->getPosition(), pf::Vec2(64, 128));
    EXPECT_EQ(array->getCoins()[3]->getIndex(), 1u);
}

TEST_F(CoinArrayTest, CoinsAreMadeAsTheRightBorderReachesThemPlusOneAFrame)
{
    putPattern(3, 1, 10, "1111111111");
    GlobalData* data = GlobalData::getInstance();
    data->setDistance(0);
    // The view is 1280 px wide, so the array starts 500 px beyond its right border and the first
    // three coins come from the one-a-frame rule alone.
    CoinArray* array = makeArray(0, 3, 1280 + 500);
    for (int frame = 1; frame <= 3; ++frame)
    {
        array->update(1.0f / 30.0f);
        EXPECT_EQ(array->getCoins().size(), size_t(frame));
    }
    // The edge now reaches 200 px into the array: columns 0..3, plus one more.
    data->setDistance(700);
    // Three coins exist already, so this call makes the fourth, which the border has reached, and
    // one more.
    array->update(1.0f / 30.0f);
    EXPECT_EQ(array->getCoins().size(), 5u);
    // The border is now past the last column, so a single update makes the five coins that remain.
    data->setDistance(5000);
    array->update(1.0f / 30.0f);
    EXPECT_EQ(array->getCoins().size(), 10u);
    EXPECT_EQ(array->getPendingCount(), 0u);
}

TEST_F(CoinArrayTest, TakingEveryCoinOfAnOrdinaryArraySendsOnePerfect)
{
    struct Case
    {
        const char* what;
        int attract;
        int slot;
        bool oneFinishesUntaken;
        int perfects;
    };
    const Case cases[] = {
        {"ordinary", 0, 3, false, 1},
        {"gems", 0, 30, false, 0},
        {"rainbow run", 1, 3, false, 0},
        {"one coin lost", 0, 3, true, 0},
    };
    // Events add up over the cases, so the count is compared with a running total.
    int expected = 0;
    for (const Case& c : cases)
    {
        putPattern(c.slot, 2, 2, "1101");
        CoinArray* array = makeArray(c.attract, c.slot, 0);
        array->update(0.0f);
        ASSERT_EQ(array->getCoins().size(), 3u) << c.what;
        EXPECT_EQ(array->isGems(), c.slot >= 28) << c.what;
        // In the lost-coin case coin 0 goes straight to -1 without ever being 1, which is how a
        // coin finishes untaken.
        for (size_t i = 0; i < array->getCoins().size(); ++i)
            take(array->getCoins()[i], c.oneFinishesUntaken && i == 0 ? -1 : 1);
        array->update(0.0f);
        EXPECT_EQ(array->getCoins().size(), c.oneFinishesUntaken ? 2u : 3u) << c.what;
        for (Coin* coin : array->getCoins())
            take(coin, -1);
        // The first call drops the finished coins. The second would raise the count if the event
        // were sent again for an array already empty.
        array->update(0.0f);
        array->update(0.0f);
        EXPECT_TRUE(array->getCoins().empty()) << c.what;
        expected += c.perfects;
        EXPECT_EQ(countOf(UserEvent::PERFECT_COINS), expected) << c.what;
    }
}

TEST_F(CoinArrayTest, AFinishedCoinLeavesTheEffectLayerItFlewIn)
{
    pf::Node* effects = pf::Node::create();
    m_scene->addChild(effects);
    MainPanel::setEffectLayer(effects);
    GlobalData::sbWaitForFirstLanding = false;
    putPattern(3, 1, 2, "11");
    CoinArray* array = makeArray(0, 3, 0);
    array->update(0.0f);
    ASSERT_EQ(array->getCoins().size(), 2u);
    take(array->getCoins()[0], 1);
    array->update(0.0f);
    ASSERT_EQ(effects->getChildrenCount(), 1u) << "a taken coin flies in the effect layer";
    // Coin 0 hangs in the effect layer by now and coin 1 still in the array, so the removal has to
    // work for either parent.
    for (Coin* coin : array->getCoins())
        take(coin, -1);
    array->update(0.0f);
    EXPECT_TRUE(array->getCoins().empty());
    EXPECT_EQ(effects->getChildrenCount(), 0u);
    EXPECT_EQ(array->getChildrenCount(), 0u);
}

TEST_F(CoinArrayTest, AnUnusableSlotGivesAnEmptyArray)
{
    delete GlobalData::allArrayConfigData[5];
    GlobalData::allArrayConfigData[5] = nullptr;
    // Slot 5 has just been cleared and -1 can't be an index at all; the expected result is the
    // same for the three.
    for (int slot : {-1, 35, 5})
    {
        CoinArray* array = makeArray(0, slot, 0);
        array->update(0.0f);
        EXPECT_EQ(array->getNumOfCoins(), 0) << slot;
        EXPECT_FLOAT_EQ(array->getTotalWidth(), 0.0f) << slot;
        EXPECT_TRUE(array->getCoins().empty()) << slot;
    }
    // An array that never had a coin is as empty as one fully taken, yet it must not count as
    // perfect.
    EXPECT_EQ(countOf(UserEvent::PERFECT_COINS), 0);
}
