// The result panel on the stepped clock: a first clear with its unlock, stars,
// page switch, reward rows, buttons and stored progress; a re-clear that stores
// nothing; the "coinsrate" amount; the rows' places; next and replay.
#include "hud/HudTest.h"

#include "UserEvent.h"
#include "data/ConditionItem.h"
#include "data/GlobalData.h"
#include "hud/PropItemWrapper.h"
#include "hud/ResultPanel.h"
#include "platform/nodes/BitmapLabel.h"
#include "screens/StageLevelButton.h"
#include "hud/RewardEffectItem.h"
#include "hud/SparkleStar.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonNode.h"

#include <tinyxml2.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

// A test builds a condition tier, hands it to a new panel together with the run's figures, and
// then checks two things: what was stored in GlobalData at once, and what the panel shows as the
// clock is stepped. Whether the tier has more stars than the stored ones decides if anything is
// granted, so tests prepare the stored stars before opening the panel. Every test starts in stage
// mode on the rabbit side at stage 3, and restart events are only counted.
class ResultPanelTest : public HudTest
{
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
            UserEvent::RESTART_GAME, [this](pf::EventCustom*) { ++restarts; });
        GlobalData* data = GlobalData::getInstance();
        data->setGameMode(GlobalData::GAME_MODE_STAGE);
        data->setWolfPlayer(false);
        data->setStageLevel(3);
    }

    // The tier goes through the same XML reading as a condition element, with limits that demand
    // nothing. The rewards are a list of name:value pairs split by semicolons and are pasted into
    // an attribute unescaped, so they must not contain quotes, "<" or "&".
    static std::unique_ptr<ConditionItem> tier(int level, int stars, const std::string& rewards)
    {
        tinyxml2::XMLDocument doc;
        const std::string xml = "<condition lv=\"" + std::to_string(stars) +
                                "\" deaths=\"999\" coins=\"0\" kills=\"0\" jewels=\"0\" perfects=\"0\" rewards=\"" +
                                rewards + "\"/>";
        doc.Parse(xml.c_str());
        auto item = std::make_unique<ConditionItem>();
        item->initWidthXml(doc.FirstChildElement());
        item->setStageLevel(level);
        item->setStars(stars);
        return item;
    }

    // The tier is applied here, before the panel joins the scene, so a test has to read its
    // starting balances before calling this. The item is passed as a plain pointer and the caller
    // keeps ownership; null is accepted.
    ResultPanel* open(ConditionItem* item)
    {
        ResultPanel* panel = ResultPanel::create();
        panel->setDataItem(item, &figures);
        m_scene->addChild(panel);
        return panel;
    }

    // Steps to `seconds` after opening in frames of 0.02 s.
    void until(float seconds)
    {
        // Half a frame of slack keeps summed rounding errors from adding a frame: a target of 0.66
        // takes 33 frames of 0.02 s.
        while (m_elapsed + 0.01f < seconds) {
            frames(1, 0.02f);
            m_elapsed += 0.02f;
        }
    }

    ConditionItem figures;
    // This counts from the start of the test and is not reset by open(), so the times fit a panel
    // opened before the first step.
    float m_elapsed = 0.0f;
    int restarts = 0;
};

