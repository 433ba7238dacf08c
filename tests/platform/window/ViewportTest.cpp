/*
 * Checks the mapping between the 1280 x 720 design area and an output of another size, in both
 * directions. The policy and the two sizes fix scale and offset at construction, and toPixels and
 * toDesign then apply them and undo them.
 */
#include "platform/window/Viewport.h"

#include <gtest/gtest.h>

using pf::ResolutionPolicy;
using pf::Size;
using pf::Vec2;
using pf::Viewport;

namespace {

TEST(ViewportTest, MapsTheDesignAreaOntoTheOutput)
{
    // Show-all takes the smaller ratio and centres the rest: 1600 x 720 leaves (1600 - 1280) / 2 =
    // 160 on the left. No-border takes the larger, 1600 / 1280 = 1.25; the design becomes 900 high
    // and starts at (720 - 900) / 2 = -90.
    const struct {
        const char* name;
        ResolutionPolicy policy;
        int width;
        int height;
        float scaleX;
        float scaleY;
        float left;
        float top;
    } cases[] = {
        {"same size", ResolutionPolicy::SHOW_ALL, 1280, 720, 1.0f, 1.0f, 0.0f, 0.0f},
        {"half", ResolutionPolicy::SHOW_ALL, 640, 360, 0.5f, 0.5f, 0.0f, 0.0f},
        {"wider: bars left and right", ResolutionPolicy::SHOW_ALL, 1600, 720, 1.0f, 1.0f, 160.0f, 0.0f},
        {"taller: bars above and below", ResolutionPolicy::SHOW_ALL, 1280, 1024, 1.0f, 1.0f, 0.0f, 152.0f},
        {"exact fit stretches", ResolutionPolicy::EXACT_FIT, 640, 720, 0.5f, 1.0f, 0.0f, 0.0f},
        {"no border crops", ResolutionPolicy::NO_BORDER, 1600, 720, 1.25f, 1.25f, 0.0f, -90.0f},
    };
    for (const auto& c : cases) {
        const Viewport v(Size(1280, 720), c.policy, c.width, c.height);
        EXPECT_FLOAT_EQ(v.getScaleX(), c.scaleX) << c.name;
        EXPECT_FLOAT_EQ(v.getScaleY(), c.scaleY) << c.name;
        EXPECT_FLOAT_EQ(v.getLeft(), c.left) << c.name;
        EXPECT_FLOAT_EQ(v.getTop(), c.top) << c.name;
        // Design y runs up, pixel rows down; the mapping inverts.
        const Vec2 bottomLeft = v.toPixels(Vec2(0, 0));
        EXPECT_FLOAT_EQ(bottomLeft.x, c.left) << c.name;
        EXPECT_FLOAT_EQ(bottomLeft.y, c.top + 720.0f * c.scaleY) << c.name;
        const Vec2 back = v.toDesign(v.toPixels(Vec2(321, 654)).x, v.toPixels(Vec2(321, 654)).y);
        EXPECT_NEAR(back.x, 321.0f, 1e-3f) << c.name;
        EXPECT_NEAR(back.y, 654.0f, 1e-3f) << c.name;
    }
}

TEST(ViewportTest, AMouseInTheBarsLiesOutsideTheDesignArea)
{
    const Viewport v(Size(1280, 720), ResolutionPolicy::SHOW_ALL, 1600, 720);
    // The bars are 160 wide, so pixel 80 maps to -80 and pixel 1520 to 1360. Results are not
    // clamped to the design area, which lets a caller tell the bars apart.
    EXPECT_LT(v.toDesign(80, 360).x, 0.0f);
    EXPECT_GT(v.toDesign(1520, 360).x, 1280.0f);
    EXPECT_FLOAT_EQ(v.toDesign(800, 0).y, 720.0f);
}

TEST(ViewportTest, SizesThatAreNotPositiveGiveTheIdentity)
{
    // A width of 0 would have to be divided by, so scale 1 and offset 0 are used instead.
    const Viewport v(Size(0, 720), ResolutionPolicy::SHOW_ALL, 640, 360);
    EXPECT_FLOAT_EQ(v.getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(v.getLeft(), 0.0f);
}

} // namespace
