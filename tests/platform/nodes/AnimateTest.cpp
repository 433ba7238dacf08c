/*
 * Runs sprite frame animations in fixed steps of 1/30 s and checks which frame shows after each
 * step. The frames have no texture and differ in the x of their rectangle, so reading the sprite's
 * texture rect is enough to tell them apart. Expected sequences come from counting steps: a frame
 * of 0.1 s lasts three of them.
 */
#include "platform/nodes/Animate.h"
#include "platform/nodes/Animation.h"
#include "platform/nodes/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using pf::Animate;
using pf::Animation;
using pf::Rect;
using pf::Sprite;
using pf::SpriteFrame;

namespace {

class AnimateTest : public EngineFixture {
protected:
    void SetUp() override {
        silenceLog();
        runScene();
        for (int i = 0; i < 3; ++i) {
            // The x values 0, 10 and 20 identify the three frames, and no texture is needed for
            // that.
            frames.push_back(SpriteFrame::createWithTexture(nullptr, Rect(float(i * 10), 0, 10, 10)));
        }
        // The starting frame shares its x of 0 with the first animation frame, so a restore has to
        // be recognised by the size of 99 x 99.
        sprite = Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 99, 99)));
        scene->addChild(sprite);
    }

    // The x of the frame shown after each of `steps` frames of 1/30 s.
    std::vector<float> run(Animate* animate, int steps) {
        sprite->runAction(animate);
        std::vector<float> shown;
        for (int i = 0; i < steps; ++i) {
            engine->step(1.0f / 30.0f);
            // Read after the step, so the first entry is the state at 1/30 s and not at 0.
            shown.push_back(sprite->getTextureRect().origin.x);
        }
        return shown;
    }

    Sprite* sprite = nullptr;
    std::vector<SpriteFrame*> frames;
};

} // namespace

TEST_F(AnimateTest, FramesAdvanceWithSteppedTime) {
    // 0.1 s per frame = 3 steps of 1/30 s per frame.
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.1f);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.3f);
    Animate* animate = Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    const std::vector<float> shown = run(animate, 10);
    // The third step reaches 0.1 s and already shows the second frame, so 0 appears twice and not
    // three times. The ninth step ends the action, and the last frame then stays.
    const std::vector<float> expected = {0, 0, 10, 10, 10, 20, 20, 20, 20, 20};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getSpriteFrame(), frames[2]);
}

TEST_F(AnimateTest, LoopsRepeatThePassAndRestoreBringsTheFormerFrameBack) {
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.1f, 2);
    animation->setRestoreOriginalFrame(true);
    Animate* animate = Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    const std::vector<float> shown = run(animate, 19);
    // A pass takes nine steps. The ninth entry is therefore the first frame of the second pass,
    // and the eighteenth is the restored frame, whose x is 0 too.
    const std::vector<float> expected = {0, 0, 10, 10, 10, 20, 20, 20, 0, 0, 0, 10, 10, 10, 20, 20, 20, 0, 0};
    EXPECT_EQ(shown, expected);
    // Restored: the sprite's frame before the animation (99 x 99).
    EXPECT_EQ(sprite->getContentSize(), pf::Size(99, 99));
}

TEST_F(AnimateTest, ReverseCloneAndBadTargets) {
    Animation* animation = Animation::createWithSpriteFrames({frames[0], nullptr, frames[1]}, 0.1f);
    ASSERT_EQ(animation->getFrames().size(), 2u); // null frames are skipped
    Animate* reversed = Animate::create(animation)->reverse();
    ASSERT_NE(reversed, nullptr);
    // Two frames remain once the null is skipped, and the later one leads after reversal.
    EXPECT_EQ(reversed->getAnimation()->getFrames().front(), frames[1]);
    // A clone is a new action that shares the same Animation object.
    EXPECT_EQ(Animate::create(animation)->clone()->getAnimation(), animation);
    EXPECT_EQ(Animate::create(nullptr), nullptr);

    // On a node that is no sprite the action runs out without touching it.
    pf::Node* node = pf::Node::create();
    scene->addChild(node);
    node->runAction(Animate::create(animation));
    // Two frames of 0.1 s take six steps, so eight leave a margin for the action to finish and be
    // removed.
    for (int i = 0; i < 8; ++i) {
        engine->step(1.0f / 30.0f);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}
