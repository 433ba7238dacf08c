/*
 * Checks a progress node in three ways: its settings, the outline it shows for a percentage, and
 * the quads and clips it draws. The fixture puts one node over a 64 x 64 sprite on stage, and the
 * tests work on that node. ProgressTo and ProgressFromTo change its percentage as the engine steps
 * by 1/30 s. getShownShape() gives the visible part in local coordinates at once, while drawing
 * results need a step first.
 */
#include "platform/actions/Sequence.h"
#include "platform/nodes/ProgressFromTo.h"
#include "platform/nodes/ProgressNode.h"
#include "platform/nodes/ProgressTo.h"
#include "platform/scene/Engine.h"
#include "platform/scene/HeadlessBackend.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using pf::ProgressNode;
using pf::Vec2;

namespace {

class ProgressNodeTest : public EngineFixture {
protected:
    void SetUp() override {
        silenceLog();
        runScene();
        // The game's cooldown timers sit over the 64 x 64 backdrop image.
        progress = ProgressNode::create(pf::Sprite::create("Images/ui/black.png"));
        // A fatal failure here also keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(progress, nullptr);
        scene->addChild(progress);
    }

    // The scene's reference keeps the node alive; this pointer owns nothing.
    ProgressNode* progress = nullptr;
};

} // namespace

