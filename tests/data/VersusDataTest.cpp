/*
 * Drives the shared VersusData object through battles and checks its clock, kills, combo and
 * title. The fixture switches the game to versus mode, since hits in the infinity mode tested here
 * are ignored, and records each title event the dispatcher delivers. Most tests feed hits through
 * hitAfter, which advances the clock and then reports the hit, so the gap between hits decides
 * whether a combo goes on. Where a test sets the player record, it calls reset afterwards, because
 * that is when the battle takes over the record's title.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "DataTestFixture.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/ParamEvent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"

namespace
{
struct TitleEvent
{
    int title;
    void* param2;
};
}  // namespace

class VersusDataTest : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        GlobalData::getInstance()->setGameMode(GlobalData::GAME_MODE_VERSUS);
        versus = VersusData::getInstance();
        pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
            UserEvent::ACHIEVE_NEW_TITLE, [this](pf::EventCustom* event) {
                // A fatal assertion in this lambda leaves only the lambda, not the test. The title
                // is copied out during the call, so the test does not rely on the sender's int
                // living on.
                auto* param = dynamic_cast<ParamEvent*>(event);
                ASSERT_NE(param, nullptr);
                titles.push_back({*static_cast<int*>(param->getUserData()), param->getParam2()});
            });
    }

    // A hit `seconds` after the previous frame.
    void hitAfter(float seconds, bool killed, int value)
    {
        // The clock must move first: the other way round, the seconds would count towards the next
        // hit.
        versus->update(seconds);
        versus->onHitRival(killed, value);
    }

    VersusData* versus = nullptr;
    std::vector<TitleEvent> titles;
};

TEST_F(VersusDataTest, AResetStartsABattleFromThePlayersTitle)
{
    EXPECT_FLOAT_EQ(versus->getTimeLeft(), 180.0f);
    versus->getPlayerRecord().title = 4;
    versus->setBattleId(77);
    versus->onHitRival(true, 7);
    // Raises the battle's title to 9, above the record's 4. reset has to go back down to 4, which
    // replaceTitle itself would refuse.
    versus->replaceTitle(9);
    versus->update(12.5f);
    versus->reset();
    EXPECT_FLOAT_EQ(versus->getTimeLeft(), 180.0f);
    EXPECT_EQ(versus->getBattleId(), 0);
    EXPECT_EQ(versus->getKills(), 0);
    EXPECT_EQ(versus->getCombo(), 0);
    EXPECT_EQ(versus->getTitle(), 4) << "back to the record's title even below the battle's best";
}

TEST_F(VersusDataTest, AHitOutsideTheVersusModeChangesNothing)
{
    GlobalData::getInstance()->setGameMode(GlobalData::GAME_MODE_INFINITY);
    versus->onHitRival(true, 11);
    EXPECT_EQ(versus->getKills(), 0);
    EXPECT_EQ(versus->getCombo(), 0);
    EXPECT_TRUE(titles.empty());
}

TEST_F(VersusDataTest, HitsWithinEightSecondsChainIntoACombo)
{
    // The third hit comes 10 seconds after the first but 5 after the second, so the window runs
    // from the latest hit. Repeating the value 9 keeps the three-items title out of the way.
    hitAfter(0.0f, false, 9);
    hitAfter(5.0f, false, 9);
    EXPECT_TRUE(titles.empty());
    hitAfter(5.0f, false, 9);
    EXPECT_EQ(versus->getCombo(), 3);
    EXPECT_EQ(versus->getTitle(), 3);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].title, 3);
    EXPECT_EQ(titles[0].param2, versus);

    hitAfter(9.0f, false, 9);
    EXPECT_EQ(versus->getCombo(), 1);
    hitAfter(7.99f, false, 9);
    EXPECT_EQ(versus->getCombo(), 2);
    hitAfter(8.0f, false, 9);
    EXPECT_EQ(versus->getCombo(), 1) << "eight seconds is already too late";
}

TEST_F(VersusDataTest, ThreeDifferentItemsInARowGiveTitleSix)
{
    // Gaps of 10 seconds hold the combo at 1, and no hit kills, so only the item values can earn a
    // title. 11, 9, 11 has two different values; after the 7 the last three are 9, 11, 7.
    hitAfter(10.0f, false, 11);
    hitAfter(10.0f, false, 9);
    hitAfter(10.0f, false, 11);
    EXPECT_EQ(versus->getTitle(), 0);
    hitAfter(10.0f, false, 7);  // ring now 7, 9, 11
    EXPECT_EQ(versus->getTitle(), 6);
}

TEST_F(VersusDataTest, TheKillLadderAndTheRunsKills)
{
    struct Case
    {
        int recordKills;
        int runKills;
        int title;
    };
    // Low titles follow the kills of this run, higher ones the record plus the run: 25 + 4 = 29
    // gives only title 1, while 25 + 5 = 30 gives 11. The INT_MAX row checks that the sum does not
    // wrap to a negative number.
    const Case cases[] = {
        {0, 1, 1},    {0, 5, 2},    {0, 10, 4},   {0, 15, 5},   {25, 4, 1},   {25, 5, 11},   {55, 5, 12},
        {95, 5, 13},  {195, 5, 14}, {395, 5, 15}, {595, 5, 16}, {795, 5, 17}, {995, 5, 18}, {INT_MAX, 1, 18},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.recordKills) + " + " + std::to_string(c.runKills));
        versus->getPlayerRecord().kills = c.recordKills;
        versus->getPlayerRecord().title = 0;
        versus->reset();
        // Hits 20 seconds apart with one value keep the combo and item titles from mixing in.
        for (int i = 0; i < c.runKills; ++i)
            hitAfter(20.0f, true, 7);
        EXPECT_EQ(versus->getKills(), c.runKills);
        EXPECT_EQ(versus->getTitle(), c.title);
    }
}

TEST_F(VersusDataTest, ALadderTitleStopsTheRuleAtOnce)
{
    versus->getPlayerRecord().kills = 995;
    versus->reset();
    for (int i = 0; i < 4; ++i)
        hitAfter(1.0f, true, 7);
    // The first four kills bring the total to 999, and their events are dropped. The fifth reaches
    // 1000 and must post title 18 alone, though it is also the run's fifth kill and extends a
    // combo.
    titles.clear();
    hitAfter(1.0f, true, 7);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].title, 18);
}

// Only a strictly higher title is taken. The equal and the lower one return false and post
// nothing, so three calls leave one event.
TEST_F(VersusDataTest, ReplaceTitleNeverLowersOrRepeats)
{
    EXPECT_TRUE(versus->replaceTitle(5));
    EXPECT_FALSE(versus->replaceTitle(5));
    EXPECT_FALSE(versus->replaceTitle(2));
    EXPECT_EQ(versus->getTitle(), 5);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].title, 5);
}
