/*
 * Checks a draw node at two stages: the list of shapes it keeps, and the primitives it hands to
 * the backend when a frame is drawn. Shapes are stored in local coordinates with their own
 * colours. Position and opacity are applied at drawing time, so the second test needs a running
 * scene and a step.
 */
#include "platform/nodes/DrawNode.h"
#include "platform/scene/Engine.h"
#include "platform/scene/HeadlessBackend.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using pf::Color4F;
using pf::DrawNode;
using pf::PrimitiveKind;
using pf::Vec2;

namespace {

class DrawNodeTest : public EngineFixture {
protected:
    void SetUp() override { silenceLog(); }
};

const Color4F kWhite(1, 1, 1, 1);
const Color4F kGreen(0, 1, 0, 1);

} // namespace

TEST_F(DrawNodeTest, ShapesAreKeptInOrder) {
    DrawNode* node = DrawNode::create();
    ASSERT_NE(node, nullptr);
    node->drawDot(Vec2(5, 5), 3, kWhite);
    node->drawSegment(Vec2(0, 0), Vec2(10, 0), 2, kGreen);
    node->drawRect(Vec2(0, 0), Vec2(4, 6), kWhite);
    node->drawSolidRect(Vec2(1, 1), Vec2(2, 2), kGreen);
    const Vec2 window[] = {Vec2(0, 0), Vec2(900, 0), Vec2(900, 570), Vec2(0, 570)};
    node->drawPolygon(window, 4, kWhite, 1, kWhite);
    node->drawPolygon(window, 2, kWhite, 1, kWhite);         // too few: refused
    node->drawPolygon(nullptr, 4, kWhite, 1, kWhite);        // refused
    // The vector overload refuses two points just as the pointer overload does. Of the eight
    // calls, five leave a shape.
    node->drawPolygon(std::vector<Vec2>{Vec2(0, 0), Vec2(1, 0)}, kWhite, 0, kWhite); // refused

    const std::vector<DrawNode::Shape>& shapes = node->getShapes();
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(shapes[0].kind, DrawNode::ShapeKind::DOT);
    EXPECT_EQ(shapes[0].radius, 3.0f);
    EXPECT_EQ(shapes[1].kind, DrawNode::ShapeKind::SEGMENT);
    EXPECT_EQ(shapes[2].kind, DrawNode::ShapeKind::RECT);
    EXPECT_FALSE(shapes[2].filled);
    // A rectangle is kept as its corner points, and index 2 is the corner opposite the first.
    EXPECT_EQ(shapes[2].points[2], Vec2(4, 6));
    EXPECT_TRUE(shapes[3].filled);
    EXPECT_EQ(shapes[4].kind, DrawNode::ShapeKind::POLYGON);
    EXPECT_EQ(shapes[4].points.size(), 4u);
    EXPECT_EQ(shapes[4].borderWidth, 1.0f);
    // The segment's radius of 2 moves the lower left to (-2, -2). The polygon reaches (900, 570),
    // so the size is 902 x 572; its border width does not widen the bounds.
    EXPECT_EQ(node->getShapesBounds(), pf::Rect(-2, -2, 902, 572)); // the segment's width reaches past 0

    node->clear();
    EXPECT_TRUE(node->getShapes().empty());
    EXPECT_EQ(node->getShapesBounds(), pf::Rect::ZERO);
}

TEST_F(DrawNodeTest, DrawHandsPrimitivesOverInWorldSpace) {
    DrawNode* node = DrawNode::create();
    node->setPosition(100, 200);
    node->setOpacity(51); // a fifth
    node->drawDot(Vec2(5, 5), 3, kWhite);
    node->drawSegment(Vec2(0, 0), Vec2(10, 0), 2, kGreen);
    node->drawPolygon(std::vector<Vec2>{Vec2(0, 0), Vec2(4, 0), Vec2(4, 4)}, kGreen, 2, kWhite);

    pf::Scene* scene = pf::Scene::create();
    scene->addChild(node);
    pf::Engine::getInstance()->runWithScene(scene);
    const pf::HeadlessBackend& backend = recordDraws();
    pf::Engine::getInstance()->step(1.0f / 30.0f);

    // The bordered polygon gives a fill and an outline.
    ASSERT_EQ(backend.getPrimitiveCount(), 4u);
    // The order follows the draw calls: dot, segment, then the polygon's fill before its outline,
    // so the border lies on top.
    const std::vector<pf::RecordedPrimitive>& p = backend.getPrimitives();
    EXPECT_EQ(p[0].kind, PrimitiveKind::Circle);
    EXPECT_EQ(p[0].points[0], Vec2(105, 205));
    EXPECT_EQ(p[0].radius, 3.0f);
    // The node's opacity scales the colour's alpha: 51 / 255 = 0.2.
    EXPECT_NEAR(p[0].color.a, 0.2f, 1e-6);
    EXPECT_EQ(p[1].kind, PrimitiveKind::Lines);
    EXPECT_EQ(p[1].lineWidth, 4.0f);
    // The end point (10, 0) is moved by the node's position (100, 200).
    EXPECT_EQ(p[1].points[1], Vec2(110, 200));
    EXPECT_EQ(p[2].kind, PrimitiveKind::Polygon);
    EXPECT_TRUE(p[2].filled);
    EXPECT_EQ(p[2].color.g, 1.0f);
    EXPECT_EQ(p[3].kind, PrimitiveKind::Polygon);
    EXPECT_FALSE(p[3].filled);
    EXPECT_EQ(p[3].lineWidth, 2.0f);
    EXPECT_EQ(p[3].color.r, 1.0f);
}
