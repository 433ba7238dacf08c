/*
 * Presses buttons by sending touch phases through the engine's event dispatcher and checks which
 * callbacks run, how the button looks, and whether the touch gets past it. The fixture adds a
 * listener behind the widgets that sets a flag when a touch reaches it, which is how swallowing is
 * observed. A touch is a BEGAN followed by optional moves and an ENDED or CANCELLED, and the
 * button keeps its pressed state in between. Later tests break into that sequence by removing or
 * pausing the button, even from its own callbacks.
 */
#include "platform/ui/Button.h"

#include "platform/input/TouchListener.h"
#include "platform/nodes/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using pf::Button;
using pf::Engine;
using pf::TouchPhase;
using pf::Vec2;
using pf::Widget;

namespace {

// "Images/ui/black.png" is 64 x 64 (image manifest); the button stands at (200, 200)
// with its anchor in the middle, so unscaled it covers 168..232 on both axes.
const char* const kImage = "Images/ui/black.png";
const Vec2 kButtonPos(200.0f, 200.0f);

class ButtonTest : public EngineFixture {
protected:
    void SetUp() override
    {
        m_scene = runScene();
        // Hears what no widget swallowed.
        m_fallback = pf::TouchListener::create();
        // Returning false means the listener does not claim the touch; it only notes that one
        // arrived. The flag stays set until a test clears it.
        m_fallback->onTouchBegan = [this](pf::Touch*, pf::Event*) {
            m_fellThrough = true;
            return false;
        };
        // The tests depend on this listener being served after the buttons' own. If it came first,
        // the flag would be set even for touches a button swallows.
        engine->getEventDispatcher()->addFixedListener(m_fallback, 1);
    }

    void touch(TouchPhase phase, const Vec2& at)
    {
        // The second argument is the same for all phases, so successive calls continue one touch.
        Engine::getInstance()->getEventDispatcher()->dispatchTouch(phase, 1, at);
    }

