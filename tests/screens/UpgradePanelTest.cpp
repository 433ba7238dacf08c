// The role upgrade screen: figures on a small grade fixture, the saved category,
// the routing of start by mode, the energy refusal, level-ups and the carousel,
// and a versus start whose wait had the exit confirmation over it.
#include "screens/MetaScreenTest.h"

#include "SceneLogic/RabbitVersus.h"
#include "SceneWrapper.h"
#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "data/LevelConfigDataCategory.h"
#include "data/LevelConfigDataItem.h"
#include "data/VersusData.h"
#include "hud/IconButton.h"
#include "hud/MainPanel.h"
#include "hud/PropItemWrapper.h"
#include "hud/QuitPanel.h"
#include "hud/VersusPanel.h"
#include "net/NetChannel.h"
#include "net/NetService.h"
#include "platform/input/KeyCode.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "screens/EntryScene.h"
#include "screens/UpgradePanel.h"
#include "support/GameTestSupport.h"

#include <vector>

namespace {

// Tests the upgrade layer in two ways: its static arithmetic on hand-built grade rows, and the
// live layer, driven through button callbacks, taps, key events and simulated server replies.
// GlobalData holds the mode, side, category, levels, coins and energy the layer works from, so
// what it needs on opening is set before open(). Outcomes are read from the layer's getters,
// GlobalData, the scene codes in m_built and the length of the game channel's queue. Queue lengths
// are compared with a value taken just before the action.
LevelConfigDataItem* row(int coinadd, int speedadd, int shieldrate, int cost)
{
    auto* item = new LevelConfigDataItem();
    item->coinadd = coinadd;
    item->speedadd = speedadd;
    item->shieldrate = shieldrate;
    item->cost = cost;
    return item;
}

TEST(UpgradeRulesTest, FiguresSumTheRowsInForceAndTheThirdIsReplaced)
{
    LevelConfigDataCategory grade;
    grade.basiccoin = 100;
    grade.basicspeed = 100;
    grade.basicshieldrate = 3;
    // The row at index n holds the gains of level n + 1 and the price of reaching it from level n.
    // At level 2 the coin figure is 100 + 0 + 4 = 104, the speed 100 + 0 + 2 = 102, and the next
    // cost is 400 from the third row. The shield rate is taken from the latest row even when it
    // falls, as from 9 to 7.
    grade.rows = {row(0, 0, 5, 0), row(4, 2, 9, 150), row(6, 3, 7, 400)};
    const struct {
        int level;
        int coin, speed, third;
        bool up;
        int cost;
    } rows[] = {
        {0, 100, 100, 3, false, 0},
        {1, 100, 100, 5, true, 150},
        {2, 104, 102, 9, true, 400},
        {3, 110, 105, 7, false, 0},
        {9, 110, 105, 7, false, 0},
    };
    // The ends matter most: level 0 has only the basic figures and cannot level up although rows
    // exist, and level 9 is treated like 3, the number of rows.
    for (const auto& r : rows) {
        const UpgradePanel::tagROLE_FIGURES f = UpgradePanel::calcFigures(grade, r.level);
        EXPECT_EQ(f.coinRatio, r.coin) << r.level;
        EXPECT_EQ(f.runSpeed, r.speed) << r.level;
        EXPECT_EQ(f.third, r.third) << r.level;
        EXPECT_EQ(f.canLevelUp, r.up) << r.level;
        EXPECT_EQ(f.nextCost, r.cost) << r.level;
    }
    // Categories count from 1 and indices from 0, with both ends clamped: 4 gives the last index,
    // 2, and -5 gives 0.
    const int index[][2] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {-5, 0}};
    for (const auto& i : index)
        EXPECT_EQ(UpgradePanel::indexOfCategory(i[0]), i[1]) << i[0];
}

// Here the new value is truncated, whereas BrakmoorShop::stepTowards rounds the step up. From 155
// the raw value is 148.33, which is held at the target of 150. The rise of 0.67 a frame is cut
// back to 0 each time, so at that rate and frame length it would never get going.
TEST(UpgradeRulesTest, TheCoinLabelTruncatesTowardsZeroAndStopsAtTheTarget)
{
    const struct {
        int shown, target;
        float rate, dt;
        int next;
    } rows[] = {
        {250, 150, -200.0f, 1.0f / 30, 243},  // 243.33 truncated
        {155, 150, -200.0f, 1.0f / 30, 150},  // never past the target
        {100, 99, -2.0f, 1.0f / 30, 99},      // 99.93 truncates to 99: a fall moves at least one
        {0, 10, 20.0f, 1.0f / 30, 0},         // a rise can stand still: coins do not rise here
    };
    for (const auto& r : rows)
        EXPECT_EQ(UpgradePanel::stepCoinLabel(r.shown, r.target, r.rate, r.dt), r.next) << r.shown;
}