TEST_F(ProgressNodeTest, DefaultsClampsAndSprite) {
    EXPECT_EQ(progress->getType(), ProgressNode::Type::RADIAL);
    EXPECT_EQ(progress->getPercentage(), 0.0f);
    EXPECT_EQ(progress->getContentSize(), pf::Size(64, 64));
    EXPECT_EQ(progress->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(progress->getMidpoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(ProgressNode::create(nullptr), nullptr);

    const std::pair<float, float> clamps[] = {{-5, 0}, {0, 0}, {42.5f, 42.5f}, {100, 100}, {250, 100}};
    for (const auto& c : clamps) {
        progress->setPercentage(c.first);
        EXPECT_EQ(progress->getPercentage(), c.second) << c.first;
    }
    progress->setMidpoint(Vec2(-1, 2));
    // The two axes are clamped to 0..1 separately, so (-1, 2) becomes (0, 1).
    EXPECT_EQ(progress->getMidpoint(), Vec2(0, 1));
    progress->setBarChangeRate(Vec2(1, 0));
    EXPECT_EQ(progress->getBarChangeRate(), Vec2(1, 0));
    progress->setReverseDirection(true);
    EXPECT_TRUE(progress->isReverseDirection());
}

TEST_F(ProgressNodeTest, ProgressToUnderSteppedTimeLikeACooldown) {
    // Full at once, then empty over 1 s.
    progress->runAction(pf::Sequence::create(pf::ProgressTo::create(0.0f, 100.0f),
                                             pf::ProgressTo::create(1.0f, 0.0f), nullptr));
    steps(1);
    // One frame of the 1 s fall is 100 / 30, about 3.3 points. The tolerance of 3.5 therefore
    // allows the two actions to meet one frame earlier or later.
    EXPECT_NEAR(progress->getPercentage(), 100.0f, 3.5f);
    steps(14);
    EXPECT_NEAR(progress->getPercentage(), 50.0f, 3.5f);
    // Brings the total to 31 steps, one more than the 30 the fall needs, so the sequence has ended
    // and the value is exactly 0.
    steps(16);
    EXPECT_EQ(progress->getPercentage(), 0.0f);
    EXPECT_EQ(progress->getNumberOfRunningActions(), 0u);
}

TEST_F(ProgressNodeTest, ProgressToStartsFromTheCurrentValueAndFromToFromItsOwn) {
    progress->setPercentage(20.0f);
    progress->runAction(pf::ProgressTo::create(0.5f, 80.0f));
    steps(15);
    // 0.5 s is 15 steps, and the last one lands on the target itself, without rounding left over.
    EXPECT_EQ(progress->getPercentage(), 80.0f);

    pf::ProgressFromTo* fromTo = pf::ProgressFromTo::create(0.5f, 10.0f, 30.0f);
    progress->runAction(fromTo);
    steps(1);
    // The start value replaces the 80 left by the action before. One of 15 frames then adds 20 /
    // 15, giving about 11.33.
    EXPECT_NEAR(progress->getPercentage(), 10.0f + 20.0f / 15.0f, 1e-3f);
    steps(14);
    EXPECT_EQ(progress->getPercentage(), 30.0f);

    // reverse() swaps the two ends; the result is read here and not run.
    pf::ProgressFromTo* back = pf::ProgressFromTo::create(0.5f, 10.0f, 30.0f)->reverse();
    EXPECT_EQ(back->getFromPercentage(), 30.0f);
    EXPECT_EQ(back->getToPercentage(), 10.0f);
    EXPECT_EQ(pf::ProgressTo::create(2.0f, 40.0f)->clone()->getTargetPercentage(), 40.0f);

    // Other targets are left alone.
    pf::Node* plain = pf::Node::create();
    scene->addChild(plain);
    plain->runAction(pf::ProgressTo::create(0.1f, 50.0f));
    // 0.1 s is 3 frames, so after 4 the action has run out on a node that has no percentage.
    steps(4);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

TEST_F(ProgressNodeTest, BarShapesFollowMidpointRateAndDirection) {
    progress->setType(ProgressNode::Type::BAR);
    progress->setPercentage(25.0f);
    struct Case {
        const char* name;
        Vec2 midpoint;
        Vec2 rate;
        bool reverse;
        float minX, maxX, minY, maxY;
    };
    // A quarter of 64 is 16. A rate of 1 lets an axis grow with the percentage, and 0 keeps it at
    // full length. The midpoint is where growth starts: at 0.5 the 16 spread to both sides of 32,
    // giving 24 to 40. Reversing mirrors the bar, so 0 to 16 becomes 48 to 64.
    const Case cases[] = {
        {"left to right", Vec2(0, 0.5f), Vec2(1, 0), false, 0, 16, 0, 64},
        {"right to left", Vec2(1, 0.5f), Vec2(1, 0), false, 48, 64, 0, 64},
        {"reversed left to right", Vec2(0, 0.5f), Vec2(1, 0), true, 48, 64, 0, 64},
        {"from the middle", Vec2(0.5f, 0.5f), Vec2(1, 0), false, 24, 40, 0, 64},
        {"bottom up", Vec2(0.5f, 0), Vec2(0, 1), false, 0, 64, 0, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress->setMidpoint(c.midpoint);
        progress->setBarChangeRate(c.rate);
        progress->setReverseDirection(c.reverse);
        const std::vector<Vec2> shape = progress->getShownShape();
        ASSERT_EQ(shape.size(), 4u);
        // Corners 0 and 2 are the lowest and highest, so these two fix the whole rectangle.
        EXPECT_EQ(shape[0], Vec2(c.minX, c.minY));
        EXPECT_EQ(shape[2], Vec2(c.maxX, c.maxY));
    }
    progress->setPercentage(0.0f);
    // At 0 percent the shape has no points, not four points on one line.
    EXPECT_TRUE(progress->getShownShape().empty());
}

TEST_F(ProgressNodeTest, RadialSweepsClockwiseFromTwelve) {
    // A quarter of the circle, which passes one corner of the square. The outline adds that corner
    // to the centre and the two ends of the sweep, so it has four points.
    progress->setPercentage(25.0f);
    std::vector<Vec2> shape = progress->getShownShape();
    // Centre, twelve o'clock, the top-right corner, three o'clock.
    ASSERT_EQ(shape.size(), 4u);
    EXPECT_EQ(shape[0], Vec2(32, 32));
    EXPECT_NEAR(shape[1].x, 32, 1e-3);
    EXPECT_NEAR(shape[1].y, 64, 1e-3);
    EXPECT_NEAR(shape[2].x, 64, 1e-3);
    EXPECT_NEAR(shape[2].y, 64, 1e-3);
    EXPECT_NEAR(shape[3].x, 64, 1e-3);
    EXPECT_NEAR(shape[3].y, 32, 1e-3);

    progress->setReverseDirection(true); // counter-clockwise: ends at nine o'clock
    shape = progress->getShownShape();
    ASSERT_EQ(shape.size(), 4u);
    EXPECT_NEAR(shape[2].x, 0, 1e-3);
    EXPECT_NEAR(shape[3].x, 0, 1e-3);
    EXPECT_NEAR(shape[3].y, 32, 1e-3);
}

TEST_F(ProgressNodeTest, DrawClipsARadialSweepAndCutsABar) {
    progress->setPosition(100, 100);
    progress->setOpacity(128);
    const pf::HeadlessBackend& backend = recordDraws();
    struct Case {
        ProgressNode::Type type;
        float percentage;
        size_t quads;
        unsigned clips;
    };
    // A radial sweep needs a clip while it is partly filled: empty draws nothing and full draws
    // the plain sprite. A bar does without a clip because its quad is cut instead.
    const Case cases[] = {
        {ProgressNode::Type::RADIAL, 0, 0, 0},
        {ProgressNode::Type::RADIAL, 40, 1, 1},
        {ProgressNode::Type::RADIAL, 100, 1, 0},
        {ProgressNode::Type::BAR, 50, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentage);
        progress->setType(c.type);
        progress->setPercentage(c.percentage);
        steps(1);
        EXPECT_EQ(backend.getQuadCount(), c.quads);
        EXPECT_EQ(backend.getClipCount(), c.clips);
        if (c.quads > 0) {
            EXPECT_EQ(backend.getQuads()[0].texture->getPath(), "Images/ui/black.png");
            EXPECT_EQ(backend.getQuads()[0].opacity, 128);
        }
    }
    // The sprite's own opacity counts too.
    progress->getSprite()->setOpacity(128);
    steps(1);
    // The two opacities multiply: 128 x 128 / 255 is about 64.
    EXPECT_EQ(backend.getQuads()[0].opacity, 64);

    // The bar's quad shows the matching part of the image: half of it from the left.
    progress->setMidpoint(Vec2(0, 0));
    progress->setBarChangeRate(Vec2(1, 0));
    steps(1);
    ASSERT_EQ(backend.getQuadCount(), 1u);
    // Half of the 64 wide image is 32. The node is centred on (100, 100), so its lower left is at
    // 68 and the quad runs from 68 to 100 across and from 68 to 132 up.
    EXPECT_EQ(backend.getQuads()[0].textureRect, pf::Rect(0, 0, 32, 64));
    EXPECT_EQ(backend.getQuads()[0].corners[0], Vec2(68, 68));
    EXPECT_EQ(backend.getQuads()[0].corners[2], Vec2(100, 132));
}
