// The icon button: its own disabled look, its hit area, icons and labels.
#include "hud/HudTest.h"

#include "hud/IconButton.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/scene/Scene.h"
#include "platform/nodes/Sprite.h"

namespace {

using IconButtonTest = HudTest;

// A third image equal to the normal one does not count as a disabled look. Such a button stays
// bright when disabled, so isEnabled and isBright have to be checked apart.
TEST_F(IconButtonTest, OnlyAButtonWithItsOwnDisabledImageLooksDisabled)
{
    struct Row
    {
        const char* disabled;
        bool ownLook;
    };
    for (const Row& row : {Row{"Images/ui/btnBuy.png", false}, Row{"", false}, Row{"Images/ui/btnAdd.png", true}}) {
        IconButton* button = IconButton::create("Images/ui/btnBuy.png", "Images/ui/btnBuy.png", row.disabled);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->hasOwnDisabledImage(), row.ownLook) << row.disabled;
        button->setEnabled(false);
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->isBright(), !row.ownLook) << row.disabled;
        // Enabling must bring brightness back in the row that lost it; in the other rows this
        // shows that nothing changed.
        button->setEnabled(true);
        EXPECT_TRUE(button->isBright());
    }
}

TEST_F(IconButtonTest, TheTouchRectangleIsCentredOnTheContent)
{
    IconButton* button = IconButton::create("", "", "");
    ASSERT_NE(button, nullptr);
    // With the anchor in the lower left corner, the content covers x 300 to 400 and y 200 to 300,
    // which puts its centre at an offset of 50, 50 from the origin used below.
    button->setContentSize(pf::Size(100.0f, 100.0f));
    button->setAnchorPoint(pf::Vec2(0.0f, 0.0f));
    button->setPosition(300.0f, 200.0f);
    m_scene->addChild(button);
    const pf::Vec2 origin(300.0f, 200.0f);
    auto hits = [&](float x, float y) { return button->hitTest(pf::Vec2(origin.x + x, origin.y + y)); };

    // A width of 360 centred on offset 50 reaches from -130 to 230. So -100 and 200 hit, while
    // -140 and 250 miss.
    button->setTouchRect(pf::Rect(7.0f, 9.0f, 360.0f, 360.0f));  // the origin plays no part
    EXPECT_TRUE(hits(-100.0f, 50.0f));
    EXPECT_TRUE(hits(200.0f, 50.0f));
    EXPECT_FALSE(hits(-140.0f, 50.0f));
    EXPECT_FALSE(hits(250.0f, 50.0f));
    // An empty rectangle gives the hit area back to the content, 0 to 100: the middle hits, and
    // 101 is already outside.
    button->setTouchRect(pf::Rect());
    EXPECT_TRUE(hits(50.0f, 50.0f));
    EXPECT_FALSE(hits(-100.0f, 50.0f));
    EXPECT_FALSE(hits(101.0f, 50.0f));
    // A rectangle with one side 0 falls back to the content.
    button->setTouchRect(pf::Rect(0.0f, 0.0f, 360.0f, 0.0f));
    // If the width of 360 counted alone, the offset -100 would hit, as it did with the full
    // rectangle.
    EXPECT_FALSE(hits(-100.0f, 50.0f));
}

// A node has one parent, so the given sprite goes onto the normal image, and the pressed and
// disabled images get copies with the same texture, position and scale.
TEST_F(IconButtonTest, OneIconIsCopiedOntoEachStateImage)
{
    IconButton* button = IconButton::create("Images/ui/btnBuy.png", "Images/ui/btnBuy.png", "");
    pf::Sprite* icon = pf::Sprite::create("Images/gem.png");
    icon->setPosition(20.0f, 30.0f);
    // The two scales differ, so a copy that used the x scale for both axes would fail the check
    // for 0.7.
    icon->setScale(0.5f, 0.7f);
    button->setIcon(icon);
    EXPECT_EQ(button->getIcon(), icon);
    EXPECT_EQ(icon->getParent(), button->getRendererNormal());
    // The icon's order of 99 lies just below the 100 of the number label, which keeps a number
    // readable on top of an icon.
    EXPECT_EQ(icon->getLocalZOrder(), 99);
    pf::Sprite* pressed = button->getPressedIcon();
    pf::Sprite* disabled = button->getDisabledIcon();
    ASSERT_NE(pressed, nullptr);
    ASSERT_NE(disabled, nullptr);
    EXPECT_EQ(pressed->getParent(), button->getRendererClicked());
    EXPECT_EQ(disabled->getParent(), button->getRendererDisabled());
    EXPECT_EQ(pressed->getTexture(), icon->getTexture());
    EXPECT_EQ(pressed->getPosition(), icon->getPosition());
    EXPECT_FLOAT_EQ(disabled->getScaleY(), 0.7f);

    button->setIcon(icon);
    EXPECT_EQ(button->getPressedIcon(), pressed) << "the same sprite keeps its copies";
    pf::Sprite* other = pf::Sprite::create("Images/knife.png");
    button->setIcon(other);
    EXPECT_EQ(button->getIcon(), other);
    // The old pressed icon is only compared by address here and not read, since the button may
    // have released it along with the first icon.
    EXPECT_NE(button->getPressedIcon(), pressed);
    EXPECT_EQ(icon->getParent(), nullptr);
    button->clearIcon();
    EXPECT_EQ(button->getIcon(), nullptr);
    EXPECT_EQ(button->getRendererNormal()->getChildrenCount(), 0u);

    // A sprite without texture is kept but shown nowhere.
    pf::Sprite* empty = pf::Sprite::create();
    button->setIcon(empty);
    EXPECT_EQ(button->getIcon(), empty);
    EXPECT_EQ(empty->getParent(), nullptr);
    // With no texture there is nothing to copy, so the pressed icon is null even though getIcon
    // still returns the sprite.
    EXPECT_EQ(button->getPressedIcon(), nullptr);
}

TEST_F(IconButtonTest, NumbersGoToTheLabelsThatExist)
{
    IconButton* button = IconButton::create("Images/ui/btnBuy.png", "Images/ui/btnBuy.png", "");
    button->setNum(3);  // no labels: nothing
    pf::BitmapLabel* label = pf::BitmapLabel::create("0", "fonts/Num2.fnt");
    // The three labels belong to the three state images and may be null one by one; setNum then
    // writes only to those that are there.
    button->setLabelCtrl(label, nullptr, nullptr);
    EXPECT_EQ(label->getParent(), button->getRendererNormal());
    EXPECT_EQ(label->getLocalZOrder(), 100);
    button->setNum(7);
    EXPECT_EQ(label->getString(), "7");
    button->clearLabelCtrl();
    EXPECT_EQ(label->getParent(), nullptr);
}

} // namespace
