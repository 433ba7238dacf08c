// The value types: rectangle tests and affine transform algebra.
#include <gtest/gtest.h>

#include "platform/base/Types.h"

using pf::AffineTransform;
using pf::Rect;
using pf::Vec2;

// Edges count as part of a rectangle, for points and for other rectangles alike.
TEST(TypesTest, RectContainsAndIntersects)
{
    // Covers x from 10 to 40 and y from 20 to 60, so the far corner (40, 60) is still inside.
    const Rect r(10, 20, 30, 40);
    EXPECT_FLOAT_EQ(r.getMidX(), 25.0f);
    EXPECT_FLOAT_EQ(r.getMaxY(), 60.0f);
    const struct {
        Vec2 point;
        bool inside;
    } points[] = {{{10, 20}, true}, {{40, 60}, true}, {{25, 40}, true}, {{9.9f, 30}, false}, {{20, 60.1f}, false}};
    for (const auto& p : points) {
        EXPECT_EQ(r.containsPoint(p.point), p.inside) << p.point.x << "," << p.point.y;
    }
    const struct {
        Rect other;
        bool hits;
    } rects[] = {{{0, 0, 10, 20}, true}, {{39, 59, 5, 5}, true}, {{41, 20, 5, 5}, false}, {{15, 25, 1, 1}, true},
                 {{0, 61, 100, 1}, false}};
    // The first case shares just the corner (10, 20) and still hits. Both directions are asked
    // because the answer must not depend on which rectangle is the receiver.
    for (const auto& o : rects) {
        EXPECT_EQ(r.intersectsRect(o.other), o.hits);
        EXPECT_EQ(o.other.intersectsRect(r), o.hits);
    }
}

TEST(TypesTest, TransformConcatAppliesInnerFirst)
{
    const AffineTransform scale(2, 0, 0, 2, 0, 0);
    const AffineTransform shift(1, 0, 0, 1, 5, 7);
    // The receiver goes first: (1, 1) is scaled to (2, 2), then shifted to (7, 9). The other way
    // round it is shifted to (6, 8), then scaled to (12, 16).
    EXPECT_EQ(scale.concat(shift).apply(Vec2(1, 1)), Vec2(7, 9));
    EXPECT_EQ(shift.concat(scale).apply(Vec2(1, 1)), Vec2(12, 16));
    // The determinant is 0.5 * 0.25 + 1.5 * 2 = 3.125, so an inverse exists.
    const AffineTransform t(0.5f, -1.5f, 2.0f, 0.25f, 3.0f, -4.0f);
    const Vec2 p = t.invert().apply(t.apply(Vec2(8, -6)));
    EXPECT_NEAR(p.x, 8.0f, 1e-4);
    EXPECT_NEAR(p.y, -6.0f, 1e-4);
    EXPECT_TRUE(t.isInvertible());
    // A zero scale has no inverse: nothing maps back into a rectangle.
    for (const AffineTransform& singular : {AffineTransform(0, 0, 0, 0, 1, 1), AffineTransform(0, 0, 0, 1, 5, 5),
                                            AffineTransform(1, 2, 2, 4, 0, 0)}) {
        EXPECT_FALSE(singular.isInvertible());
        const Vec2 back = singular.invert().apply(Vec2(1, 1));
        // The rectangle reaches from -1e9 to 1e9 on both axes, so a point mapped back through a
        // singular transform can hit nothing of ordinary size.
        EXPECT_FALSE(pf::Rect(-1e9f, -1e9f, 2e9f, 2e9f).containsPoint(back));
    }
    EXPECT_FLOAT_EQ(Vec2(3, 4).length(), 5.0f);
    EXPECT_FLOAT_EQ(Vec2(1, 1).distance(Vec2(4, 5)), 5.0f);
    EXPECT_FLOAT_EQ(Vec2(1, 2).dot(Vec2(3, 4)), 11.0f);
}