class UpgradePanelTest : public MetaScreenTest
{
protected:
    void SetUp() override
    {
        MetaScreenTest::SetUp();
        recordRunCodes();
        data = GlobalData::getInstance();
        // With both hint bits set no guide backdrop lies over the panels. Tests about the hints
        // change the flags again before open().
        GlobalData::setGuideFlags(UpgradePanel::kArrowHint | UpgradePanel::kLevelUpHint);
    }
    UpgradePanel* open()
    {
        UpgradePanel* layer = UpgradePanel::create();
        show(layer);
        return layer;
    }
    GlobalData* data = nullptr;
};

TEST_F(UpgradePanelTest, StartRoutesByModeAndSide)
{
    data->setGameMode(GlobalData::GAME_MODE_STAGE);
    UpgradePanel* layer = open();
    layer->onClickStartBtnCallback(nullptr);
    frames(1);
    EXPECT_NE(find<EntryScene>(running()), nullptr);

    data->setGameMode(GlobalData::GAME_MODE_INFINITY);
    data->setWolfPlayer(true);
    open()->onClickStartBtnCallback(nullptr);
    data->setWolfPlayer(false);
    open()->onClickStartBtnCallback(nullptr);
    // The exact comparison also shows that the stage start above ran no scene code; it went to
    // EntryScene directly.
    EXPECT_EQ(m_built, (std::vector<int>{SCENE_WOLF_INFINITY, SCENE_RABBIT_INFINITY}));

    // Called for the game object it creates; the result is not needed.
    ZorvaneGame::getInstance();
    data->setGameMode(GlobalData::GAME_MODE_VERSUS);
    layer = open();
    // Taken after open(), so requests made while opening are not counted as the start's.
    const size_t queued = NetService::getInstance()->getGameChannel()->getQueueSize();
    layer->onClickStartBtnCallback(nullptr);
    EXPECT_NE(layer->getWaitingPanel(), nullptr);
    EXPECT_EQ(NetService::getInstance()->getGameChannel()->getQueueSize(), queued + 1);
}

TEST_F(UpgradePanelTest, TooLittleEnergyShowsThePromptAndStays)
{
    data->setGameMode(GlobalData::GAME_MODE_INFINITY);
    data->setRabbitCategory(2);
    UpgradePanel* layer = open();
    // The arguments are category, side and amount, so the selected rabbit category has no energy.
    // It is set after open(), which means the start has to look at the value at the moment of the
    // click.
    data->setPhysicalPower(2, false, 0);
    layer->onClickStartBtnCallback(nullptr);
    EXPECT_NE(layer->getEnergyPrompt(), nullptr);
    // Leaves time for a delayed start to show itself before m_built is checked; the prompt is gone
    // by 3 s in total.
    stepFor(0.5f);
    EXPECT_TRUE(m_built.empty());
    stepFor(2.5f);
    EXPECT_EQ(layer->getEnergyPrompt(), nullptr);
}

TEST_F(UpgradePanelTest, TheCategoryIsSavedOnEveryShowingTheFourthIncluded)
{
    data->setRabbitCategory(4);
    UpgradePanel* layer = open();
    // Opening clamps category 4 to index 2 and writes that back as category 3, so merely showing
    // the layer changes the saved value.
    EXPECT_EQ(layer->getSelectedIndex(), 2);
    EXPECT_EQ(data->getRabbitCategory(), 3);
    layer->onClickNextBtnHandler(nullptr);
    // Lets the carousel finish its move before the category and the buttons are read.
    stepFor(0.6f);
    EXPECT_EQ(data->getRabbitCategory(), 4);
    // The fourth entry is the end of the carousel and can only be looked at: it has no start, no
    // versus and no cost.
    EXPECT_FALSE(layer->getNextArrow()->isVisible());
    EXPECT_FALSE(layer->getStartButton()->isVisible());
    EXPECT_FALSE(layer->getVersusButton()->isVisible());
    EXPECT_FALSE(layer->getCostRow()->isVisible());
    // Three clicks with no time in between must all count, from index 3 down to 0. If a click
    // during the move were lost, the category would stay above 1.
    layer->onClickPrevBtnHandler(nullptr);
    layer->onClickPrevBtnHandler(nullptr);
    layer->onClickPrevBtnHandler(nullptr);
    stepFor(0.6f);
    EXPECT_EQ(data->getRabbitCategory(), 1);
    EXPECT_FALSE(layer->getPrevArrow()->isVisible());
}