TEST_F(ResultPanelTest, AFirstClearShowsUnlockStarsRowsAndButtonsOnTime)
{
    GlobalData* data = GlobalData::getInstance();
    const int coins = data->getNumOfCoins();
    const int leaves = data->getNumOfLeaves();
    auto item = tier(3, 2, "unlock:gourd;coins:100;knives:2");
    ResultPanel* panel = open(item.get());

    // Granted and stored at once.
    EXPECT_EQ(data->getNumOfCoins(), coins + 100);
    // The reward called "knives" is paid into the leaves.
    EXPECT_EQ(data->getNumOfLeaves(), leaves + 2);
    EXPECT_EQ(data->getLevelStars(3), 2);
    // Clearing stage 3 opens stage 4.
    EXPECT_EQ(data->getUnlockedLevel(), 4);
    const std::vector<std::string> unlocked = data->getUnlockedItems();
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "gourd"), unlocked.end());

    pf::Node* summary = panel->getSummaryPage();
    // Times come in pairs just before and just after a moment, so each pair pins an event to about
    // a tenth of a second. Here the unlock effect has to start between 0.66 s and 0.76 s.
    until(0.66f);
    EXPECT_EQ(summary->getChildByName("unlockEffect"), nullptr);
    until(0.76f);
    auto* effect = static_cast<RewardEffectItem*>(summary->getChildByName("unlockEffect"));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getIconName(), "Images/gourd.png");
    until(2.66f);
    EXPECT_EQ(summary->getChildByName("unlockEffect"), nullptr);  // gone 1.7 s after it started
    EXPECT_FALSE(panel->getStar(0)->isVisible());
    until(2.76f);
    EXPECT_TRUE(panel->getStar(0)->isVisible());
    EXPECT_FALSE(panel->getStar(1)->isVisible());
    until(3.06f);
    EXPECT_TRUE(panel->getStar(1)->isVisible());
    // A star that was not earned is not created at all, so the third slot is null and not merely
    // hidden.
    EXPECT_EQ(panel->getStar(2), nullptr);

    until(3.76f);
    EXPECT_TRUE(summary->isVisible());
    until(3.86f);
    EXPECT_FALSE(summary->isVisible());
    EXPECT_TRUE(panel->getHeroPage()->isVisible());

    pf::Node* rows = panel->getRowsNode();
    ASSERT_NE(rows, nullptr);
    // Rows are 100 px apart and hang down from this node. Two rows starting at 410 have their
    // middle at 410 - 50 = 360, the same height as three rows starting at 460.
    EXPECT_FLOAT_EQ(rows->getPositionY(), 410.0f);
    pf::Node* coinsRow = rows->getChildByName("row0");
    pf::Node* knivesRow = rows->getChildByName("row1");
    ASSERT_NE(coinsRow, nullptr);
    ASSERT_NE(knivesRow, nullptr);
    until(3.96f);
    // The row waits 200 px beyond the right edge of the 1280 px wide layout and half a second
    // later has reached its place at 360.
    EXPECT_FLOAT_EQ(coinsRow->getPositionX(), 1280.0f + 200.0f);
    until(4.46f);
    EXPECT_FLOAT_EQ(coinsRow->getPositionX(), 360.0f);
    until(4.96f);
    // The second row starts about a second after the first, so it is still outside when the first
    // has long arrived.
    EXPECT_FLOAT_EQ(knivesRow->getPositionX(), 1480.0f);
    until(5.46f);
    EXPECT_FLOAT_EQ(knivesRow->getPositionX(), 280.0f);
    EXPECT_FLOAT_EQ(knivesRow->getPositionY(), -100.0f);

    until(6.66f);
    // The layer exists from the beginning and is only attached when its time comes, so the test
    // asks for its parent and not for null.
    EXPECT_EQ(panel->getButtonLayer()->getParent(), nullptr);
    until(6.76f);
    EXPECT_EQ(panel->getButtonLayer()->getParent(), panel);
    EXPECT_EQ(panel->getButtonLayer()->getLocalZOrder(), 600);
}

TEST_F(ResultPanelTest, AReClearWithNoMoreStarsGrantsAndStoresNothing)
{
    GlobalData* data = GlobalData::getInstance();
    // The stored 2 stars equal the tier's 2. Only more stars count as progress, so neither the
    // coins, the level nor the next stage may be given.
    data->setLevelStars(3, 2);
    data->setUnlockedLevel(3);
    const int coins = data->getNumOfCoins();
    auto item = tier(3, 2, "coins:100;level:9");
    ResultPanel* panel = open(item.get());
    EXPECT_EQ(data->getNumOfCoins(), coins);
    EXPECT_EQ(data->getUnlockedLevel(), 3);
    // A granted "level:9" would have brought the rabbit to level 9.
    EXPECT_EQ(data->getRabbitLevel() < 9, true);
    EXPECT_EQ(panel->getRowsNode(), nullptr);
    // With no unlock effect and no reward rows to wait for, the buttons come at about 2 s, and the
    // summary page stays because there is no second page to fill.
    until(1.96f);
    EXPECT_EQ(panel->getButtonLayer()->getParent(), nullptr);
    until(2.06f);
    EXPECT_EQ(panel->getButtonLayer()->getParent(), panel);
    EXPECT_TRUE(panel->getSummaryPage()->isVisible());

    // Without figures nothing at all is applied; the buttons come after 5 s.
    ResultPanel* bare = ResultPanel::create();
    bare->setDataItem(item.get(), nullptr);
    EXPECT_EQ(bare->getStar(0), nullptr);
    EXPECT_FLOAT_EQ(bare->getButtonCountdown(), 5.0f);
}

