// Node space and world space: anchor, scale, mirroring, rotation and nesting.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "platform/actions/MoveBy.h"
#include "platform/actions/RotateBy.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/Texture2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/HeadlessBackend.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

using pf::Node;
using pf::Size;
using pf::Vec2;

namespace {

// The test tables fill this by position, so the order of the fields is part of its use: a
// reordered field would silently change what the rows mean.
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

// Leaves room for float rounding: the cosine of a quarter turn, for one, does not come out as
// exactly zero, and the error grows with the coordinates it is multiplied by.
constexpr float kTolerance = 1e-3f;

// The node-to-world transform worked out afresh from the parent chain.
pf::AffineTransform chainToWorld(const Node* node)
{
    // Starts with the node's own step to its parent and appends one ancestor at a time, going
    // outwards. It does not ask any node for its world transform, which makes it an independent
    // check on the kept one.
    pf::AffineTransform t = node->getNodeToParentTransform();
    for (const Node* p = node->getParent(); p != nullptr; p = p->getParent()) {
        t = t.concat(p->getNodeToParentTransform());
    }
    return t;
}

::testing::AssertionResult sameTransform(const pf::AffineTransform& actual, const pf::AffineTransform& expected)
{
    // Both are laid out in the same order, so the entry number in a failure message points to a,
    // b, c, d, tx or ty, counted from 0.
    const float got[6] = {actual.a, actual.b, actual.c, actual.d, actual.tx, actual.ty};
    const float want[6] = {expected.a, expected.b, expected.c, expected.d, expected.tx, expected.ty};
    for (int i = 0; i < 6; ++i) {
        if (std::fabs(got[i] - want[i]) > kTolerance) {
            return ::testing::AssertionFailure() << "entry " << i << " is " << got[i] << ", not " << want[i];
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(TransformTest, NodeToWorldAndBack)
{
    const Size box(40.0f, 20.0f);
    const Vec2 centre(0.5f, 0.5f);
    // The centred box has its anchor at (20, 10), so its origin lands at (100, 50) - (20, 10) =
    // (80, 40), and at (60, 30) with scale 2. Mirroring x turns the -20 into +20, which gives 120.
    // A clockwise quarter turn takes (x, y) to (y, -x), so the offset (-20, -10) becomes (-10, 20)
    // and the origin (90, 70). In the last row the parent's offset (5, 0) doubles to (10, 0) and
    // turns to (0, -10), giving (200, 190).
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
        // Without a parent the node's parent space is world space, so those rows test the node's
        // own transform alone.
        if (c.parent) {
            makeNode(*c.parent)->addChild(node);
        }
        const Vec2 world = node->convertToWorldSpace(c.local);
        EXPECT_NEAR(world.x, c.world.x, kTolerance);
        EXPECT_NEAR(world.y, c.world.y, kTolerance);
        // Starts from the table's world point, not the one just computed, so a mistake in the
        // forward direction can't cancel out here.
        const Vec2 back = node->convertToNodeSpace(c.world);
        EXPECT_NEAR(back.x, c.local.x, kTolerance);
        EXPECT_NEAR(back.y, c.local.y, kTolerance);
        // Measured from the anchor instead of the origin.
        const Vec2 fromAnchor = node->convertToNodeSpaceAR(c.world);
        EXPECT_NEAR(fromAnchor.x, c.local.x - node->getAnchorPointInPoints().x, kTolerance);
        EXPECT_NEAR(fromAnchor.y, c.local.y - node->getAnchorPointInPoints().y, kTolerance);
        // Closes the loop from the anchor-based point, which must lead to the same world point as
        // before.
        const Vec2 viaAnchor = node->convertToWorldSpaceAR(fromAnchor);
        EXPECT_NEAR(viaAnchor.x, c.world.x, kTolerance);
        EXPECT_NEAR(viaAnchor.y, c.world.y, kTolerance);
    }
}

TEST_F(TransformTest, BoundingBoxInParentSpace)
{
    const Size box(40.0f, 20.0f);
    const Vec2 centre(0.5f, 0.5f);
    // The box is the upright rectangle around the transformed corners. A quarter turn takes the
    // corner offsets (±20, ±10) to (±10, ±20), which gives origin (90, 30) and size 20 by 40.
    // Mirroring swaps the corners but must not produce a negative width.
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
    // Uneven and negative scales, odd angles and an off-centre anchor are combined, so that no
    // entry of the matrices is trivially 0 or 1.
    Node* parent = makeNode({{30, 40}, {0.25f, 0.75f}, {64, 32}, -1.5f, 0.5f, 33.0f});
    Node* child = makeNode({{-7, 12}, {0.5f, 0.5f}, {10, 10}, 3.0f, -2.0f, -71.0f});
    parent->addChild(child);
    // A transform followed by its inverse is the identity: 1 for a and d, 0 for the rest.
    const pf::AffineTransform round = child->getNodeToWorldTransform().concat(child->getWorldToNodeTransform());
    EXPECT_NEAR(round.a, 1.0f, kTolerance);
    EXPECT_NEAR(round.b, 0.0f, kTolerance);
    EXPECT_NEAR(round.c, 0.0f, kTolerance);
    EXPECT_NEAR(round.d, 1.0f, kTolerance);
    EXPECT_NEAR(round.tx, 0.0f, kTolerance);
    EXPECT_NEAR(round.ty, 0.0f, kTolerance);
}

// The kept node-to-world transform follows every change of the node, of any
// ancestor and of the parent chain, read before and after each change.
TEST_F(TransformTest, KeptWorldTransformFollowsChangesAboveAndOfItself)
{
    const struct Case {
        const char* name;
        int level; // 0 the node itself, 1 its parent, 2 the grandparent
        std::function<void(Node*)> change;
    } cases[] = {
        {"own position", 0, [](Node* n) { n->setPosition(Vec2(3, 4)); }},
        {"parent position x", 1, [](Node* n) { n->setPositionX(-20); }},
        {"grandparent position y", 2, [](Node* n) { n->setPositionY(77); }},
        {"grandparent scale", 2, [](Node* n) { n->setScale(2.5f); }},
        {"parent scale x", 1, [](Node* n) { n->setScaleX(-1.0f); }},
        {"grandparent scale y", 2, [](Node* n) { n->setScaleY(0.5f); }},
        {"parent both scales", 1, [](Node* n) { n->setScale(2.0f, -3.0f); }},
        {"grandparent rotation", 2, [](Node* n) { n->setRotation(45.0f); }},
        {"parent anchor", 1, [](Node* n) { n->setAnchorPoint(Vec2(1, 1)); }},
        {"grandparent content size", 2, [](Node* n) { n->setContentSize(Size(300, 10)); }},
        {"parent ignores its anchor", 1, [](Node* n) { n->ignoreAnchorPointForPosition(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The geometry is chosen so that each change in the table moves the node's origin, which
        // the inequality below depends on. With an anchor of zero, for instance, a new content
        // size would move nothing.
        Node* grand = makeNode({{100, 50}, {0.5f, 0.5f}, {80, 40}, 1.0f, 1.0f, 10.0f});
        Node* parent = makeNode({{10, 5}, {0.5f, 0.5f}, {20, 20}, 1.5f, 1.0f});
        Node* node = makeNode({{1, 2}, {0, 0}, {4, 4}});
        grand->addChild(parent);
        parent->addChild(node);
        // The order matches the level numbers of the table.
        Node* changed[3] = {node, parent, grand};
        // Read first, so that every level keeps a transform to go stale.
        EXPECT_TRUE(sameTransform(node->getNodeToWorldTransform(), chainToWorld(node)));
        const Vec2 before = node->convertToWorldSpace(Vec2(0, 0));
        c.change(changed[c.level]);
        EXPECT_TRUE(sameTransform(node->getNodeToWorldTransform(), chainToWorld(node)));
        // Guards against a change that has no effect, where a stale transform would still equal
        // the fresh one.
        EXPECT_NE(node->convertToWorldSpace(Vec2(0, 0)), before);
        // The level in between must be right as well: refreshed after a change to itself or above
        // it, and undisturbed by one below.
        EXPECT_TRUE(sameTransform(parent->getNodeToWorldTransform(), chainToWorld(parent)));
    }
}

TEST_F(TransformTest, KeptWorldTransformFollowsTheParentChain)
{
    Node* left = makeNode({{100, 0}, {0, 0}, {10, 10}});
    Node* right = makeNode({{500, 0}, {0, 0}, {10, 10}, 2.0f, 2.0f});
    Node* node = makeNode({{1, 1}, {0, 0}, {4, 4}});
    Node* leaf = makeNode({{2, 0}, {0, 0}, {1, 1}});
    node->addChild(leaf);
    left->addChild(node);
    // The offsets add up to 100 + 1 + 2 = 103 and 0 + 1 + 0 = 1. Exact comparison works in this
    // test because there are no rotations and all values are small whole numbers.
    EXPECT_EQ(leaf->convertToWorldSpace(Vec2(0, 0)), Vec2(103, 1));

    // Carries the node over the gap between its two parents; it is released again once the new
    // parent has it.
    node->retain();
    node->removeFromParentAndCleanup(false);
    EXPECT_EQ(leaf->convertToWorldSpace(Vec2(0, 0)), Vec2(3, 1)) << "off the tree";
    right->addChild(node);
    node->release();
    // The right parent doubles what lies inside it: 500 + 2 * (1 + 2) = 506 and 2 * 1 = 2. The
    // leaf did not change itself, so it has to notice a change two levels up.
    EXPECT_EQ(leaf->convertToWorldSpace(Vec2(0, 0)), Vec2(506, 2)) << "moved to another parent";

    // A parent that dies first leaves its child on its own.
    leaf->retain();
    right->removeAllChildren();
    EXPECT_EQ(node->getParent(), nullptr);
    // The node no longer has a parent, but the leaf still counts the node's own position: 1 + 2 =
    // 3.
    EXPECT_EQ(leaf->convertToWorldSpace(Vec2(0, 0)), Vec2(3, 1));
    leaf->release();
}

// The draw pass and the queries both see what actions do to an ancestor.
TEST_F(TransformTest, ActionsOnAnAncestorMoveWhatIsDrawn)
{
    runScene();
    pf::HeadlessBackend& backend = recordDraws();
    Node* holder = makeNode({{100, 100}, {0, 0}, {10, 10}});
    pf::Sprite* sprite = pf::Sprite::createWithTexture(pf::Texture2D::create("Images/probe.png", 20, 10));
    sprite->setAnchorPoint(Vec2(0, 0));
    holder->addChild(sprite);
    scene->addChild(holder);
    steps(1);
    // Stops the test if nothing was drawn, since the next line reads the first quad.
    ASSERT_EQ(backend.getQuadCount(), 1u);
    EXPECT_EQ(backend.getQuads()[0].corners[0], Vec2(100, 100));

    holder->runAction(pf::MoveBy::create(1.0f, Vec2(30, 0)));
    steps(15); // half way
    ASSERT_EQ(backend.getQuadCount(), 1u);
    // Half of the 30 units are covered, so the corner is at 100 + 15 = 115. The next check asks
    // the node directly and must agree with what was drawn.
    EXPECT_NEAR(backend.getQuads()[0].corners[0].x, 115.0f, kTolerance);
    EXPECT_NEAR(sprite->convertToWorldSpace(Vec2(0, 0)).x, 115.0f, kTolerance);
    steps(15);
    EXPECT_NEAR(backend.getQuads()[0].corners[0].x, 130.0f, kTolerance);

    // A quarter turn of the scene itself reaches the sprite's corners.
    scene->runAction(pf::RotateBy::create(0.0f, 90.0f));
    // The turn has no duration, so a single step both applies and draws it.
    steps(1);
    const Vec2 turned = backend.getQuads()[0].corners[1]; // bottom-right, 20 to the right before
    // The point (20, 0) is the bottom-right corner of the 20 wide sprite. It is taken through the
    // parent chain, so the test need not work out by hand the point the scene turns about.
    const Vec2 expected = chainToWorld(sprite).apply(Vec2(20, 0));
    EXPECT_NEAR(turned.x, expected.x, kTolerance);
    EXPECT_NEAR(turned.y, expected.y, kTolerance);
    // Before the turn this corner was at (130 + 20, 100) = (150, 100). If the rotation did
    // nothing, the two comparisons above would still agree, and this one would fail.
    EXPECT_GT(std::fabs(turned.x - 150.0f) + std::fabs(turned.y - 100.0f), 1.0f) << "not where it was";
}
