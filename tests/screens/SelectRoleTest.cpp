// The hero choice: the daily preselection, the side swap, the rank request and
// the rank hint, and a rank reply where there is no rank button.
#include "screens/MetaScreenTest.h"

#include "SceneWrapper.h"
#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/DataClock.h"
#include "data/GlobalData.h"
#include "hud/IconButton.h"
#include "net/NetService.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "screens/LoginReward.h"
#include "screens/SelectRole.h"
#include "screens/UpgradePanel.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Fixture for the hero choice. Requests are not served here: tests count what is queued and hand
// in replies themselves through sendReply.
class SelectRoleTest : public MetaScreenTest
{
protected:
    void SetUp() override
    {
        MetaScreenTest::SetUp();
        data = GlobalData::getInstance();
        ZorvaneGame::getInstance();
    }
    SelectRole* open(int mode)
    {
        // The mode must be set before the layer is created, since it decides whether there is a
        // rank button and a rank request.
        data->setGameMode(mode);
        SelectRole* layer = SelectRole::create();
        show(layer);
        return layer;
    }
    // Compares by text and not by pointer, and looks through all files reported as played, not
    // just the latest.
    static bool played(const char* file)
    {
        const std::vector<std::string> files = playedFiles();
        return std::find(files.begin(), files.end(), file) != files.end();
    }
    // Tests compare this with an earlier value, so requests left in the queue by something else do
    // not matter.
    static size_t queued() { return NetService::getInstance()->getGameChannel()->getQueueSize(); }
    GlobalData* data = nullptr;
};

TEST_F(SelectRoleTest, TheDaysFirstVisitOpensOnTheWolfSideLaterOnesOnTheRabbitSide)
{
    // Yesterday's number makes this the first visit of the day. The side starts as rabbit, so the
    // wolf found below must come from the preselection.
    data->setLastWolfUnlockDay(DataClock::dayNumber() - 1);
    data->setWolfPlayer(false);
    SelectRole* layer = open(GlobalData::GAME_MODE_STAGE);
    EXPECT_TRUE(data->getWolfPlayer());
    EXPECT_EQ(layer->getWolfHero()->getOpacity(), 255);
    EXPECT_EQ(layer->getRabbitHero()->getOpacity(), 64);
    EXPECT_FALSE(played("Audio/choosePelvor.ogg")) << "silently";
    // The second visit on the same day turns the side back to the rabbit, again without the hero's
    // sound.
    layer = open(GlobalData::GAME_MODE_STAGE);
    EXPECT_FALSE(data->getWolfPlayer());
    EXPECT_FALSE(played("Audio/chooseSkarrow.ogg"));
    // A tap on the chosen hero does nothing; on the other it swaps.
    tap(0.7f * 1280.0f, 0.6f * 720.0f);
    EXPECT_FALSE(played("Audio/chooseSkarrow.ogg"));
    // x 448 and y 432, on the wolf. The hint group then moves to x 896, over the hero not chosen,
    // and the shop on the wolf's side is the enabled one.
    tap(0.35f * 1280.0f, 0.6f * 720.0f);
    EXPECT_TRUE(data->getWolfPlayer());
    EXPECT_TRUE(played("Audio/choosePelvor.ogg"));
    EXPECT_FLOAT_EQ(layer->getHintGroup()->getPositionX(), 0.7f * 1280.0f);
    EXPECT_TRUE(layer->getLeftShop()->isEnabled());
    EXPECT_FALSE(layer->getRightShop()->isEnabled());
}

TEST_F(SelectRoleTest, TheRankButtonAndRequestOnlyInTheEndlessAndVersusModes)
{
    // Counted from here: the stage mode adds nothing, the endless and versus modes one request
    // each.
    const size_t before = queued();
    SelectRole* layer = open(GlobalData::GAME_MODE_STAGE);
    EXPECT_EQ(layer->getRankButton(), nullptr);
    EXPECT_FLOAT_EQ(layer->getStartButton()->getPositionY(), 120.0f);
    EXPECT_EQ(queued(), before);
    layer = open(GlobalData::GAME_MODE_INFINITY);
    EXPECT_NE(layer->getRankButton(), nullptr);
    EXPECT_FLOAT_EQ(layer->getStartButton()->getPositionY(), 100.0f);
    EXPECT_EQ(queued(), before + 1);
    open(GlobalData::GAME_MODE_VERSUS);
    EXPECT_EQ(queued(), before + 2);
}