TEST_F(UpgradePanelTest, ALevelUpPaysTheNextRowAndTheLabelCountsDown)
{
    data->setRabbitCategory(1);
    data->setRoleCategoryLevel(1, 1, false);
    const LevelConfigDataCategory* grade = LevelConfig::getInstance()->getCategory(1, false);
    ASSERT_NE(grade, nullptr);
    // With more than two rows level 2 is not the top, so the second click below is refused for
    // lack of coins and not for want of a further level.
    ASSERT_GT(grade->rows.size(), 2u);
    // At level 1 the next level is paid from index 1, as in the figures test.
    const int cost = grade->rows[1]->cost;
    data->setNumOfCoins(cost + 5);
    UpgradePanel* layer = open();
    EXPECT_EQ(layer->getCoinLabel()->getString(), std::to_string(cost + 5));
    layer->onClickIncrLVBtnCallback(nullptr);
    EXPECT_EQ(data->getRoleCategoryLevel(1, false), 2);
    EXPECT_EQ(data->getNumOfCoins(), 5);
    EXPECT_EQ(layer->getLevelLabel()->getString(), "2");
    // The balance drops at once, but the label needs about half a second to catch up.
    stepFor(0.6f);
    EXPECT_EQ(layer->getShownCoins(), 5);
    // Too few coins now: nothing changes.
    layer->onClickIncrLVBtnCallback(nullptr);
    EXPECT_EQ(data->getRoleCategoryLevel(1, false), 2);
    EXPECT_EQ(data->getNumOfCoins(), 5);
}

TEST_F(UpgradePanelTest, TheTopLevelHidesTheCostRow)
{
    const LevelConfigDataCategory* grade = LevelConfig::getInstance()->getCategory(1, true);
    ASSERT_NE(grade, nullptr);
    data->setWolfPlayer(true);
    data->setWolfCategory(1);
    // A level equal to the number of rows is the top one.
    data->setRoleCategoryLevel(1, static_cast<int>(grade->rows.size()), true);
    // Plenty of coins and a clear level-up bit leave the top level as the reason for the missing
    // hint.
    data->setNumOfCoins(100000);
    GlobalData::setGuideFlags(UpgradePanel::kArrowHint);
    UpgradePanel* layer = open();
    EXPECT_FALSE(layer->getCostRow()->isVisible());
    EXPECT_EQ(layer->getGuide().getOverlay(), nullptr) << "no level-up hint at the top";
}

TEST_F(UpgradePanelTest, HintsGoFromTheArrowsToTheLevelUp)
{
    GlobalData::setGuideFlags(0);
    data->setRabbitCategory(1);
    data->setRoleCategoryLevel(1, 1, false);
    data->setNumOfCoins(100000);
    UpgradePanel* layer = open();
    // The coins and level would allow the level-up hint as well, but the arrows come first.
    EXPECT_EQ(layer->getGuide().getTarget(), layer->getNextArrow());
    // The backdrop swallows what is not lifted: the level-up button does nothing.
    tap(555.0f + 475.0f, 560.0f + 100.0f);
    EXPECT_EQ(data->getRoleCategoryLevel(1, false), 1);
    // This tap uses the highlighted arrow. Its hint is recorded as seen at once, while the next
    // target is checked only after the carousel has moved.
    tap(610.0f, 320.0f);
    EXPECT_NE(GlobalData::getGuideFlags() & UpgradePanel::kArrowHint, 0u);
    stepFor(0.6f);
    EXPECT_EQ(layer->getGuide().getTarget(), layer->getLevelUpButton());
}

