// The waiting panel: its one time-out with copies of its values, the texts in
// turn, the running hero and its return to the pool.
#include "hud/HudTest.h"

#include "UserEvent.h"
#include "foundation/ParamEvent.h"
#include "foundation/SpinePool.h"
#include "hud/WaitingPanel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/nodes/SystemLabel.h"

#include <string>
#include <vector>

namespace {

// Opens a waiting panel with a time, texts and two values, steps frames, and records the time-out
// events. Two listeners are registered and rely on running in that order: the first takes the
// panel away in the middle of the dispatch, the second then reads the event's values. The fixture
// holds its own reference to the panel, so whoever takes the panel away must also release it and
// then clear or replace the pointer.
class WaitingPanelTest : public HudTest
{
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        dispatcher()->addCustomListener(UserEvent::WAITING_PANEL_TIMEOUT, [this](pf::EventCustom* e) {
            // The first listener takes the panel away, as the screen base does.
            if (panel != nullptr) {
                panel->removeFromParentAndCleanup(true);
                // After this the panel may be destroyed, so the second listener can read its
                // values only if the event points to copies outside the panel.
                panel->release();
                panel = nullptr;
            }
            seenTimeouts.push_back(e);
        });
        dispatcher()->addCustomListener(UserEvent::WAITING_PANEL_TIMEOUT, [this](pf::EventCustom* e) {
            auto* event = dynamic_cast<ParamEvent*>(e);
            ASSERT_NE(event, nullptr);
            values.push_back(*static_cast<int*>(event->getUserData()));
            values.push_back(*static_cast<int*>(event->getParam2()));
        });
    }
    void TearDown() override
    {
        // Null means the time-out listener has already given the reference back.
        if (panel != nullptr)
            panel->release();
        HudTest::TearDown();
    }
    static pf::EventDispatcher* dispatcher() { return pf::Engine::getInstance()->getEventDispatcher(); }
    void open(float seconds, const std::vector<std::string>& texts, int a = 0, int b = 0)
    {
        panel = WaitingPanel::create();
        // Keeps the panel alive after it leaves the scene, so a test can still use the pointer.
        panel->retain();
        panel->setArgs(seconds, texts, a, b);
        m_scene->addChild(panel);
    }

    WaitingPanel* panel = nullptr;
    std::vector<pf::EventCustom*> seenTimeouts;
    std::vector<int> values;
};

TEST_F(WaitingPanelTest, TheTimeOutComesOnceOnTheFrameThatUsesItUp)
{
    struct Row
    {
        const char* name;
        float seconds;
        int framesBefore;  // frames that pass without it
    };
    // With frames of 1/30 s, the first frame uses up 0.01 s. For 0.49 s it takes 15: 14 frames are
    // 0.467 s, 15 are 0.5 s.
    for (const Row& row : {Row{"under a frame", 0.01f, 0}, Row{"under half a second", 0.49f, 14}}) {
        seenTimeouts.clear();
        values.clear();
        open(row.seconds, {}, 17, -4);
        frames(row.framesBefore);
        EXPECT_TRUE(seenTimeouts.empty()) << row.name;
        frames(1);
        EXPECT_EQ(seenTimeouts.size(), 1u) << row.name;
        // A later listener still reads both values although the panel is gone.
        EXPECT_EQ(values, std::vector<int>({17, -4})) << row.name;
        EXPECT_EQ(panel, nullptr);
        frames(30);
        EXPECT_EQ(seenTimeouts.size(), 1u) << row.name;
    }
}

TEST_F(WaitingPanelTest, NoTimeOutWhenItIsNotAboveZero)
{
    open(0.0f, {});
    frames(300);
    EXPECT_TRUE(seenTimeouts.empty());
    // No time-out came, so no listener took this panel away and the test does it.
    panel->removeFromParentAndCleanup(true);
    panel->release();
    panel = WaitingPanel::create();
    panel->retain();
    EXPECT_FLOAT_EQ(panel->getRemainingTime(), 86400.0f) << "without setArgs";
    EXPECT_EQ(panel->getTextLabel()->getString(), "Waiting...");
}

TEST_F(WaitingPanelTest, TextsChangeThreeTimesASecond)
{
    open(0.0f, {});
    const std::vector<std::string> expected = {"Waiting", "Waiting.", "Waiting..", "Waiting...", "Waiting"};
    std::vector<std::string> shown;
    // Samples are taken after frames 1, 11, 21, 31 and 41. A text stands for 10 frames, so each
    // sample falls just inside the next text, and the fifth shows the return to the first.
    for (int i = 0; i < 5; ++i) {
        frames(1);
        shown.push_back(panel->getTextLabel()->getString());
        frames(9);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(panel->getTextLabel()->getPosition(), pf::Vec2(640.0f, 200.0f));
}

TEST_F(WaitingPanelTest, TheHeroRunsBetweenItsEndsAndGoesBackToItsPool)
{
    open(0.0f, {"one"});
    pf::SkeletonNode* hero = panel->getHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getSkin(), "pv1");
    EXPECT_FLOAT_EQ(hero->getTimeScale(), 0.8f);
    SpineItemPool* pool = SpinePool::getInstance()->getSubPool(WaitingPanel::kHeroSkeleton);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->getFreeCount(), 0u);

    // 680 -> 800 takes 2.4 s, then back towards 440.
    frames(1, 2.0f);
    // 120 units in 2.4 s is 50 a second: 680 + 2 * 50 = 780.
    EXPECT_FLOAT_EQ(hero->getPositionX(), 780.0f);
    frames(1, 1.0f);
    // The last 20 units need 0.4 s. The other 0.6 s of the frame is dropped, not spent on the way
    // back, which would give 770.
    EXPECT_FLOAT_EQ(hero->getPositionX(), 800.0f);
    EXPECT_FLOAT_EQ(hero->getScaleX(), -1.0f);
    frames(1, 8.0f);  // a long frame ends exactly on the far end
    // 360 units need 7.2 s; the remaining 0.8 s is lost at the end in the same way.
    EXPECT_FLOAT_EQ(hero->getPositionX(), 440.0f);
    EXPECT_FLOAT_EQ(hero->getScaleX(), 1.0f);
    EXPECT_EQ(panel->getTextLabel()->getString(), "one");

    panel->removeFromParentAndCleanup(true);
    // The hero goes back when the panel leaves the scene, not when it is destroyed: the fixture
    // still holds the panel here.
    EXPECT_EQ(pool->getFreeCount(), 1u);
    EXPECT_EQ(hero->getParent(), nullptr);
    // The next panel takes the same node again: the pool does not grow.
    panel->release();
    panel = nullptr;
    open(0.0f, {});
    EXPECT_EQ(panel->getHero(), hero);
    EXPECT_EQ(pool->getAllCount(), 1u);
}

} // namespace