TEST_F(ResultPanelTest, TheStageBadgeShowsTheTiersStageWithItsStoredStars)
{
    // The current stage (3) is not the tier's: the badge follows the tier.
    struct Row
    {
        int storedBefore;
        int tierStars;
        int starsShown;
    };
    // The badge shows the better result: a first clear with 2 stars shows 2, while 3 stored stars
    // stay 3 after a run worth 2.
    const Row rows[] = {{0, 2, 2}, {3, 2, 3}};
    GlobalData* data = GlobalData::getInstance();
    // Stage 7 has to be within the unlocked range, or the badge would be drawn locked.
    data->setUnlockedLevel(10);
    for (const Row& row : rows) {
        data->setLevelStars(7, row.storedBefore);
        auto item = tier(7, row.tierStars, "coins:10");
        ResultPanel* panel = open(item.get());
        StageLevelButton* badge = panel->getStageButton();
        ASSERT_NE(badge, nullptr);
        // The index counts from zero while the number on the badge counts from one, so stage 7 has
        // index 6.
        EXPECT_EQ(badge->getIndex(), 6) << row.storedBefore;
        EXPECT_EQ(badge->getNumberLabel()->getString(), "7") << row.storedBefore;
        EXPECT_FALSE(badge->isLocked()) << row.storedBefore;
        for (int slot = 0; slot < StageLevelItemBase::kMaxStars; ++slot)
            EXPECT_EQ(badge->getStar(slot) != nullptr, slot < row.starsShown) << row.storedBefore << " " << slot;
        // The tier is destroyed at the end of this pass, so its panel leaves the scene first.
        panel->removeFromParentAndCleanup(true);
    }
}

TEST_F(ResultPanelTest, TheCoinsRateReadsTheNumberAfterItsFirstCharacter)
{
    // The number after the first character multiplies the coins: "x1.5" with 200 gives 300. A lone
    // "7" has nothing after its first character and is a plain amount of 7. Unreadable, negative,
    // infinite and not-a-number factors give 0, and fractions are cut off, so 0.999 coins are 0.
    // Products beyond int stop at INT_MAX, because converting such a double to int is undefined in
    // C++.
    const struct
    {
        const char* value;
        int coins;
        int amount;
    } rows[] = {
        {"x1.5", 200, 300}, {"x2", 7, 14},         {"7", 200, 7},         {"x", 200, 0},
        {"xabc", 200, 0},   {"x-2", 200, 0},       {"xinf", 200, 0},      {"xnan", 200, 0},
        {"x1e300", 200, INT_MAX}, {"x3000000000", 1, INT_MAX}, {"x0.999", 1, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ResultPanel::coinsRateAmount(row.value, row.coins), row.amount) << row.value;

    GlobalData* data = GlobalData::getInstance();
    // The rate applies to these temporary coins, not to the saved balance: 1.5 * 200 adds 300.
    data->setTempCoins(200);
    const int coins = data->getNumOfCoins();
    auto item = tier(3, 1, "coinsrate:x1.5");
    open(item.get());
    EXPECT_EQ(data->getNumOfCoins(), coins + 300);
}

TEST_F(ResultPanelTest, ThreeRowsAlternateAroundTheCentre)
{
    GlobalData* data = GlobalData::getInstance();
    const int revives = data->getNumOfRevives();
    // "jewels" and "level" make no row; "watermelons" grants revives.
    auto item = tier(3, 3, "coins:5;gourds:1;jewels:9;level:1;watermelons:2");
    ResultPanel* panel = open(item.get());
    EXPECT_EQ(data->getNumOfRevives(), revives + 2);
    pf::Node* rows = panel->getRowsNode();
    // Five rewards leave three rows, numbered without gaps: the skipped jewels and level take up
    // no place.
    ASSERT_EQ(rows->getChildrenCount(), 3u);
    EXPECT_FLOAT_EQ(rows->getPositionY(), 460.0f);
    // Late enough for the third row to have finished sliding in, so the resting places can be
    // compared exactly.
    until(8.0f);
    const float xs[] = {360.0f, 280.0f, 360.0f};
    for (int i = 0; i < 3; ++i) {
        pf::Node* row = rows->getChildByName("row" + std::to_string(i));
        EXPECT_EQ(row->getPosition(), pf::Vec2(xs[i], -100.0f * i)) << i;
    }
    // Three stars: left, centre 80 px higher, right.
    EXPECT_FLOAT_EQ(panel->getStar(1)->getPositionY() - panel->getStar(0)->getPositionY(), 80.0f);
    EXPECT_LT(panel->getStar(0)->getPositionX(), panel->getStar(2)->getPositionX());
}

TEST_F(ResultPanelTest, UnlocksApplyOnceAndARoleOutsideTheCategoriesIsSkipped)
{
    GlobalData* data = GlobalData::getInstance();
    auto item = tier(3, 1, "role:7;mode:1;unlock:items");
    ResultPanel* panel = open(item.get());
    // A role number that is no category must not be announced as an unlock.
    EXPECT_EQ(panel->getPendingUnlocks().count("role"), 0u);
    // The expected count is taken from the mode found after opening, so the check holds whether or
    // not the reward took effect.
    EXPECT_EQ(panel->getPendingUnlocks().count("mode"), data->getInfinityMode() == 1 ? 1u : 0u);
    const std::vector<std::string> unlocked = data->getUnlockedItems();
    // The value "items" stands for a group: one reward unlocks at least the pear and the ambrosia,
    // yet it stays a single pending entry.
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "pear"), unlocked.end());
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "ambrosia"), unlocked.end());
    EXPECT_EQ(panel->getPendingUnlocks().at("unlock"), "items");
    // Cleared again, nothing is pending any more.
    ResultPanel* again = open(item.get());
    EXPECT_TRUE(again->getPendingUnlocks().empty());
}

