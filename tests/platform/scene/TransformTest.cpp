// Node space and world space: anchor, scale, mirroring, rotation and nesting.
#include <gtest/gtest.h>

#include <optional>

#include "platform/scene/Node.h"
#include "support/EngineFixture.h"

using pf::Node;
using pf::Size;
using pf::Vec2;

namespace {

struct Geometry {
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
    bool ignoreAnchor = false;
};

Node* makeNode(const Geometry& g)
{
    Node* node = Node::create();
    node->setPosition(g.position);
    node->setAnchorPoint(g.anchor);
    node->setContentSize(g.size);
    node->setScale(g.scaleX, g.scaleY);
    node->setRotation(g.rotation);
    node->ignoreAnchorPointForPosition(g.ignoreAnchor);
    return node;
}

class TransformTest : public EngineFixture {};

constexpr float kTolerance = 1e-3f;

} // namespace

TEST_F(TransformTest, NodeToWorldAndBack)
{
    const Size box(40.0f, 20.0f);
    const Vec2 centre(0.5f, 0.5f);
    const struct Case {
        const char* name;
        std::optional<Geometry> parent;
        Geometry node;
        Vec2 local;
        Vec2 world;
    } cases[] = {
        {"origin at the position", std::nullopt, {{100, 50}, {0, 0}, box}, {0, 0}, {100, 50}},
        {"centred anchor: origin at position - anchor x size", std::nullopt, {{100, 50}, centre, box}, {0, 0}, {80, 40}},
        {"centred anchor: the anchor lands on the position", std::nullopt, {{100, 50}, centre, box}, {20, 10}, {100, 50}},
        {"scale pivots on the anchor", std::nullopt, {{100, 50}, centre, box, 2, 2}, {0, 0}, {60, 30}},
        {"x mirrored", std::nullopt, {{100, 50}, centre, box, -1, 1}, {0, 0}, {120, 40}},
        {"x mirrored, far corner", std::nullopt, {{100, 50}, centre, box, -1, 1}, {40, 20}, {80, 60}},
        {"y mirrored", std::nullopt, {{100, 50}, centre, box, 1, -1}, {0, 0}, {80, 60}},
        {"rotation is clockwise", std::nullopt, {{0, 0}, {0, 0}, box, 1, 1, 90}, {1, 0}, {0, -1}},
        {"rotation about the anchor", std::nullopt, {{100, 50}, centre, box, 1, 1, 90}, {0, 0}, {90, 70}},
        {"anchor ignored for position", std::nullopt, {{100, 50}, centre, box, 1, 1, 0, true}, {0, 0}, {100, 50}},
        {"scaled parent", Geometry{{100, 100}, {0, 0}, box, 2, 2}, {{10, 10}, {0, 0}, box}, {1, 1}, {122, 122}},
        {"mirrored parent", Geometry{{100, 0}, {0, 0}, box, -1, 1}, {{10, 0}, {0, 0}, box}, {0, 0}, {90, 0}},
        {"mirrored parent, mirrored child", Geometry{{100, 0}, {0, 0}, box, -1, 1},
         {{10, 0}, {0, 0}, box, -1, 1}, {5, 0}, {95, 0}},
        {"anchored, scaled, rotated parent", Geometry{{200, 200}, centre, box, 2, 2, 90},
         {{20, 10}, {0, 0}, box}, {0, 0}, {200, 200}},
        {"anchored, scaled, rotated parent, offset child", Geometry{{200, 200}, centre, box, 2, 2, 90},
         {{20, 10}, {0, 0}, box}, {5, 0}, {200, 190}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = makeNode(c.node);
        if (c.parent) {
            makeNode(*c.parent)->addChild(node);
        }
        const Vec2 world = node->convertToWorldSpace(c.local);
        EXPECT_NEAR(world.x, c.world.x, kTolerance);
        EXPECT_NEAR(world.y, c.world.y, kTolerance);
        const Vec2 back = node->convertToNodeSpace(c.world);
        EXPECT_NEAR(back.x, c.local.x, kTolerance);
        EXPECT_NEAR(back.y, c.local.y, kTolerance);
        // Measured from the anchor instead of the origin.
        const Vec2 fromAnchor = node->convertToNodeSpaceAR(c.world);
        EXPECT_NEAR(fromAnchor.x, c.local.x - node->getAnchorPointInPoints().x, kTolerance);
        EXPECT_NEAR(fromAnchor.y, c.local.y - node->getAnchorPointInPoints().y, kTolerance);
        const Vec2 viaAnchor = node->convertToWorldSpaceAR(fromAnchor);
        EXPECT_NEAR(viaAnchor.x, c.world.x, kTolerance);
        EXPECT_NEAR(viaAnchor.y, c.world.y, kTolerance);
    }
}

TEST_F(TransformTest, BoundingBoxInParentSpace)
{
    const Size box(40.0f, 20.0f);
    const Vec2 centre(0.5f, 0.5f);
    const struct Case {
        const char* name;
        Geometry node;
        pf::Rect expected;
    } cases[] = {
        {"plain", {{100, 50}, {0, 0}, box}, {100, 50, 40, 20}},
        {"centred", {{100, 50}, centre, box}, {80, 40, 40, 20}},
        {"scaled", {{100, 50}, centre, box, 2, 2}, {60, 30, 80, 40}},
        {"mirrored keeps the box", {{100, 50}, centre, box, -1, 1}, {80, 40, 40, 20}},
        {"rotated a quarter", {{100, 50}, centre, box, 1, 1, 90}, {90, 30, 20, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pf::Rect r = makeNode(c.node)->getBoundingBox();
        EXPECT_NEAR(r.origin.x, c.expected.origin.x, kTolerance);
        EXPECT_NEAR(r.origin.y, c.expected.origin.y, kTolerance);
        EXPECT_NEAR(r.size.width, c.expected.size.width, kTolerance);
        EXPECT_NEAR(r.size.height, c.expected.size.height, kTolerance);
    }
}

TEST_F(TransformTest, WorldToNodeInvertsNodeToWorld)
{
    Node* parent = makeNode({{30, 40}, {0.25f, 0.75f}, {64, 32}, -1.5f, 0.5f, 33.0f});
    Node* child = makeNode({{-7, 12}, {0.5f, 0.5f}, {10, 10}, 3.0f, -2.0f, -71.0f});
    parent->addChild(child);
    const pf::AffineTransform round = child->getNodeToWorldTransform().concat(child->getWorldToNodeTransform());
    EXPECT_NEAR(round.a, 1.0f, kTolerance);
    EXPECT_NEAR(round.b, 0.0f, kTolerance);
    EXPECT_NEAR(round.c, 0.0f, kTolerance);
    EXPECT_NEAR(round.d, 1.0f, kTolerance);
    EXPECT_NEAR(round.tx, 0.0f, kTolerance);
    EXPECT_NEAR(round.ty, 0.0f, kTolerance);
}
