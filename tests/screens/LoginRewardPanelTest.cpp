// The login reward panel: which days have a reward, the claim, the close, the
// panel opened from the hero choice, and days past the seventh.
#include "screens/MetaScreenTest.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "screens/DayRewardItem.h"
#include "screens/LoginReward.h"

namespace {

// Drives the panel through its static day and the stored claim bits, then through taps at design
// positions or direct calls.
class LoginRewardPanelTest : public MetaScreenTest
{
protected:
    void SetUp() override
    {
        MetaScreenTest::SetUp();
        data = GlobalData::getInstance();
        // openOn adds its panel to the running scene, so one has to exist before a test body
        // starts.
        pf::Engine::getInstance()->runWithScene(pf::Scene::create());
        frames(1);
        // Counts the event that closing sends, so a test can also prove that it was not sent.
        dispatcher()->addCustomListener(UserEvent::NEWER_TASK_SHOW, [this](pf::EventCustom*) { ++shows; });
    }
    // Opens the panel on a chosen day. The reset runs first so that it can't undo the values set
    // after it, and both day and bits are in place before the panel is created from them.
    LoginReward* openOn(int day, int bits)
    {
        LoginReward::resetForTests();
        // False marks the day as already worked out, the state makeTimeStamp leaves behind, so the
        // day set by hand stands.
        LoginReward::s_bFirstTime = false;
        LoginReward::s_iCurDay = day;
        data->setLoginDayBits(bits);
        LoginReward* panel = LoginReward::create();
        panel->setPosition(640.0f, 360.0f);
        running()->addChild(panel);
        frames(1);
        return panel;
    }
    // A stamp is recognised only by its place in the cell, so moving it in the panel means
    // changing this position too.
    static bool stamped(DayRewardItem* cell)
    {
        int stamps = 0;
        for (pf::Node* child : cell->getChildren())
            if (auto* sprite = dynamic_cast<pf::Sprite*>(child))
                if (sprite->getPosition() == pf::Vec2(0.0f, -20.0f))
                    ++stamps;
        return stamps > 0;
    }
    GlobalData* data = nullptr;
    int shows = 0;
};

TEST_F(LoginRewardPanelTest, ARewardIsOpenOnUnclaimedDaysOneToSeven)
{
    // Bit n stands for day n and bit 0 is unused, so 0xFE means all seven days are claimed and
    // 0x7E leaves day seven open. Days 32 and 40 lie beyond the shift range of a 32-bit int, so
    // the day has to be checked before any shift.
    const struct {
        int day;
        int bits;
        bool open;
    } rows[] = {
        {1, 0, true}, {1, 1 << 1, false}, {5, 1 << 1, true}, {5, 1 << 5, false},
        {7, 0xFE & ~(1 << 7), true}, {7, 0xFE, false}, {8, 0, false}, {0, 0, false},
        {32, -1, false}, {40, 0, false},
    };
    for (const auto& row : rows) {
        LoginReward::s_bFirstTime = false;
        LoginReward::s_iCurDay = row.day;
        data->setLoginDayBits(row.bits);
        EXPECT_EQ(LoginReward::hasLoginReward(), row.open) << row.day;
    }
}

TEST_F(LoginRewardPanelTest, ClaimingTheInstallDayStampsAndGoesWithoutAnEvent)
{
    const int knives = data->getNumOfLeaves();
    LoginReward* panel = openOn(1, 0);
    ASSERT_EQ(panel->getCells().size(), 7u);
    EXPECT_FALSE(stamped(panel->getCells()[0]));
    tap(640.0f, 110.0f);
    EXPECT_EQ(data->getNumOfLeaves(), knives + 1);
    EXPECT_EQ(data->getLoginDayBits(), 1 << 1);
    EXPECT_TRUE(stamped(panel->getCells()[0]));
    EXPECT_FALSE(panel->getGetButton()->isEnabled());
    // A second tap on the same spot must not grant again.
    tap(640.0f, 110.0f);
    EXPECT_EQ(data->getNumOfLeaves(), knives + 1) << "one claim a day";
    // The extra reference keeps the pointer valid once the panel leaves its parent; the release at
    // the end balances it.
    panel->retain();
    // The panel is still there after 0.6 s and gone by 0.8 s.
    stepFor(0.6f);
    EXPECT_NE(panel->getParent(), nullptr);
    stepFor(0.2f);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(shows, 0);
    panel->release();
}

TEST_F(LoginRewardPanelTest, CloseSendsTheNoticeEventAndGoesAfterATenth)
{
    LoginReward* panel = openOn(3, 1 << 1);
    // Cells count from zero, so index 1 is day two.
    EXPECT_FALSE(stamped(panel->getCells()[1])) << "a missed day stays unclaimed";
    // The panel's lower left corner is at (230, 80), and the close button sits at (746, 510) from
    // it, which gives (976, 590).
    tap(640.0f - 410.0f + 746.0f, 360.0f - 280.0f + 510.0f);
    EXPECT_EQ(shows, 1);
    panel->retain();
    stepFor(0.15f);
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
}

TEST_F(LoginRewardPanelTest, LaterDaysGiveTwoOfTheirItem)
{
    const int peaches = data->getNumOfBananas();
    openOn(5, 0);
    tap(640.0f, 110.0f);
    EXPECT_EQ(data->getNumOfBananas(), peaches + 2);
    const int elixirs = data->getNumOfRevives();
    // Opening again writes zero bits, so the final word holds day seven alone.
    openOn(7, 0);
    tap(640.0f, 110.0f);
    EXPECT_EQ(data->getNumOfRevives(), elixirs + 2);
    EXPECT_EQ(data->getLoginDayBits(), 1 << 7);
}

TEST_F(LoginRewardPanelTest, PastTheSeventhDayNothingCanBeClaimed)
{
    for (int day : {8, 32, 40}) {
        LoginReward* panel = openOn(day, 0);
        panel->setFromBtn(true);
        EXPECT_FALSE(panel->getGetButton()->isEnabled()) << day;
        // Even when the handler runs, no bit leaves the word and nothing is granted.
        const int knives = data->getNumOfLeaves();
        // Calling the handler directly gets past the disabled button and tests the handler's own
        // range check.
        panel->onClickGetBtnHandler(panel->getGetButton());
        EXPECT_EQ(data->getLoginDayBits(), 0) << day;
        EXPECT_EQ(data->getNumOfLeaves(), knives);
        panel->removeFromParent();
    }
}

} // namespace