TEST_F(UpgradePanelTest, TheVersusWaitCoversThePanelsAndLetsTheExitConfirmationThrough)
{
    ZorvaneGame::getInstance();
    const bool wolf = data->getWolfPlayer();
    // Ample energy for whichever side is active, so that the fight is not refused.
    data->setPhysicalPower(wolf ? data->getWolfCategory() : data->getRabbitCategory(), wolf, 1000);
    UpgradePanel* layer = open();
    layer->showVersusPanel(true);
    VersusPanel* versus = layer->getVersusPanel();
    ASSERT_NE(versus, nullptr);
    pf::Node* fight = find<IconButton>(versus->getWindow()->getChildByTag(4609));
    ASSERT_NE(fight, nullptr);
    const pf::Size size = fight->getContentSize();
    // Tap points are in world coordinates, so the button's centre is converted from its own space.
    // Both points are computed before the wait appears and reused afterwards.
    const pf::Vec2 fightAt = fight->convertToWorldSpace(pf::Vec2(size.width * 0.5f, size.height * 0.5f));
    const pf::Vec2 closeAt = versus->getWindow()->convertToWorldSpace(pf::Vec2(546.0f, 346.0f));
    const size_t queued = NetService::getInstance()->getGameChannel()->getQueueSize();

    tap(fightAt);
    SpriteBase* waiting = layer->getWaitingPanel();
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(NetService::getInstance()->getGameChannel()->getQueueSize(), queued + 1);
    // Compares the wait with all its siblings, since a panel at the same or a higher order could
    // still be drawn over it.
    for (pf::Node* panel : layer->getPanelRoot()->getChildren()) {
        if (panel != waiting) {
            EXPECT_LT(panel->getLocalZOrder(), waiting->getLocalZOrder());
        }
    }
    // Neither the close button nor a second fight reaches the versus panel.
    tap(closeAt);
    tap(fightAt);
    // The same panel object is still there, and the unchanged queue below shows that no second
    // request went out.
    EXPECT_EQ(layer->getVersusPanel(), versus);
    EXPECT_EQ(NetService::getInstance()->getGameChannel()->getQueueSize(), queued + 1);

    // The back key's exit confirmation comes over the wait and can be cancelled.
    GlobalData::setPauseFlags(0);
    dispatcher()->dispatchKey(pf::KeyCode::KEY_BACK, false);
    SpriteBase* quit = layer->getQuitPanel();
    ASSERT_NE(quit, nullptr);
    EXPECT_GT(quit->getLocalZOrder(), waiting->getLocalZOrder());
    tap(0.65f * GlobalData::sScreenWidth, 270.0f);
    EXPECT_EQ(layer->getQuitPanel(), nullptr);
    EXPECT_FALSE(QuitPanel::s_bHasQuitPanel);
    // Cancelling removes the confirmation alone; the wait and the versus panel beneath stay as
    // they were.
    EXPECT_EQ(layer->getWaitingPanel(), waiting);
    EXPECT_EQ(layer->getVersusPanel(), versus);
}

TEST_F(UpgradePanelTest, AnExitConfirmationOpenWhenTheHandshakeEndsLeavesTheVersusRunPlayable)
{
    ZorvaneGame::getInstance();
    // Makes this code build the real versus scene, because the test goes on to play in it.
    ZorvaneGame::registerScene(SCENE_RABBIT_VERSUS, [] { return static_cast<pf::Scene*>(RabbitVersus::createScene()); });
    data->setGameMode(GlobalData::GAME_MODE_VERSUS);
    data->setWolfPlayer(false);
    data->setPhysicalPower(data->getRabbitCategory(), false, 1000);
    // The pause flags the back key finds: none (the confirmation's close clears
    // every flag) or a held run (it clears its own flag only).
    for (unsigned found : {0u, 3u}) {
        SCOPED_TRACE(found);
        UpgradePanel* layer = open();
        layer->onClickStartBtnCallback(nullptr);
        ASSERT_NE(layer->getWaitingPanel(), nullptr);
        // The back key over the wait; the handshake then completes underneath.
        GlobalData::setPauseFlags(found);
        dispatcher()->dispatchKey(pf::KeyCode::KEY_BACK, false);
        ASSERT_NE(layer->getQuitPanel(), nullptr);
        ASSERT_TRUE(QuitPanel::s_bHasQuitPanel);
        // The handshake is answered in order: the order query, the start with its battle id, then
        // the rival's data. One frame after the last reply the versus scene is running.
        sendReply(UserEvent::QUERY_MYVERSUS_ORDER, "{\"rt\":0}");
        sendReply(UserEvent::START_VERSUS_GAME, "{\"rt\":0,\"data\":{\"battleId\":31}}");
        sendReply(UserEvent::GET_NEW_RIVAL_INFO, "{\"rt\":0,\"data\":{}}");
        frames(1);
        auto* versus = GameTestSupport::runningLayer<RabbitVersus>();
        ASSERT_NE(versus, nullptr);

        stepFor(1.0f);
        // Holds for both passes: neither flags found before the confirmation nor those it added
        // may survive into the new run, or the run would start frozen.
        EXPECT_EQ(GlobalData::getPauseFlags(), 0u);
        EXPECT_FALSE(QuitPanel::s_bHasQuitPanel);
        EXPECT_EQ(versus->getQuitPanel(), nullptr);
        // Measured after the first second, so the comparison shows the clock still running and not
        // merely that it once started.
        const float left = VersusData::getInstance()->getTimeLeft();
        stepFor(1.0f);
        EXPECT_LT(VersusData::getInstance()->getTimeLeft(), left) << "the versus clock runs";
        // The HUD's pause opens the pause menu alone.
        MainPanel::getInstance()->pauseCallback(nullptr);
        EXPECT_NE(versus->getPausePanel(), nullptr);
        EXPECT_EQ(versus->getQuitPanel(), nullptr);
        // Clears what the pause menu set, so that the next pass opens its layer unpaused.
        GlobalData::setPauseFlags(0);
    }
}

} // namespace
