// The clipped progress bar's layout and fill, a bar without its images, and the
// flying coin's throw, homing and single report.
#include "hud/HudTest.h"

#include "UserEvent.h"
#include "hud/ProgressBar.h"
#include "hud/UICoinEffect.h"
#include "platform/BitmapLabel.h"
#include "platform/Engine.h"
#include "platform/EventCustom.h"
#include "platform/EventDispatcher.h"
#include "platform/FileSystem.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

#include <vector>

namespace {

using ProgressBarTest = HudTest;

// The manifest sizes: caps 16 px wide, middles 8 px.
TEST_F(ProgressBarTest, FillFollowsTheValue)
{
    ProgressBar* bar = ProgressBar::create();
    ASSERT_NE(bar, nullptr);
    m_scene->addChild(bar);
    // The mask's x is the filled width minus the whole width, so 0 means full and -160 means
    // empty; here half of 160 px is filled.
    EXPECT_FLOAT_EQ(bar->getStencil()->getPositionX(), 80.0f - 160.0f);  // 50 of 0..100
    // The middle stretches over what the two caps leave: 160 - 32 = 128 px, and 128 / 8 gives a
    // scale of 16.
    EXPECT_FLOAT_EQ(bar->getBackgroundMiddle()->getScaleX(), (160.0f - 32.0f) / 8.0f);
    EXPECT_FLOAT_EQ(bar->getBackgroundRightCap()->getPositionX(), 80.0f - 16.0f);

    struct Row
    {
        float value;
        float stencilX;
        bool middle;
        bool rightCap;
        float rightCapX;
    };
    // Values are clamped to the range before the fill is worked out: 150 fills all 160 px and -5
    // fills none. The right cap needs more than 16 px and the middle more than both caps together,
    // so 15 of 100 gives 24 px and shows the cap without the middle.
    const Row rows[] = {
        {150.0f, 0.0f, true, true, 16.0f + 160.0f - 32.0f - 80.0f},
        {-5.0f, -160.0f, false, false, 16.0f - 80.0f},
        {15.0f, 24.0f - 160.0f, false, true, 16.0f - 80.0f},  // filled 24: caps only
        {10.0f, 16.0f - 160.0f, false, false, 16.0f - 80.0f}, // filled 16: not above the left cap
    };
    // The full bar comes first, so the later rows also prove that pieces shown earlier are hidden
    // again and that the right cap moves back against the left one.
    for (const Row& row : rows) {
        bar->setValue(row.value);
        EXPECT_FLOAT_EQ(bar->getStencil()->getPositionX(), row.stencilX) << row.value;
        EXPECT_EQ(bar->getFillMiddle()->isVisible(), row.middle) << row.value;
        EXPECT_EQ(bar->getFillRightCap()->isVisible(), row.rightCap) << row.value;
        EXPECT_FLOAT_EQ(bar->getFillRightCap()->getPositionX(), row.rightCapX) << row.value;
    }
}

TEST_F(ProgressBarTest, SizeLimitsAndTheStoredValue)
{
    ProgressBar* bar = ProgressBar::create();
    bar->setSize(40, 32);
    // The height of 10 does not take hold: the bar still reads 32 high.
    bar->setSize(160, 10);
    EXPECT_FLOAT_EQ(bar->getWidth(), 160.0f);
    EXPECT_FLOAT_EQ(bar->getHeight(), 32.0f);
    bar->setSize(300, 29);
    EXPECT_FLOAT_EQ(bar->getStencil()->getPositionX(), 150.0f - 300.0f);  // 50 of 0..100 again
    bar->setMax(5.0f);
    EXPECT_FLOAT_EQ(bar->getStencil()->getPositionX(), 150.0f - 300.0f);  // setMax redraws nothing
    // The new maximum counts from this call on: 1 of 0..5 is a fifth of 300 px, so 60 px are
    // filled.
    bar->setValue(1.0f);
    EXPECT_FLOAT_EQ(bar->getStencil()->getPositionX(), 60.0f - 300.0f);
    // Minimum and maximum are now both 5, which leaves no range to take a fraction of; the mask
    // keeps its last place.
    bar->setMin(5.0f);
    bar->setValue(4.0f);  // max not above min: ignored
    EXPECT_FLOAT_EQ(bar->getStencil()->getPositionX(), 60.0f - 300.0f);
}

TEST_F(ProgressBarTest, ABarWithoutItsImagesLeavesThePiecesOut)
{
    const std::string empty = m_dir + "no-assets";
    // Nothing creates this directory, so no image can be loaded from it.
    pf::FileSystem::getInstance()->setAssetRoot(empty);
    ProgressBar* bar = ProgressBar::create();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getFillMiddle(), nullptr);
    EXPECT_EQ(bar->getFillLeftCap(), nullptr);
    bar->setSize(300, 29);
    bar->setValue(3.0f);
    // The mask depends on the sizes and the value alone, so 3 of 100 on 300 px still fills 9 px
    // without any piece to draw.
    EXPECT_FLOAT_EQ(bar->getStencil()->getPositionX(), 9.0f - 300.0f);
}

TEST_F(ProgressBarTest, CoinReportsOnceNearTheCounter)
{
    std::vector<int> reported;
    // The amount arrives as a pointer to int and is copied out while the event runs.
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
        UserEvent::GET_COIN_ANIMATION, [&reported](pf::EventCustom* e) { reported.push_back(*static_cast<int*>(e->getUserData())); });
    UICoinEffect* one = UICoinEffect::create();
    // An amount of 1 gets no label, so the coin is the single child and stays centred; with 5 it
    // moves 32 px left and a "+5" follows it.
    one->initWidthArgs(1, pf::Vec2(0.0f, 1.0f), 100.0f);
    EXPECT_EQ(one->getChildren().size(), 1u);
    EXPECT_FLOAT_EQ(one->getCoin()->getPositionX(), 0.0f);

    UICoinEffect* coin = UICoinEffect::create();
    coin->initWidthArgs(5, pf::Vec2(1.0f, 0.0f), 100.0f);
    ASSERT_EQ(coin->getChildren().size(), 2u);
    EXPECT_FLOAT_EQ(coin->getCoin()->getPositionX(), -32.0f);
    auto* label = dynamic_cast<pf::BitmapLabel*>(coin->getChildren()[1]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "+5");
    coin->setPosition(640.0f, 360.0f);
    m_scene->addChild(coin);
    // The limit of 300 steps makes a coin that never arrives fail the state check below instead of
    // looping forever.
    for (int i = 0; i < 300 && coin->getState() >= 0; ++i) {
        frames(1);
        coin->update(1.0f / 30.0f);
        // The small allowance covers rounding when the velocity is cut to the maximum length.
        EXPECT_LE(coin->getVelocity().length(), UICoinEffect::kMaxSpeed + 0.01f);
    }
    EXPECT_EQ(coin->getState(), -1);
    // A finished coin is stepped for another second's worth of updates; a second report would show
    // up as a second 5. The first coin is never stepped, so no 1 is expected either.
    for (int i = 0; i < 30; ++i)
        coin->update(1.0f / 30.0f);
    EXPECT_EQ(reported, (std::vector<int>{5}));
}

} // namespace
