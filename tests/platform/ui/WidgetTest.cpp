/*
 * Sends made-up touches through the engine's event dispatcher and checks who hears them and what
 * the widget remembers of them. The fixture adds a counting listener at fixed priority 1, so a tap
 * that the widget lets through shows up in that count. Both tests put a 100 x 40 widget at (300,
 * 300) and switch its touches on or off by hand.
 */
#include "platform/ui/Widget.h"

#include "platform/input/TouchListener.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using pf::Engine;
using pf::TouchPhase;
using pf::Vec2;
using pf::Widget;

namespace {

class WidgetTest : public EngineFixture {
protected:
    void SetUp() override
    {
        m_scene = runScene();
        pf::TouchListener* below = pf::TouchListener::create();
        // Counts began phases and ignores ended ones, so one tap that gets past the widget adds
        // exactly one.
        below->onTouchBegan = [this](pf::Touch*, pf::Event*) {
            ++m_heardBelow;
            return false;
        };
        Engine::getInstance()->getEventDispatcher()->addFixedListener(below, 1);
    }

    void tap(const Vec2& at)
    {
        pf::EventDispatcher* d = Engine::getInstance()->getEventDispatcher();
        d->dispatchTouch(TouchPhase::BEGAN, 1, at);
        d->dispatchTouch(TouchPhase::ENDED, 1, at);
    }

    pf::Scene* m_scene = nullptr;
    int m_heardBelow = 0;
};

TEST_F(WidgetTest, TouchEnableAndSwallowDecideWhoHearsATap)
{
    struct Case {
        const char* what;
        bool touchEnabled;
        bool swallow;
        int clicks;
        int heardBelow;
    };
    const Case cases[] = {
        {"bare widget takes no touches", false, true, 0, 1},
        {"enabled and swallowing", true, true, 1, 0},
        {"enabled, not swallowing", true, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture lives through the whole loop, so the count starts over for each case.
        m_heardBelow = 0;
        Widget* widget = Widget::create();
        ASSERT_NE(widget, nullptr);
        widget->setContentSize(pf::Size(100, 40));
        widget->setPosition(300, 300); // anchor in the middle: 250..350 x 280..320
        m_scene->addChild(widget);
        widget->setTouchEnabled(c.touchEnabled);
        widget->setSwallowTouches(c.swallow);
        int clicks = 0;
        widget->addClickEventListener([&clicks](pf::Ref*) { ++clicks; });
        // This point is off centre: were (300, 300) the widget's lower left corner, x = 260 would
        // miss it.
        tap(Vec2(260, 310));
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(m_heardBelow, c.heardBelow);
        // A widget left in place would take the next case's tap, and its handler refers to a
        // counter that ends with this pass.
        widget->removeFromParent();
    }
}

TEST_F(WidgetTest, TouchPositionsAndHighlightFollowTheFinger)
{
    Widget* widget = Widget::create();
    ASSERT_NE(widget, nullptr);
    widget->setContentSize(pf::Size(100, 40));
    widget->setPosition(300, 300);
    m_scene->addChild(widget);
    widget->setTouchEnabled(true);
    pf::EventDispatcher* d = Engine::getInstance()->getEventDispatcher();
    d->dispatchTouch(TouchPhase::BEGAN, 1, Vec2(300, 300));
    EXPECT_TRUE(widget->isHighlighted());
    EXPECT_EQ(widget->getTouchBeganPosition(), Vec2(300, 300));
    // 50 beyond the right edge at 350; the widget still follows the touch that began on it, and
    // 310 below is inside again.
    d->dispatchTouch(TouchPhase::MOVED, 1, Vec2(400, 300));
    EXPECT_FALSE(widget->isHighlighted());
    EXPECT_EQ(widget->getTouchMovePosition(), Vec2(400, 300));
    d->dispatchTouch(TouchPhase::MOVED, 1, Vec2(310, 300));
    EXPECT_TRUE(widget->isHighlighted());
    // Turning touches off mid-touch drops the pressed state.
    widget->setTouchEnabled(false);
    EXPECT_FALSE(widget->isHighlighted());
    d->dispatchTouch(TouchPhase::ENDED, 1, Vec2(310, 300));
}

} // namespace