    pf::Scene* m_scene = nullptr;
    pf::TouchListener* m_fallback = nullptr;
    bool m_fellThrough = false;
};

// One letter per kind lets a whole sequence be compared as a string: "BMC" is a press, a move and
// a cancel.
std::string name(Widget::TouchEventType type)
{
    switch (type) {
    case Widget::TouchEventType::BEGAN: return "B";
    case Widget::TouchEventType::MOVED: return "M";
    case Widget::TouchEventType::ENDED: return "E";
    case Widget::TouchEventType::CANCELED: return "C";
    }
    // Reached only for a value outside the enumeration. The switch has no default, so compilers
    // can warn when a kind is added and not handled.
    return "?";
}

TEST_F(ButtonTest, TouchRules)
{
    // A row sets up one button and plays one touch: begin, the moves, then end, sent as a cancel
    // if that flag is set. Without callbacks the row shows only whether the touch was swallowed.
    struct Case {
        const char* what;
        float scaleX, scaleY;
        bool visible, parentVisible, enabled, bright;
        uint8_t opacity;
        bool withCallbacks;
        Vec2 begin;
        std::vector<Vec2> moves;
        Vec2 end;
        bool cancel;
        const char* events; // touch callback kinds in order
        int clicks;
        bool fallsThrough;
    };
    // The image reaches 32 either side of 200, times the scale. At 0.8 that is 25.6, so 225 is
    // inside and 227 outside; at 0.5 it is 184..216, and 180 misses. A negative scale mirrors but
    // covers the same range. Whether a press clicks depends on where it is released, not on where
    // it went meanwhile. With scale 0 on an axis no point can be mapped back, and (10, 10) would
    // pass for inside if it were compared with the 64 x 64 image directly.
    const Case cases[] = {
        {"release inside", 1, 1, true, true, true, true, 255, true, {200, 200}, {}, {210, 190}, false, "BE", 1, false},
        {"touch outside", 1, 1, true, true, true, true, 255, true, {240, 200}, {}, {240, 200}, false, "", 0, true},
        {"edge counts as inside", 1, 1, true, true, true, true, 255, true, {232, 168}, {}, {232, 168}, false, "BE", 1,
         false},
        {"release outside", 1, 1, true, true, true, true, 255, true, {200, 200}, {{300, 300}}, {300, 300}, false,
         "BMC", 0, false},
        {"out and back in", 1, 1, true, true, true, true, 255, true, {200, 200}, {{300, 300}, {205, 205}}, {205, 205},
         false, "BMME", 1, false},
        {"cancelled", 1, 1, true, true, true, true, 255, true, {200, 200}, {}, {200, 200}, true, "BC", 0, false},
        {"mirrored inside", -1, 1, true, true, true, true, 255, true, {170, 200}, {}, {170, 200}, false, "BE", 1,
         false},
        {"mirrored outside", -1, 1, true, true, true, true, 255, true, {234, 200}, {}, {234, 200}, false, "", 0, true},
        {"scaled up reaches further", 2, 2, true, true, true, true, 255, true, {140, 260}, {}, {140, 260}, false, "BE",
         1, false},
        {"scaled down reaches less", 0.5f, 0.5f, true, true, true, true, 255, true, {180, 200}, {}, {180, 200}, false,
         "", 0, true},
        {"mirrored and scaled inside", -0.8f, 0.8f, true, true, true, true, 255, true, {225, 200}, {}, {225, 200},
         false, "BE", 1, false},
        {"mirrored and scaled outside", -0.8f, 0.8f, true, true, true, true, 255, true, {227, 200}, {}, {227, 200},
         false, "", 0, true},
        {"invisible", 1, 1, false, true, true, true, 255, true, {200, 200}, {}, {200, 200}, false, "", 0, true},
        {"invisible parent", 1, 1, true, false, true, true, 255, true, {200, 200}, {}, {200, 200}, false, "", 0, true},
        {"disabled", 1, 1, true, true, false, true, 255, true, {200, 200}, {}, {200, 200}, false, "", 0, true},
        {"not bright still takes touches", 1, 1, true, true, true, false, 255, true, {200, 200}, {}, {200, 200}, false,
         "BE", 1, false},
        {"opacity 0 still hit", 1, 1, true, true, true, true, 0, true, {200, 200}, {}, {200, 200}, false, "BE", 1,
         false},
        {"zero scale takes no tap at the origin", 0, 0, true, true, true, true, 255, true, {10, 10}, {}, {10, 10},
         false, "", 0, true},
        {"zero width takes no tap", 0, 1, true, true, true, true, 255, true, {10, 10}, {}, {10, 10}, false, "", 0,
         true},
        {"no callback still swallows", 1, 1, true, true, true, true, 255, false, {200, 200}, {}, {200, 200}, false, "",
         0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_fellThrough = false;
        // A parent in between lets a row hide the button through its ancestor while the button
        // itself stays visible.
        pf::Node* parent = pf::Node::create();
        m_scene->addChild(parent);
        Button* button = Button::create(kImage);
        ASSERT_NE(button, nullptr);
        parent->addChild(button);
        button->setPosition(kButtonPos);
        button->setScale(c.scaleX, c.scaleY);
        button->setVisible(c.visible);
        parent->setVisible(c.parentVisible);
        button->setEnabled(c.enabled);
        button->setBright(c.bright);
        button->setOpacity(c.opacity);
        std::string events;
        int clicks = 0;
        if (c.withCallbacks) {
            // The callbacks refer to locals of this pass, and the button leaves the scene at the
            // end of it, before later touches are sent.
            button->addTouchEventListener([&events](pf::Ref*, Widget::TouchEventType t) { events += name(t); });
            button->addClickEventListener([&clicks](pf::Ref*) { ++clicks; });
        }

        touch(TouchPhase::BEGAN, c.begin);
        for (const Vec2& m : c.moves) touch(TouchPhase::MOVED, m);
        touch(c.cancel ? TouchPhase::CANCELLED : TouchPhase::ENDED, c.end);

        EXPECT_EQ(events, c.events);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(m_fellThrough, c.fallsThrough);
        // However the touch ended, or if it never hit, no pressed state may remain.
        EXPECT_FALSE(button->isHighlighted());
        // Otherwise the next row's touch could be taken by this button at the same position.
        parent->removeFromParent();
    }
}

TEST_F(ButtonTest, HitTestUsesTheNormalImageSize)
{
    // The pressed image is larger; only the normal one counts.
    Button* button = Button::create(kImage, "Images/ui/btnNext.png");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), pf::Size(64, 64));
    m_scene->addChild(button);
    button->setPosition(kButtonPos);
    // 231 is just within the normal image's edge at 232.
    EXPECT_TRUE(button->hitTest(Vec2(231, 231)));
    EXPECT_FALSE(button->hitTest(Vec2(260, 200)));
}

