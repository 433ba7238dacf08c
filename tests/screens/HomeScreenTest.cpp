// The home screen with the login reward, the newcomer notice and the guide hand:
// the first start tapped through to the tutorial, later visits, mode locks,
// quit and the mode routing.
#include "screens/MetaScreenTest.h"

#include "SceneWrapper.h"
#include "WaitForLoading.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "hud/IconButton.h"
#include "hud/QuitPanel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/nodes/SystemLabel.h"
#include "screens/ChooseMode.h"
#include "screens/LoginReward.h"
#include "screens/NewerTask.h"

#include <vector>

namespace {

constexpr int kNoon = 1700006400 + 12 * 3600;

class HomeScreenTest : public MetaScreenTest
{
protected:
    void SetUp() override
    {
        MetaScreenTest::SetUp();
        recordRunCodes();
        data = GlobalData::getInstance();
    }
    // The login day is `day` (1 on the install day).
    void loginDay(int day)
    {
        data->setSetupTimeStamp(kNoon - (day - 1) * 86400);
        LoginReward::resetForTests();
        LoginReward::makeTimeStamp();
        ASSERT_EQ(LoginReward::s_iCurDay, day);
    }
    ChooseMode* openHome()
    {
        ChooseMode* home = ChooseMode::create();
        show(home);
        return home;
    }
    GlobalData* data = nullptr;
};

TEST_F(HomeScreenTest, FirstStartGoesFromTheLoginPanelToTheTutorial)
{
    loginDay(1);
    GlobalData::setGuideFlags(0);
    const int knives = data->getNumOfLeaves();
    ChooseMode* home = openHome();
    ASSERT_NE(find<LoginReward>(home), nullptr);
    EXPECT_EQ(find<NewerTask>(home), nullptr);
    EXPECT_TRUE(menuTrackPlaying());

    // The panel's close button, at (746, 510) of its 820 x 560 frame.
    tap(640.0f - 410.0f + 746.0f, 360.0f - 280.0f + 510.0f);
    ASSERT_NE(find<NewerTask>(home), nullptr);
    EXPECT_EQ(GlobalData::getGuideFlags(), 0u);
    EXPECT_EQ(data->getNumOfLeaves(), knives + 1);
    stepFor(0.15f);
    EXPECT_EQ(find<LoginReward>(home), nullptr);

    // The notice's confirm: the stage button is lifted under the hand.
    tap(640.0f, 180.0f);
    stepFor(0.15f);
    EXPECT_EQ(find<NewerTask>(home), nullptr);
    ASSERT_NE(home->getGuide().getOverlay(), nullptr);
    EXPECT_EQ(home->getStageButton()->getParent(), home->getGuide().getOverlay());
    // The hand stands left of (256, 90) and swings up to 60 further left.
    const pf::Vec2 hand = home->getGuide().getHand()->getPosition();
    EXPECT_FLOAT_EQ(hand.y, 90.0f);
    EXPECT_LE(hand.x, 256.0f - 180.0f);
    EXPECT_GE(hand.x, 256.0f - 240.0f);
    EXPECT_FLOAT_EQ(home->getGuide().getHand()->getRotation(), -90.0f);

    // Everything else is swallowed by the dark layer.
    tap(1216.0f, 656.0f);  // settings
    tap(1216.0f, 546.0f);  // quit
    stepFor(0.1f);
    EXPECT_EQ(pf::Engine::getInstance()->getSceneCount(), 1u);
    EXPECT_EQ(GlobalData::getPauseFlags(), 0u);

    tap(256.0f, 90.0f);
    ASSERT_NE(find<WaitForLoading>(home), nullptr);
    for (int i = 0; i < 300 && m_built.empty(); ++i)
        frames(1);
    EXPECT_EQ(m_built, std::vector<int>{SCENE_RABBIT_STAGE});
    EXPECT_EQ(data->getGameMode(), GlobalData::GAME_MODE_STAGE);
}

TEST_F(HomeScreenTest, ClaimingOnTheFirstVisitLeavesTheNoticeForTheNext)
{
    loginDay(1);
    ChooseMode* home = openHome();
    ASSERT_NE(find<LoginReward>(home), nullptr);
    tap(640.0f, 110.0f);  // get
    stepFor(0.8f);
    EXPECT_EQ(find<LoginReward>(home), nullptr);
    EXPECT_EQ(find<NewerTask>(home), nullptr);

    // A second home in the same process: no panel, the newcomer check instead,
    // even while a reward would be open.
    data->setLoginDayBits(0);
    ChooseMode* again = openHome();
    EXPECT_EQ(find<LoginReward>(again), nullptr);
    EXPECT_NE(find<NewerTask>(again), nullptr);
}

TEST_F(HomeScreenTest, TheNewcomerCheckFollowsTheJumpCount)
{
    loginDay(9);
    const struct {
        unsigned flags;
        bool shown;
    } rows[] = {{0x5, false}, {0x44, true}, {0x200000 | 0x80000 | 0x3, true}, {0x10F, false}};
    for (const auto& row : rows) {
        GlobalData::setGuideFlags(row.flags);
        const int knives = data->getNumOfLeaves();
        ChooseMode* home = openHome();
        EXPECT_EQ(find<NewerTask>(home) != nullptr, row.shown) << std::hex << row.flags;
        EXPECT_EQ(GlobalData::getGuideFlags(), row.shown ? 0u : row.flags);
        EXPECT_EQ(data->getNumOfLeaves(), knives + (row.shown ? 1 : 0));
    }
}

TEST_F(HomeScreenTest, LockedModesIgnoreTapsAndUnlockedOnesLeaveForTheHeroChoice)
{
    loginDay(9);
    GlobalData::setGuideFlags(0x5);
    ChooseMode* home = openHome();
    EXPECT_FALSE(home->getInfinityButton()->isEnabled());
    EXPECT_FALSE(home->getVersusButton()->isEnabled());
    tap(1024.0f, 90.0f);
    EXPECT_EQ(find<WaitForLoading>(home), nullptr);

    data->setInfinityMode(1);
    GlobalData::setGuideFlags(0);
    ChooseMode::s_bTodayFirstTime = false;
    home = openHome();
    ASSERT_TRUE(home->getInfinityButton()->isEnabled());
    // The notice is up (flags 0): close it first, then take the infinity mode.
    tap(640.0f, 180.0f);
    stepFor(0.15f);
    home->onClickBtn2Callback(nullptr);
    for (int i = 0; i < 300 && m_built.empty(); ++i)
        frames(1);
    EXPECT_EQ(m_built, std::vector<int>{SCENE_SELECT_ROLE}) << "no tutorial outside the stage mode";
    EXPECT_EQ(home->getWolfHero(), nullptr);
    EXPECT_EQ(home->getRabbitHero(), nullptr);
}

TEST_F(HomeScreenTest, QuitOpensTheExitConfirmationWithTheOldFlags)
{
    loginDay(9);
    GlobalData::setGuideFlags(0x5);
    GlobalData::setPauseFlags(0);
    ChooseMode* home = openHome();
    tap(1216.0f, 546.0f);
    EXPECT_EQ(GlobalData::getPauseFlags(), 11u);
    EXPECT_NE(home->getQuitPanel(), nullptr);
    EXPECT_EQ(QuitPanel::s_nPauseFlags, 0u);
}

TEST_F(HomeScreenTest, TheNameComesFromTheServerElseFromTheHost)
{
    loginDay(9);
    GlobalData::setGuideFlags(0x5);
    VersusData::getInstance()->getPlayerRecord().name = "Ila";
    EXPECT_EQ(find<pf::SystemLabel>(openHome())->getString(), "Ila");
    VersusData::getInstance()->getPlayerRecord().name.clear();
    EXPECT_EQ(find<pf::SystemLabel>(openHome())->getString(), ZorvaneGame::getPlayerName());
}

} // namespace
