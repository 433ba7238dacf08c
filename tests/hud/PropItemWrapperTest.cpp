// The counting number: its bounded rate, the floating change labels and the pulse.
#include "hud/HudTest.h"

#include "hud/LabelEffectItem.h"
#include "hud/PropItemWrapper.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/scene/Scene.h"
#include "platform/nodes/Sprite.h"

namespace {

// Each test builds a counter with an icon and a number, sets a new target and steps frames to see
// what the number shows and which labels float off it. A default frame lasts 1/30 s, so frame
// counts stand for times: 30 frames are one second. The icon and the number are the widget's two
// lasting children, and a child count of 2 therefore means that the floating labels are really
// gone.
class PropItemWrapperTest : public HudTest
{
protected:
    PropItemWrapper* make(int start)
    {
        PropItemWrapper* widget = PropItemWrapper::create();
        widget->setArgs("Images/specie.png", start, "%d");
        m_scene->addChild(widget);
        return widget;
    }
};

TEST_F(PropItemWrapperTest, SetArgsBuildsIconAndNumber)
{
    PropItemWrapper* widget = make(12);
    ASSERT_NE(widget->getIcon(), nullptr);
    ASSERT_NE(widget->getLabel(), nullptr);
    EXPECT_EQ(widget->getLabel()->getString(), "12");
    EXPECT_EQ(widget->getLabel()->getFntFile(), "fonts/Num2.fnt");
    EXPECT_FLOAT_EQ(widget->getLabel()->getPositionX(), 48.0f * 0.95f + 10.0f);
    // The direction is stored at unit length: (3, 4) has length 5 and becomes (0.6, 0.8).
    widget->setDir(pf::Vec2(3.0f, 4.0f));
    EXPECT_FLOAT_EQ(widget->getDir().x, 0.6f);
    EXPECT_FLOAT_EQ(widget->getDir().y, 0.8f);
}

TEST_F(PropItemWrapperTest, CountingIsAtLeastOnePerSecond)
{
    PropItemWrapper* widget = make(10);
    // One unit over 5 s would be 0.2 per second; the rate is raised to 1, so the count ends after
    // one second instead of five.
    widget->setNum(11, 5.0f, false, false);
    EXPECT_FLOAT_EQ(widget->getRate(), 1.0f);
    // After 29 frames the value is about 10.97 and still reads "10", because the fraction is cut
    // off and not rounded. Two more frames go safely past the full second.
    frames(29);
    EXPECT_EQ(widget->getLabel()->getString(), "10");
    frames(2);
    EXPECT_EQ(widget->getLabel()->getString(), "11");

    // From 11 to 31 in 2 s is 10 per second, so 30 frames add 10.
    widget->setNum(31, 2.0f, false, false);
    frames(30);
    EXPECT_EQ(widget->getLabel()->getString(), "21") << "halfway";
    frames(31);
    EXPECT_EQ(widget->getLabel()->getString(), "31");
    EXPECT_TRUE(widget->getFloatingLabels().empty());
}

TEST_F(PropItemWrapperTest, ChangesSpawnSignedFloatingLabels)
{
    struct Row
    {
        int from;
        int to;
        const char* text;
    };
    for (const Row& row : {Row{20, 50, "+30"}, Row{7, 4, "-3"}}) {
        PropItemWrapper* widget = make(row.from);
        // With a duration of 0 the number jumps within the call, so the text, the label and the
        // pulse can be checked before any frame runs.
        widget->setNum(row.to, 0.0f, true, true);
        EXPECT_EQ(widget->getLabel()->getString(), std::to_string(row.to));
        ASSERT_EQ(widget->getFloatingLabels().size(), 1u);
        LabelEffectItem* item = widget->getFloatingLabels()[0];
        EXPECT_EQ(item->getLabel()->getString(), row.text);
        // The label is a child of the widget and starts exactly on the number, so it moves along
        // with the widget.
        EXPECT_EQ(item->getParent(), widget);
        EXPECT_EQ(item->getPosition(), widget->getLabel()->getPosition());
        EXPECT_GT(widget->getIcon()->getNumberOfRunningActions(), 0u) << "the icon pulses";
        // About 0.7 s later the label is gone.
        frames(23);
        EXPECT_TRUE(widget->getFloatingLabels().empty()) << row.text;
        EXPECT_EQ(widget->getChildrenCount(), 2u);
    }
}

TEST_F(PropItemWrapperTest, CountingWithLabelsSpawnsOnePerStep)
{
    PropItemWrapper* widget = make(0);
    // Five units in 0.1 s are 50 per second, or 1.67 per frame. The first frame shows 1 and so
    // spawns "+1": labels carry the change of the shown whole number, not of the exact value.
    widget->setNum(5, 0.1f, true, false);
    frames(1);
    EXPECT_EQ(widget->getFloatingLabels().size(), 1u);
    EXPECT_EQ(widget->getFloatingLabels()[0]->getLabel()->getString(), "+1");
    // The fourth frame finds the target already reached and adds no label, and none of the first
    // three has had time to vanish.
    frames(3);
    EXPECT_EQ(widget->getLabel()->getString(), "5");
    EXPECT_EQ(widget->getFloatingLabels().size(), 3u) << "one per frame: 1.67, 3.33, 5";
}

TEST_F(PropItemWrapperTest, TheSameTargetOnlyStoresTheLabelsFlag)
{
    PropItemWrapper* widget = make(9);
    // The target is already 9, so the call changes no number and starts no pulse, although its
    // last argument asks for one.
    widget->setNum(9, 0.0f, true, true);
    EXPECT_EQ(widget->getIcon()->getNumberOfRunningActions(), 0u);
    widget->incrNum(-2, 0.0f, true);
    EXPECT_EQ(widget->getLabel()->getString(), "7");
    EXPECT_EQ(widget->getFloatingLabels().size(), 1u);
}

TEST_F(PropItemWrapperTest, ResetClearsTheNumberAndTheLabels)
{
    PropItemWrapper* widget = make(0);
    // No frame runs between the jumps, so all three labels are still alive when the reset comes.
    for (int n : {3, 6, 9})
        widget->setNum(n, 0.0f, true, false);
    ASSERT_EQ(widget->getFloatingLabels().size(), 3u);
    widget->reset();
    EXPECT_TRUE(widget->getFloatingLabels().empty());
    // Emptying the list alone would leave the labels on screen; the child count shows that they
    // left the widget too.
    EXPECT_EQ(widget->getChildrenCount(), 2u);
    EXPECT_EQ(widget->getLabel()->getString(), "0");
    // The target has to go back to 0 as well, or the next frames would count up to 9 again.
    EXPECT_FLOAT_EQ(widget->getTargetNumber(), 0.0f);
}

TEST_F(PropItemWrapperTest, AdoptedNodesStartFromTheLabelsText)
{
    pf::Sprite* icon = pf::Sprite::create("Images/specie.png");
    pf::BitmapLabel* label = pf::BitmapLabel::create("15", "fonts/Number.fnt");
    m_scene->addChild(label);
    PropItemWrapper* widget = PropItemWrapper::create();
    // The start value is read from the label's text. The icon has no parent and is taken in as a
    // child, while the label already belongs to the scene and stays there.
    widget->setArgs(icon, label);
    EXPECT_FLOAT_EQ(widget->getShownNumber(), 15.0f);
    EXPECT_EQ(label->getString(), "15");
    EXPECT_EQ(icon->getParent(), widget);
    EXPECT_EQ(label->getParent(), m_scene);
}

} // namespace
