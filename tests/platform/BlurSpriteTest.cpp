/*
 * Creates blur sprites from a render texture, from null and from nothing, and checks size, blur
 * settings and shader loading.
 */
#include "platform/BlurSprite.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/RenderTexture.h"

#include <gtest/gtest.h>

#include <string>

using pf::BlurSprite;

namespace {

class BlurSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Swallows log lines, so the load that is meant to fail does not clutter the test output.
        pf::setLogSink([](pf::LogLevel, const std::string&) {});
        // Shader paths in the test are relative to this folder of fixtures.
        pf::FileSystem::getInstance()->setAssetRoot(std::string(ZORVANE_TEST_FIXTURES) + "/platform/media");
    }
    // Engine state is global and would otherwise leak into the next test.
    void TearDown() override { pf::Engine::resetForTests(); }
};

} // namespace

TEST_F(BlurSpriteTest, CreateAndHoldTheBlurSettings) {
    pf::RenderTexture* target = pf::RenderTexture::create(320, 180);
    BlurSprite* blur = BlurSprite::createWithTexture(target->getTexture());
    ASSERT_NE(blur, nullptr);
    // Resolution and content size both come from the texture, here 320 by 180.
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
    // A failed load returns false and keeps the source loaded before.
    EXPECT_FALSE(blur->loadShader("Shaders/missing.fsh"));
    EXPECT_FALSE(blur->getShaderSource().empty()); // unchanged

    // A null texture is refused, while a sprite created without one is valid and has resolution
    // zero.
    EXPECT_EQ(BlurSprite::createWithTexture(nullptr), nullptr);
    ASSERT_NE(BlurSprite::create(), nullptr);
    EXPECT_EQ(BlurSprite::create()->getResolution(), pf::Size::ZERO);
}
