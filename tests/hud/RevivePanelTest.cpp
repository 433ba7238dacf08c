// The revive offer's timeline on the stepped clock: the disabled opening second,
// the 3-2-1 count, one stage end, a spent revive, and the restart on coming back.
#include "hud/HudTest.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "hud/RevivePanel.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/input/TouchEvent.h"

#include <string>

namespace {

class RevivePanelTest : public HudTest
{
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        pf::EventDispatcher* d = pf::Engine::getInstance()->getEventDispatcher();
        d->addCustomListener(UserEvent::STAGE_END, [this](pf::EventCustom* e) {
            ++stageEnds;
            stageEndHadData = stageEndHadData || e->getUserData() != nullptr;
        });
        d->addCustomListener(UserEvent::REVIVE, [this](pf::EventCustom*) { ++revives; });
    }

    RevivePanel* open()
    {
        RevivePanel* panel = RevivePanel::create();
        m_scene->addChild(panel);
        return panel;
    }

    static void tap(float x, float y)
    {
        pf::EventDispatcher* d = pf::Engine::getInstance()->getEventDispatcher();
        d->dispatchTouch(pf::TouchPhase::BEGAN, 1, pf::Vec2(x, y));
        d->dispatchTouch(pf::TouchPhase::ENDED, 1, pf::Vec2(x, y));
    }

    int stageEnds = 0;
    int revives = 0;
    bool stageEndHadData = false;
};

TEST_F(RevivePanelTest, TheCountRunsThreeTwoOneAndEndsTheStageOnce)
{
    GlobalData::getInstance()->incrNumOfRevives(-GlobalData::getInstance()->getNumOfRevives());
    RevivePanel* panel = open();
    EXPECT_EQ(GlobalData::getBackgroundMusicPauseFlags() & 2u, 2u);
    frames(29);  // just under 1 s
    EXPECT_FALSE(panel->getReviveButton()->isEnabled());
    EXPECT_FALSE(panel->getCountDownLabel()->isVisible());
    tap(640.0f, 360.0f);
    EXPECT_EQ(revives, 0);

    frames(1);
    EXPECT_TRUE(panel->getReviveButton()->isEnabled());
    EXPECT_TRUE(panel->getCountDownLabel()->isVisible());

    const struct
    {
        int ms;
        const char* shown;
    } ticks[] = {{2999, "3"}, {2000, "3"}, {1999, "2"}, {1000, "2"}, {999, "1"}, {0, "1"}};
    for (const auto& tick : ticks) {
        panel->setCountDownTick(tick.ms);
        EXPECT_EQ(panel->getCountDownLabel()->getString(), tick.shown) << tick.ms;
    }

    // Without a revive item okay only clicks and the count goes on.
    panel->okayCallback(nullptr);
    EXPECT_EQ(revives, 0);
    frames(88);  // 3.9 s after opening
    EXPECT_EQ(stageEnds, 0);
    frames(4);
    EXPECT_EQ(stageEnds, 1);
    EXPECT_FALSE(stageEndHadData);
    EXPECT_TRUE(panel->isClosed());
    frames(60);
    EXPECT_EQ(stageEnds, 1);
}

TEST_F(RevivePanelTest, TheCountReadsThreeFromItsFirstVisibleFrame)
{
    RevivePanel* panel = open();
    pf::BitmapLabel* label = panel->getCountDownLabel();
    int frame = 0;
    while (!label->isVisible() && frame < 60) {
        frames(1);
        ++frame;
    }
    ASSERT_TRUE(label->isVisible());
    EXPECT_EQ(label->getString(), "3") << "frame " << frame;
    frames(45);
    ASSERT_EQ(label->getString(), "2");
    // Coming back restarts the count: the label reads 3 before the next frame.
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::RETURN_TO_MAINSCENE);
    EXPECT_EQ(label->getString(), "3");
}

TEST_F(RevivePanelTest, AHugeFrameEndsTheStageOnThatFrameOnly)
{
    open();
    frames(1, 1.0f);   // the opening second
    frames(1, 30.0f);  // far longer than the count
    EXPECT_EQ(stageEnds, 1);
    frames(3, 30.0f);
    EXPECT_EQ(stageEnds, 1);
}

TEST_F(RevivePanelTest, ASpentReviveStopsTheCountAndCannotBeSpentTwice)
{
    GlobalData* data = GlobalData::getInstance();
    data->incrNumOfRevives(3 - data->getNumOfRevives());
    RevivePanel* panel = open();
    EXPECT_EQ(static_cast<pf::BitmapLabel*>(panel->getChildByName("reviveCount"))->getString(), "3");
    frames(45);
    panel->okayCallback(nullptr);
    EXPECT_EQ(data->getNumOfRevives(), 2);
    EXPECT_EQ(revives, 1);
    EXPECT_FALSE(panel->getReviveButton()->isEnabled());
    panel->okayCallback(nullptr);
    EXPECT_EQ(data->getNumOfRevives(), 2);
    EXPECT_EQ(revives, 1);
    frames(150);
    EXPECT_EQ(stageEnds, 0);
}

TEST_F(RevivePanelTest, ComingBackRestartsTheCountOnlyWhileTheOfferIsOpen)
{
    GlobalData* data = GlobalData::getInstance();
    data->incrNumOfRevives(1 - data->getNumOfRevives());
    pf::EventDispatcher* d = pf::Engine::getInstance()->getEventDispatcher();

    // Open: back to 3 s, so the end moves out by the time already counted.
    RevivePanel* first = open();
    frames(60);  // 2 s: one second counted
    d->dispatchCustomEvent(UserEvent::RETURN_TO_MAINSCENE);
    EXPECT_FLOAT_EQ(first->getSecondsLeft(), 3.0f);
    frames(88);
    EXPECT_EQ(stageEnds, 0);
    frames(4);
    EXPECT_EQ(stageEnds, 1);
    // Ended: coming back again sends no second stage end.
    d->dispatchCustomEvent(UserEvent::RETURN_TO_MAINSCENE);
    frames(150);
    EXPECT_EQ(stageEnds, 1);
    first->removeFromParentAndCleanup(true);

    // Spent: nothing more either.
    RevivePanel* second = open();
    frames(40);
    second->okayCallback(nullptr);
    EXPECT_EQ(revives, 1);
    d->dispatchCustomEvent(UserEvent::RETURN_TO_MAINSCENE);
    frames(150);
    EXPECT_EQ(stageEnds, 1);
}

} // namespace
