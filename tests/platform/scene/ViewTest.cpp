// How each resolution policy maps the design size onto the frame.
#include <gtest/gtest.h>

#include "platform/scene/View.h"
#include "support/EngineFixture.h"

using pf::ResolutionPolicy;
using pf::Size;

namespace {
class ViewTest : public EngineFixture {};
} // namespace

// A fresh view is built for each row and given a 1280 x 720 design, so no policy carries over from
// the row before. In the 1000 x 1000 frame the two candidate scales are 1000 / 1280 = 0.78125 and
// 1000 / 720, about 1.389, and the policy decides which axis uses which.
TEST_F(ViewTest, ResolutionPolicies)
{
    // Design, visible and origin are in design units, not frame pixels. NO_BORDER takes the larger
    // scale, so only 1000 / 1.389 = 720 of the 1280 units fit across and the origin moves in by
    // (1280 - 720) / 2 = 280. The fixed policies change the design size itself instead:
    // FIXED_WIDTH keeps 1280 and gets a height of 1000 / 0.78125 = 1280.
    const struct Case {
        const char* name;
        Size frame;
        ResolutionPolicy policy;
        float scaleX, scaleY;
        Size design, visible;
        pf::Vec2 origin;
    } cases[] = {
        {"show all, same aspect", {1920, 1080}, ResolutionPolicy::SHOW_ALL, 1.5f, 1.5f, {1280, 720}, {1280, 720}, {0, 0}},
        {"show all, letterboxed", {1000, 1000}, ResolutionPolicy::SHOW_ALL, 0.78125f, 0.78125f, {1280, 720},
         {1280, 720}, {0, 0}},
        {"exact fit stretches", {1000, 1000}, ResolutionPolicy::EXACT_FIT, 0.78125f, 1000.0f / 720.0f, {1280, 720},
         {1280, 720}, {0, 0}},
        {"no border crops", {1000, 1000}, ResolutionPolicy::NO_BORDER, 1000.0f / 720.0f, 1000.0f / 720.0f,
         {1280, 720}, {720, 720}, {280, 0}},
        {"fixed height widens to the aspect", {1000, 1000}, ResolutionPolicy::FIXED_HEIGHT, 1000.0f / 720.0f,
         1000.0f / 720.0f, {720, 720}, {720, 720}, {0, 0}},
        {"fixed width", {1000, 1000}, ResolutionPolicy::FIXED_WIDTH, 0.78125f, 0.78125f, {1280, 1280}, {1280, 1280},
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pf::View* view = pf::View::create("Zorvane", pf::Rect(pf::Vec2::ZERO, c.frame));
        view->setDesignResolutionSize(1280, 720, c.policy);
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scaleY);
        // Sizes come from dividing by a float scale such as 1000 / 720, so they are compared with
        // a tolerance.
        EXPECT_NEAR(view->getDesignResolutionSize().width, c.design.width, 1e-3);
        EXPECT_NEAR(view->getDesignResolutionSize().height, c.design.height, 1e-3);
        EXPECT_NEAR(view->getVisibleSize().width, c.visible.width, 1e-3);
        EXPECT_NEAR(view->getVisibleSize().height, c.visible.height, 1e-3);
        EXPECT_NEAR(view->getVisibleOrigin().x, c.origin.x, 1e-3);
        EXPECT_NEAR(view->getVisibleOrigin().y, c.origin.y, 1e-3);
        EXPECT_EQ(view->getTitle(), "Zorvane");
    }
}

TEST_F(ViewTest, ContextAttributesAndBadSizes)
{
    // Only the stencil is changed, so the depth of 24 read back below is the default carried along
    // in the struct.
    pf::ContextAttributes attributes;
    attributes.stencil = 0;
    pf::View::setContextAttributes(attributes);
    EXPECT_EQ(pf::View::getContextAttributes().stencil, 0);
    EXPECT_EQ(pf::View::getContextAttributes().depth, 24);

    pf::View* view = pf::View::create("v", pf::Rect(0, 0, 800, 600));
    // A zero width is refused as a whole: the valid 720 is not taken either, and the design size
    // stays at the 800 x 600 frame.
    view->setDesignResolutionSize(0, 720, ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(view->getDesignResolutionSize(), Size(800, 600));
}