TEST_F(SelectRoleTest, ARankReplyLiftsTheRankButtonOnceItsBitIsClear)
{
    // One reply per row and whether the hand should appear. It takes a score above 0, a rank and a
    // clear bit for that mode; a zero score, a missing rank, missing data or a set bit each
    // prevent it. A rank as large as 99999999 still counts.
    const struct {
        int mode;
        unsigned flags;
        const char* reply;
        bool hand;
    } rows[] = {
        {1, 0, "{\"rt\":0,\"data\":{\"distance\":120,\"rank\":7}}", true},
        {1, 0, "{\"rt\":0,\"data\":{\"distance\":0,\"rank\":7}}", false},
        {1, 0, "{\"rt\":0,\"data\":{\"distance\":120}}", false},
        {1, 0, "{\"rt\":0}", false},
        {1, SelectRole::kDistRankHint, "{\"rt\":0,\"data\":{\"distance\":120,\"rank\":7}}", false},
        {2, 0, "{\"rt\":0,\"data\":{\"killed\":3,\"rank\":99999999,\"title\":2}}", true},
        {2, SelectRole::kBattleRankHint, "{\"rt\":0,\"data\":{\"killed\":3,\"rank\":5}}", false},
        {2, 0, "{\"rt\":0,\"data\":{\"killed\":0,\"rank\":5}}", false},
    };
    for (const auto& row : rows) {
        // 0x5 is set in each row in addition to the row's own flags, so the rank bit is what
        // differs between rows of the same reply.
        GlobalData::setGuideFlags(row.flags | 0x5);
        SelectRole* layer = open(row.mode);
        pf::Node* rank = layer->getRankButton();
        ASSERT_NE(rank, nullptr);
        // Mode 1 listens for the distance reply and mode 2 for the versus one, so the event must
        // match the mode.
        sendReply(row.mode == 1 ? UserEvent::QUERY_MYDIST_ORDER : UserEvent::QUERY_MYVERSUS_ORDER, row.reply);
        EXPECT_EQ(layer->getGuide().getOverlay() != nullptr, row.hand) << row.reply;
        if (row.hand) {
            EXPECT_EQ(layer->getGuide().getTarget(), rank);
        }
    }
}

TEST_F(SelectRoleTest, ARankReplyWithoutARankButtonLeavesTheScreenOpen)
{
    SelectRole* layer = open(GlobalData::GAME_MODE_STAGE);
    // The same reply lifts the button in the endless mode; here there is no button to point at, so
    // the guide must stay without a target.
    sendReply(UserEvent::QUERY_MYDIST_ORDER, "{\"rt\":0,\"data\":{\"distance\":120,\"rank\":7}}");
    EXPECT_EQ(layer->getGuide().getOverlay(), nullptr);
    tap(640.0f, 120.0f);  // start still works
    frames(1);
    EXPECT_NE(find<UpgradePanel>(running()), nullptr);
}

TEST_F(SelectRoleTest, TheRankButtonSetsTheModesBitAndTheDayButtonOpensTheRewardPanel)
{
    // The versus rank bit is clear at first, so finding it set after the tap shows that the tap
    // did it.
    GlobalData::setGuideFlags(0x5);
    SelectRole* layer = open(GlobalData::GAME_MODE_VERSUS);
    sendReply(UserEvent::QUERY_MYVERSUS_ORDER, "{\"rt\":0,\"data\":{\"killed\":3,\"rank\":5}}");
    ASSERT_NE(layer->getGuide().getOverlay(), nullptr);
    tap(1200.0f, 656.0f);
    EXPECT_NE(GlobalData::getGuideFlags() & SelectRole::kBattleRankHint, 0u);

    // Static state of the reward panel: with the first time over, it opens for day 12 with its get
    // button disabled.
    LoginReward::s_bFirstTime = false;
    LoginReward::s_iCurDay = 12;
    SelectRole* again = open(GlobalData::GAME_MODE_STAGE);
    tap(180.0f, 180.0f);
    // Searched for under the new layer, because the first one from this test had no such panel.
    LoginReward* panel = find<LoginReward>(again);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getGetButton()->isEnabled());
}

} // namespace