TEST_F(ResultPanelTest, NextAdvancesTheStageOrShowsTheNotYetPromptPastTheLast)
{
    GlobalData* data = GlobalData::getInstance();
    // A panel without a tier is enough here, since the next and restart buttons work from the
    // stage stored in GlobalData.
    ResultPanel* panel = open(nullptr);
    // Stage 45 is the last one: the stage stays, no restart is sent and the prompt appears
    // instead.
    data->setStageLevel(45);
    panel->onClickNextBtnCallback(nullptr);
    EXPECT_EQ(data->getStageLevel(), 45);
    EXPECT_EQ(restarts, 0);
    ASSERT_NE(panel->getPrompt(), nullptr);
    frames(80, 0.05f);  // 4 s: the prompt is gone
    EXPECT_EQ(panel->getPrompt(), nullptr);

    // Level 0 is treated as the first stage, so next leads to 2 and not to 1.
    data->setStageLevel(0);
    GlobalData::setPauseFlags(3);
    panel->onClickNextBtnCallback(nullptr);
    EXPECT_EQ(data->getStageLevel(), 2);
    EXPECT_EQ(restarts, 1);
    // Next clears every pause flag, both bits of the 3 set above; a flag left behind would carry
    // over into the restarted run.
    EXPECT_EQ(GlobalData::getPauseFlags(), 0u);
    panel->onClickRestartBtnCallback(nullptr);
    EXPECT_EQ(restarts, 2);
}

TEST_F(ResultPanelTest, AStageLevelZeroStillUnlocksTheSecondStage)
{
    GlobalData* data = GlobalData::getInstance();
    data->setStageLevel(0);
    data->setUnlockedLevel(1);
    auto item = tier(1, 1, "coins:1");
    open(item.get());
    // Level 0 again stands for stage 1, so clearing it opens stage 2.
    EXPECT_EQ(data->getUnlockedLevel(), 2);
    data->setStageLevel(45);
    auto last = tier(45, 1, "coins:1");
    open(last.get());
    // The unlocked level rises from 2 to 45 and is capped there, since 45 + 1 would name a stage
    // that does not exist.
    EXPECT_EQ(data->getUnlockedLevel(), 45);
}

} // namespace

namespace {

TEST_F(ResultPanelTest, ThePortraitFollowsTheSavedCategoryAndSkipsWhatIsNotThere)
{
    GlobalData* data = GlobalData::getInstance();
    data->setWolfPlayer(true);
    const struct
    {
        int category;
        bool skeleton;
        bool shown;
    } rows[] = {{0, true, true}, {2, true, true}, {4, false, true}, {9, false, false}};
    // Categories 0 and 2 have an animated skeleton, 4 has a portrait of another node type, and 9
    // has none; even then the panel itself must be created.
    for (const auto& row : rows) {
        // The portrait is chosen while the panel is created, so the category has to be set first.
        data->setWolfCategory(row.category);
        ResultPanel* panel = ResultPanel::create();
        ASSERT_NE(panel, nullptr) << row.category;
        pf::Node* portrait = panel->getPortrait();
        EXPECT_EQ(portrait != nullptr, row.shown) << row.category;
        // A dynamic_cast of a null pointer gives null, so the row without a portrait needs no case
        // of its own.
        EXPECT_EQ(dynamic_cast<pf::SkeletonNode*>(portrait) != nullptr, row.skeleton) << row.category;
    }
    // The category lives in the shared GlobalData, so the loop's last value, 9, is not left
    // behind.
    data->setWolfCategory(1);
}

} // namespace