TEST_F(ButtonTest, PressedLookAndZoom)
{
    Button* withPressed = Button::create(kImage, "Images/ui/btnNext.png");
    Button* normalOnly = Button::create(kImage);
    ASSERT_NE(withPressed, nullptr);
    ASSERT_NE(normalOnly, nullptr);
    m_scene->addChild(withPressed);
    m_scene->addChild(normalOnly);
    withPressed->setPosition(kButtonPos);
    normalOnly->setPosition(Vec2(400, 200));
    // The shrink needs both settings: the pressed action switched on and a zoom scale. The second
    // button gets only the latter.
    withPressed->setPressedActionEnabled(true);
    withPressed->setZoomScale(-0.2f);
    normalOnly->setZoomScale(-0.2f); // zoom without the pressed action: no shrink

    touch(TouchPhase::BEGAN, kButtonPos);
    EXPECT_TRUE(withPressed->isHighlighted());
    EXPECT_FALSE(withPressed->getRendererNormal()->isVisible());
    EXPECT_TRUE(withPressed->getRendererClicked()->isVisible());
    // The zoom scale is added to 1, so -0.2 gives 0.8. It goes to the renderer and not to the
    // button, whose own scale also decides the touch area.
    EXPECT_FLOAT_EQ(withPressed->getRendererClicked()->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(withPressed->getScaleX(), 1.0f); // the button itself keeps its scale
    touch(TouchPhase::ENDED, kButtonPos);
    EXPECT_TRUE(withPressed->getRendererNormal()->isVisible());
    EXPECT_FALSE(withPressed->getRendererClicked()->isVisible());
    // Release undoes the shrink on the normal renderer too, although the clicked one was showing.
    EXPECT_FLOAT_EQ(withPressed->getRendererNormal()->getScaleX(), 1.0f);

    touch(TouchPhase::BEGAN, Vec2(400, 200));
    // With no pressed image the normal one has to stay visible, or the button would vanish while
    // held.
    EXPECT_TRUE(normalOnly->getRendererNormal()->isVisible());
    EXPECT_FLOAT_EQ(normalOnly->getRendererNormal()->getScaleX(), 1.0f);
    // Switched on in the middle of a press, the action takes effect at once instead of waiting for
    // the next touch.
    normalOnly->setPressedActionEnabled(true);
    EXPECT_FLOAT_EQ(normalOnly->getRendererNormal()->getScaleX(), 0.8f);
    touch(TouchPhase::ENDED, Vec2(400, 200));
}

TEST_F(ButtonTest, BrightAndEnabledAreSeparate)
{
    Button* own = Button::create(kImage, kImage, "Images/ui/btnNext.png");
    // Has no disabled image, for the fallback checked at the end.
    Button* none = Button::create(kImage);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(own->hasDisabledImage());
    EXPECT_FALSE(none->hasDisabledImage());

    own->setEnabled(false); // stops touches, keeps the look
    EXPECT_TRUE(own->getRendererNormal()->isVisible());
    EXPECT_FALSE(own->getRendererDisabled()->isVisible());
    // Brightness, not the enabled flag, chooses the disabled look. The button is still disabled
    // when it is made bright again below, and yet shows its normal image.
    own->setBright(false);
    EXPECT_FALSE(own->getRendererNormal()->isVisible());
    EXPECT_TRUE(own->getRendererDisabled()->isVisible());
    own->setBright(true);
    EXPECT_TRUE(own->getRendererNormal()->isVisible());

    none->setBright(false); // no disabled image: the normal one stays
    EXPECT_TRUE(none->getRendererNormal()->isVisible());
}

TEST_F(ButtonTest, MissingImagesLeaveEmptyStates)
{
    // A file that is not found and an empty name are both tolerated: creation succeeds, and the
    // size falls to zero for want of a normal image.
    Button* button = Button::create("Images/does/not/exist.png", "");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->hasNormalImage());
    EXPECT_FALSE(button->hasPressedImage());
    EXPECT_EQ(button->getContentSize(), pf::Size::ZERO);
    // The renderer exists even without a texture, so callers can use it without a null check.
    EXPECT_NE(button->getRendererNormal(), nullptr);
    EXPECT_EQ(button->getRendererNormal()->getTexture(), nullptr);
}

