/*
 * Checks that a render target is created with a texture and a sprite showing that same texture,
 * that bad sizes give null, and that a subtree is counted by the target when it is visited between
 * begin and end.
 */
#include "platform/nodes/RenderTexture.h"
#include "platform/nodes/Sprite.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using pf::RenderTexture;

namespace {

class RenderTextureTest : public EngineFixture {
protected:
    void SetUp() override { silenceLog(); }
};

} // namespace

TEST_F(RenderTextureTest, CreateHoldsATextureAndASprite) {
    RenderTexture* target = RenderTexture::create(1280, 720);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(target->getTexture(), nullptr);
    EXPECT_EQ(target->getTexture()->getPixelsWide(), 1280);
    EXPECT_EQ(target->getTexture()->getPixelsHigh(), 720);
    ASSERT_NE(target->getSprite(), nullptr);
    EXPECT_EQ(target->getSprite()->getTexture(), target->getTexture());
    EXPECT_EQ(target->getSprite()->getTextureRect(), pf::Rect(0, 0, 1280, 720));
    EXPECT_EQ(target->getPixelFormat(), RenderTexture::PixelFormat::RGBA8888);

    // One bad side is enough for null: here the width fails at 0 and the height at -1.
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(10, -1), nullptr);
}

TEST_F(RenderTextureTest, RendersASubtreeBetweenBeginAndEnd) {
    RenderTexture* target = RenderTexture::create(64, 64);
    pf::Sprite* content = pf::Sprite::create("Images/ui/black.png");
    // With a child the subtree holds two sprites, so a single visit must add two quads.
    content->addChild(pf::Sprite::create("Images/ui/black.png"));

    target->visitNode(content); // refused outside begin/end
    EXPECT_EQ(target->getTarget().getQuadCount(), 0u);

    target->beginWithClear(0, 0, 0, 0);
    EXPECT_TRUE(target->isRendering());
    target->begin(); // nested: refused
    target->visitNode(content);
    // One end() closes the pass although begin was called twice, because the nested call opened
    // nothing; the frame count stays at 1.
    target->end();
    EXPECT_FALSE(target->isRendering());
    EXPECT_EQ(target->getTarget().getQuadCount(), 2u);
    EXPECT_EQ(target->getTarget().getFrameCount(), 1u);
    EXPECT_EQ(target->getClearColor(), pf::Color4F(0, 0, 0, 0));
}
