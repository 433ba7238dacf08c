/*
 * Checks how bitmap font labels measure their text and what they hand to the renderer. Expected
 * sizes are worked out by hand from the font's advances and kerning, or from fixed fallback
 * advances when no font data could be loaded. Drawing is checked through a headless backend that
 * records text draws, so a scene has to run and a frame has to be stepped first.
 */
#include "platform/nodes/BitmapLabel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/HeadlessBackend.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using pf::BitmapLabel;
using pf::Size;

namespace {

class BitmapLabelTest : public EngineFixture {
protected:
    void SetUp() override {
        silenceLog();
        useMediaAssets();
    }
};

} // namespace

TEST_F(BitmapLabelTest, ContentSizeFollowsGlyphAdvances) {
    // Digits.fnt: line height 30; '0' and '2'..'9' advance 18, '1' 12, '+' 14, 'x' 13; kerning 1,1 = -2.
    struct Case {
        const char* text;
        Size size;
    };
    // Widths add up advances and kerning: "111" is 3 * 12 - 2 * 2 = 32. In "x12\\n0" the first
    // line is 13 + 12 + 18 = 43 wide and the second 18, so the size is 43 by 2 * 30.
    const Case cases[] = {
        {"0", Size(18, 30)},
        {"250", Size(54, 30)},
        {"+1", Size(26, 30)},
        {"111", Size(32, 30)},        // two kerned pairs
        {"1?1", Size(24, 30)},        // a glyph the font lacks takes no room (and breaks the pair)
        {"x12\n0", Size(43, 60)},     // lines: widest wins, heights add up
        {"", Size(0, 0)},
    };
    // One label serves all cases, so each setString must also replace the size left by the text
    // before it.
    BitmapLabel* label = BitmapLabel::create("", "fonts/Digits.fnt");
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->hasFontData());
    EXPECT_EQ(label->getFontData().pageFile, "Digits.png");
    // The glyph's rectangle is 10 wide while its advance is 12. The sizes in the table follow the
    // advance.
    EXPECT_EQ(label->getFontData().glyphs.at('1').rect, pf::Rect(18, 0, 10, 24));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label->setString(c.text);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getContentSize(), c.size);
    }
}

TEST_F(BitmapLabelTest, WithoutTheFontTheLabelKeepsItsTextAtFixedAdvances) {
    // Taken from the class, so the test holds for whatever values the fallback uses.
    const float a = BitmapLabel::kFallbackAdvance;
    const float h = BitmapLabel::kFallbackLineHeight;
    for (const char* font : {"fonts/Missing.fnt", "fonts/Broken.fnt", ""}) {
        SCOPED_TRACE(font);
        BitmapLabel* label = BitmapLabel::create("123", font);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->hasFontData());
        EXPECT_EQ(label->getString(), "123");
        // The requested name is kept even though no font data came from it.
        EXPECT_EQ(label->getFntFile(), font);
        EXPECT_EQ(label->getContentSize(), Size(3 * a, h));
    }
    // Characters, not bytes: "é" is two bytes of UTF-8.
    BitmapLabel* label = BitmapLabel::create("\xC3\xA9t\xC3\xA9", "fonts/Missing.fnt");
    // Five bytes but three characters, hence three advances.
    EXPECT_EQ(label->getContentSize(), Size(3 * a, h));
}

TEST_F(BitmapLabelTest, WidthAlignmentAnchorAndDraw) {
    BitmapLabel* label = BitmapLabel::create("12", "fonts/Digits.fnt", 100.0f, pf::TextHAlignment::RIGHT);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getAlignment(), pf::TextHAlignment::RIGHT);
    // The text itself measures 12 + 18 = 30, so the given width of 100 decides the box. The line
    // width below stays at 30.
    EXPECT_EQ(label->getContentSize(), Size(100, 30)); // the box is at least the given width
    ASSERT_EQ(label->getLineWidths().size(), 1u);
    EXPECT_EQ(label->getLineWidths()[0], 30.0f);
    EXPECT_EQ(label->getAnchorPoint(), pf::Vec2(0.5f, 0.5f));

    label->setAnchorPoint(pf::Vec2(1.0f, 0.5f));
    label->setPosition(200, 100);
    label->setColor(pf::Color3B(255, 0, 0));
    pf::Scene* scene = pf::Scene::create();
    scene->addChild(label);
    pf::Engine::getInstance()->runWithScene(scene);
    // Recording starts before the step, as the draw happens inside the frame.
    const pf::HeadlessBackend& backend = recordDraws();
    pf::Engine::getInstance()->step(1.0f / 30.0f);
    ASSERT_EQ(backend.getTextCount(), 1u);
    const pf::RecordedText& text = backend.getTexts()[0];
    EXPECT_EQ(text.text, "12");
    EXPECT_EQ(text.font, "fonts/Digits.fnt");
    // With the anchor at the right edge and half height, the box starts at 200 - 100 = 100 and 100
    // - 30 / 2 = 85. The origin is that of the box and leaves the right alignment out.
    EXPECT_EQ(text.origin, pf::Vec2(100, 85));
    EXPECT_EQ(text.dimensions, Size(100, 30));
    EXPECT_EQ(text.color, pf::Color3B(255, 0, 0));

    label->setVisible(false);
    pf::Engine::getInstance()->step(1.0f / 30.0f);
    // The count covers the latest frame alone, so the draw recorded a step earlier no longer
    // shows.
    EXPECT_EQ(backend.getTextCount(), 0u);
}