TEST_F(ButtonTest, RenderersCarryChildrenAndSitInTheMiddle)
{
    Button* button = Button::create(kImage);
    ASSERT_NE(button, nullptr);
    pf::Sprite* icon = pf::Sprite::create();
    // The icon hangs on the renderer, not on the button, so it shares that renderer's visibility
    // and scale.
    button->getRendererNormal()->addChild(icon, 99);
    EXPECT_EQ(icon->getParent(), button->getRendererNormal());
    // Half of the 64 x 64 image, the middle of the button in its own coordinates.
    EXPECT_EQ(button->getRendererNormal()->getPosition(), Vec2(32, 32));
    EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(ButtonTest, CallbackMayRemoveTheButton)
{
    struct Case {
        const char* what;
        bool inTouchCallback;
        Widget::TouchEventType when;
    };
    const Case cases[] = {
        {"click", false, Widget::TouchEventType::ENDED},
        {"touch began", true, Widget::TouchEventType::BEGAN},
        {"touch ended", true, Widget::TouchEventType::ENDED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Button* button = Button::create(kImage);
        ASSERT_NE(button, nullptr);
        m_scene->addChild(button);
        button->setPosition(kButtonPos);
        // This step drains the pool. Without it the pool's reference would keep the button alive
        // and the removal below would prove nothing.
        Engine::getInstance()->step(0.0f); // only the scene holds the button now
        ASSERT_EQ(button->getReferenceCount(), 1u);
        int calls = 0;
        if (c.inTouchCallback) {
            // The row is captured by value, so the callback holds its own copy.
            button->addTouchEventListener([&calls, c](pf::Ref* sender, Widget::TouchEventType t) {
                // BEGAN and ENDED both arrive here; only the kind under test removes the button.
                if (t != c.when) return;
                ++calls;
                auto* self = static_cast<Button*>(sender);
                self->removeFromParent(); // drops the last outside reference
                // Still alive while its own callback runs.
                EXPECT_EQ(self->getParent(), nullptr);
                EXPECT_TRUE(self->hitTest(kButtonPos));
            });
        } else {
            button->addClickEventListener([&calls](pf::Ref* sender) {
                ++calls;
                static_cast<Button*>(sender)->removeFromParent();
                EXPECT_EQ(static_cast<Button*>(sender)->getContentSize(), pf::Size(64, 64));
            });
        }
        touch(TouchPhase::BEGAN, kButtonPos);
        // In the "touch began" row the button has already left the scene, so this ENDED must find
        // no one to call and the count stays at 1.
        touch(TouchPhase::ENDED, kButtonPos);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(m_scene->getChildrenCount(), 0u);
        // Lets a whole step pass after the removal, so the next touch meets the scene without the
        // button.
        Engine::getInstance()->step(0.0f);
        // A later touch at the same spot reaches nothing that is gone.
        m_fellThrough = false;
        touch(TouchPhase::BEGAN, kButtonPos);
        touch(TouchPhase::ENDED, kButtonPos);
        EXPECT_TRUE(m_fellThrough);
    }
}

TEST_F(ButtonTest, ReaddedAfterCleanupStillTakesTouches)
{
    Button* button = Button::create(kImage);
    ASSERT_NE(button, nullptr);
    // Keeps the button alive while it has no parent; the reference is given back once the scene
    // holds it again.
    button->retain();
    m_scene->addChild(button);
    button->setPosition(kButtonPos);
    button->removeFromParent(); // cleanup drops its listener
    m_scene->addChild(button);
    button->release();
    int clicks = 0;
    button->addClickEventListener([&clicks](pf::Ref*) { ++clicks; });
    touch(TouchPhase::BEGAN, kButtonPos);
    touch(TouchPhase::ENDED, kButtonPos);
    // Exactly one click: adding the button again restores its listener, and does not leave two of
    // them.
    EXPECT_EQ(clicks, 1);
}

} // namespace

// A button that leaves the stage, or is paused, while pressed lets go of the
// press: it shows its normal look and gets no click from that touch.
TEST_F(ButtonTest, APressCutShortByRemovalOrPauseLetsGo)
{
    // Each cut is an action carried out between BEGAN and ENDED. The removal is without cleanup,
    // so this is not the case where the button's listener is dropped.
    const std::vector<std::pair<const char*, std::function<void(Button*)>>> cuts = {
        {"removed", [](Button* b) { b->removeFromParentAndCleanup(false); }},
        {"paused", [](Button* b) { b->pause(); }},
    };
    for (const auto& [what, cut] : cuts) {
        SCOPED_TRACE(what);
        Button* button = Button::create(kImage, "Images/ui/btnNext.png");
        ASSERT_NE(button, nullptr);
        m_scene->addChild(button);
        button->setPosition(kButtonPos);
        int clicks = 0;
        button->addClickEventListener([&clicks](pf::Ref*) { ++clicks; });
        touch(TouchPhase::BEGAN, kButtonPos);
        // The press must have taken hold first, or the cut would have nothing to undo.
        ASSERT_TRUE(button->isHighlighted());
        // No engine step runs in this loop, so the pool still holds the removed button until it is
        // added back.
        cut(button);
        EXPECT_FALSE(button->isHighlighted());
        EXPECT_TRUE(button->getRendererNormal()->isVisible());
        // Only the removed button needs its parent back; the paused one never left.
        if (!button->getParent()) m_scene->addChild(button);
        button->resume();
        // The late end of the first touch. The button is on stage and running again, yet it must
        // not take this as the end of a press it has let go.
        touch(TouchPhase::ENDED, kButtonPos);
        EXPECT_EQ(clicks, 0);
        // A complete new touch clicks as usual, so the cut dropped that one press and did not
        // leave the button deaf.
        touch(TouchPhase::BEGAN, kButtonPos);
        touch(TouchPhase::ENDED, kButtonPos);
        EXPECT_EQ(clicks, 1);
        button->removeFromParent();
    }
}
