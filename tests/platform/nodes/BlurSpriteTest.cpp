/*
 * Makes a blur sprite from a 320 x 180 render target and checks the size it takes over, its
 * default and changed settings, its shader loading and its creation without a texture.
 */
#include "platform/nodes/BlurSprite.h"
#include "platform/nodes/RenderTexture.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

using pf::BlurSprite;

namespace {

class BlurSpriteTest : public EngineFixture {
protected:
    void SetUp() override {
        silenceLog();
        useMediaAssets();
    }
};

} // namespace

TEST_F(BlurSpriteTest, CreateAndHoldTheBlurSettings) {
    pf::RenderTexture* target = pf::RenderTexture::create(320, 180);
    BlurSprite* blur = BlurSprite::createWithTexture(target->getTexture());
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->getResolution(), pf::Size(320, 180));
    EXPECT_EQ(blur->getContentSize(), pf::Size(320, 180));
    EXPECT_EQ(blur->getBlurRadius(), BlurSprite::kDefaultBlurRadius);
    EXPECT_EQ(blur->getBlurSampleNum(), BlurSprite::kDefaultSampleNum);
    blur->setBlurRadius(4.0f);
    blur->setBlurSampleNum(9.0f);
    EXPECT_EQ(blur->getBlurRadius(), 4.0f);
    EXPECT_EQ(blur->getBlurSampleNum(), 9.0f);

    EXPECT_TRUE(blur->loadShader("Shaders/blur.fsh"));
    EXPECT_NE(blur->getShaderSource().find("uniform float blurRadius;"), std::string::npos);
    // Has to follow the successful load: the non-empty check after this failure means something
    // once there is a source to lose.
    EXPECT_FALSE(blur->loadShader("Shaders/missing.fsh"));
    EXPECT_FALSE(blur->getShaderSource().empty()); // unchanged

    // A null texture gives no sprite at all, while create() without one gives a sprite whose
    // resolution is zero.
    EXPECT_EQ(BlurSprite::createWithTexture(nullptr), nullptr);
    ASSERT_NE(BlurSprite::create(), nullptr);
    EXPECT_EQ(BlurSprite::create()->getResolution(), pf::Size::ZERO);
}
