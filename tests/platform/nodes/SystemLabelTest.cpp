/*
 * Checks label layout and what a label hands to the backend. The expected sizes follow from the
 * font size alone: a narrow character advances half of it, a wide one all of it, and a line is 1.2
 * times as high. Text, box and font size each trigger a new layout, so the tests change them one
 * after another and read the lines or the content size at once. The last test also draws a frame
 * and reads the recorded text.
 */
#include "platform/nodes/SystemLabel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/HeadlessBackend.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pf::Size;
using pf::SystemLabel;

namespace {

class SystemLabelTest : public EngineFixture {};

} // namespace

TEST_F(SystemLabelTest, ContentSizeWithoutABox) {
    // Size 20: a narrow character advances 10, a wide one 20; a line is 24 high.
    struct Case {
        const char* text;
        Size size;
    };
    // Without a box the widest line sets the width: "ab\ncdef" is 4 x 10 = 40 wide and 2 x 24 = 48
    // high. Empty text takes no line height either.
    const Case cases[] = {
        {"Waiting...", Size(100, 24)},
        {"ab\ncdef", Size(40, 48)},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", Size(40, 24)}, // two wide characters
        {"", Size(0, 0)},
    };
    // One label serves all cases, so each setString must replace the earlier layout completely.
    SystemLabel* label = SystemLabel::create("", "", 20.0f);
    ASSERT_NE(label, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label->setString(c.text);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getContentSize(), c.size);
    }
}

TEST_F(SystemLabelTest, ABoxWrapsAtBlanksAndFixesTheSize) {
    using Lines = std::vector<std::string>;
    // A height of 0 lets the line count decide, and a width of 0 turns wrapping off. "three four"
    // is 10 x 5 = 50 wide and still fits a 50 wide box, so the limit is inclusive. The blank at a
    // break is dropped, and an empty line still counts.
    struct Case {
        const char* text;
        float width;
        float height;
        Lines lines;
        Size size;
    };
    // Size 10: narrow 5, line 12. A 50 wide box holds 10 narrow characters.
    const Case cases[] = {
        {"one two three four", 50, 0, Lines{"one two", "three four"}, Size(50, 24)},
        {"one two three four", 50, 100, Lines{"one two", "three four"}, Size(50, 100)},
        {"abcdefghijklmnop", 50, 0, Lines{"abcdefghij", "klmnop"}, Size(50, 24)}, // a long word is cut
        {"ab\n\ncd", 50, 0, Lines{"ab", "", "cd"}, Size(50, 36)},
        {"\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xBD\xA0\xE5\xA5\xBD", 30, 0,
         Lines{"\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xBD\xA0", "\xE5\xA5\xBD\xE4\xBD\xA0\xE5\xA5\xBD"}, Size(30, 24)},
        {"fits", 0, 0, Lines{"fits"}, Size(20, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SystemLabel* label = SystemLabel::create(c.text, "", 10.0f, Size(c.width, c.height), pf::TextHAlignment::CENTER);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getLines(), c.lines);
        EXPECT_EQ(label->getContentSize(), c.size);
        EXPECT_EQ(label->getHorizontalAlignment(), pf::TextHAlignment::CENTER);
    }
}

TEST_F(SystemLabelTest, SettersRelayoutAndDrawCarriesFontAndColour) {
    SystemLabel* label = SystemLabel::create("aaaa bbbb", "Arial", 10.0f);
    EXPECT_EQ(label->getContentSize(), Size(45, 12));
    // A 25 wide box holds five characters of 5, so the text breaks at its blank.
    label->setDimensions(25, 0);
    EXPECT_EQ(label->getLines().size(), 2u);
    // A narrow character now advances 10, so the same box takes two and both words are cut: aa,
    // aa, bb, bb.
    label->setSystemFontSize(20);
    EXPECT_EQ(label->getLines().size(), 4u); // 20 per character: two to a line
    // A zero box ends the wrapping: nine characters of 10 on one line.
    label->setDimensions(Size::ZERO);
    EXPECT_EQ(label->getContentSize(), Size(90, 24));

    label->setTextColor(pf::Color4B(255, 0, 0, 128));
    label->setOpacity(255);
    // With the anchor at the corner, the recorded origin equals the position.
    label->setAnchorPoint(pf::Vec2(0, 0));
    label->setPosition(10, 20);
    label->setDimensions(50, 0);
    pf::Scene* scene = pf::Scene::create();
    scene->addChild(label);
    pf::Engine::getInstance()->runWithScene(scene);
    const pf::HeadlessBackend& backend = recordDraws();
    pf::Engine::getInstance()->step(1.0f / 30.0f);
    ASSERT_EQ(backend.getTextCount(), 1u);
    const pf::RecordedText& text = backend.getTexts()[0];
    EXPECT_EQ(text.text, "aaaa\nbbbb"); // handed over wrapped
    EXPECT_EQ(text.font, "Arial");
    EXPECT_EQ(text.fontSize, 20.0f);
    EXPECT_EQ(text.origin, pf::Vec2(10, 20));
    EXPECT_EQ(text.color, pf::Color3B(255, 0, 0));
    // The recorded colour has no alpha, so the 128 from the text colour arrives as opacity.
    EXPECT_EQ(text.opacity, 128);
}
