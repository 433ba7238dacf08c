/*
 * Checks how a clipping node cuts its children to a stencil, and how long it holds that stencil.
 * The drawing test steps the engine and reads the headless backend's counts, which cover the last
 * frame. The lifetime test follows a stencil on and off the stage, together with its reference
 * count. The last test sends a touch through the dispatcher to show that clipping affects drawing
 * and not input.
 */
#include "platform/actions/MoveBy.h"
#include "platform/input/TouchListener.h"
#include "platform/nodes/ClippingNode.h"
#include "platform/nodes/DrawNode.h"
#include "platform/nodes/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/HeadlessBackend.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pf::ClippingNode;
using pf::DrawNode;
using pf::Vec2;

namespace {

class ClippingNodeTest : public EngineFixture {
protected:
    void SetUp() override {
        silenceLog();
        runScene();
    }

    // A stencil like the game's windows: one filled polygon from (0, 0) to (w, h).
    DrawNode* window(float w, float h) {
        DrawNode* stencil = DrawNode::create();
        stencil->drawPolygon(std::vector<Vec2>{Vec2(0, 0), Vec2(w, 0), Vec2(w, h), Vec2(0, h)},
                             pf::Color4F(1, 1, 1, 1), 1, pf::Color4F(1, 1, 1, 1));
        return stencil;
    }
};

} // namespace

TEST_F(ClippingNodeTest, ChildrenAreDrawnInsideOneClipOfTheStencilOutline) {
    ClippingNode* clip = ClippingNode::create(window(900, 570));
    ASSERT_NE(clip, nullptr);
    clip->setContentSize(pf::Size(900, 570));
    clip->setAnchorPoint(Vec2(0.5f, 0.5f));
    clip->setPosition(640, 370);
    clip->addChild(pf::Sprite::create("Images/ui/black.png"));
    clip->addChild(pf::Sprite::create("Images/ui/black.png"));
    scene->addChild(clip);
    // The counts below come from a drawn frame, so the step must come after the scene is built.
    engine->step(1.0f / 30.0f);

    const pf::HeadlessBackend& backend = *engine->getHeadlessBackend();
    EXPECT_EQ(backend.getClipCount(), 1u);
    EXPECT_EQ(backend.getQuadCount(), 2u);      // clipping hides, the children are still handed over
    EXPECT_EQ(backend.getPrimitiveCount(), 0u); // the stencil itself is not drawn
    const std::vector<Vec2> outline = clip->getClipPolygon();
    ASSERT_EQ(outline.size(), 4u);
    // The outline is in world space: the anchor puts the node's corner at 640 - 450 = 190 and 370
    // - 285 = 85, and the opposite corner at 190 + 900 = 1090 and 85 + 570 = 655.
    EXPECT_EQ(outline[0], Vec2(190, 85));
    EXPECT_EQ(outline[2], Vec2(1090, 655));

    // Without a stencil nothing is clipped.
    clip->setStencil(nullptr);
    engine->step(1.0f / 30.0f);
    EXPECT_EQ(backend.getClipCount(), 0u);
    EXPECT_EQ(backend.getQuadCount(), 2u);
    EXPECT_TRUE(clip->getClipPolygon().empty());
}

TEST_F(ClippingNodeTest, TheStencilRunsWithTheNodeAndMayMove) {
    DrawNode* stencil = window(100, 50);
    stencil->retain(); // looked at after the clipping node lets it go
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->retain(); // used again after leaving the scene
    EXPECT_FALSE(stencil->isRunning());
    scene->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    // The node runs its stencil without becoming its parent, so walking up from the stencil does
    // not lead to the clipping node.
    EXPECT_EQ(stencil->getParent(), nullptr);

    // The action advances because the stencil is running. Thirty steps of 1/30 s finish the one
    // second move, so the left edge goes from 0 to 30 and the right edge from 100 to 130.
    stencil->runAction(pf::MoveBy::create(1.0f, Vec2(30, 0)));
    for (int i = 0; i < 30; ++i) {
        engine->step(1.0f / 30.0f);
    }
    const std::vector<Vec2> outline = clip->getClipPolygon();
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_NEAR(outline[0].x, 30, 1e-3);
    EXPECT_NEAR(outline[2].x, 130, 1e-3);

    // A replaced stencil leaves the stage; the new one joins it.
    DrawNode* next = window(10, 10);
    clip->setStencil(next);
    EXPECT_FALSE(stencil->isRunning());
    // The one reference left is the test's own retain, which shows that the clipping node has
    // dropped its hold.
    EXPECT_EQ(stencil->getReferenceCount(), 1u);
    stencil->release();
    EXPECT_TRUE(next->isRunning());
    clip->removeFromParent();
    EXPECT_FALSE(next->isRunning());

    // A stencil that already has a parent is refused.
    DrawNode* parented = window(5, 5);
    scene->addChild(parented);
    clip->setStencil(parented);
    // A refused stencil changes nothing: the one set before stays in place.
    EXPECT_EQ(clip->getStencil(), next);
    clip->release();
}

TEST_F(ClippingNodeTest, FlagsAndTouchesPassThrough) {
    ClippingNode* clip = ClippingNode::create(window(10, 10));
    EXPECT_FALSE(clip->isInverted());
    EXPECT_EQ(clip->getAlphaThreshold(), 1.0f);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.05f);
    EXPECT_TRUE(clip->isInverted());
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.05f);
    // Values above 1 are clamped to 1.
    clip->setAlphaThreshold(3.0f);
    EXPECT_EQ(clip->getAlphaThreshold(), 1.0f);

    // A child far outside the stencil still gets its touches, and so does the node below.
    pf::Node* below = pf::Node::create();
    scene->addChild(below);
    pf::Node* inside = pf::Node::create();
    clip->addChild(inside);
    scene->addChild(clip);
    std::vector<std::string> heard;
    auto listen = [&](pf::Node* node, const std::string& name) {
        pf::TouchListener* listener = pf::TouchListener::create();
        // The name is captured by copy because the callback runs after listen() has returned; the
        // list is captured by reference so that both listeners write to the same one.
        listener->onTouchBegan = [&heard, name](pf::Touch*, pf::Event*) {
            heard.push_back(name);
            // Returning false leaves the touch unclaimed, so it goes on to the node below.
            return false;
        };
        engine->getEventDispatcher()->addNodeListener(listener, node);
    };
    listen(inside, "inside");
    listen(below, "below");
    engine->getEventDispatcher()->dispatchTouch(pf::TouchPhase::BEGAN, 0, Vec2(500, 500));
    // The clipping node was added after "below" and lies above it, so its child hears the touch
    // first.
    EXPECT_EQ(heard, (std::vector<std::string>{"inside", "below"}));
}
