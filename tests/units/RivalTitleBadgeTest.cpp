/*
 * Checks the badge built from a rival's RecordItem in three steps: which mark a rank gets, how a
 * raw name is cleaned, and how both end up as children of one sprite. The first two tests feed
 * tables of inputs straight into the static helpers rankMark and sanitizeName. The last goes
 * through create and reads the node tree back. The fixture sets the design view before a test and
 * resets the support state after it.
 */
#include "units/RivalTitleBadge.h"

#include "data/RecordItem.h"
#include "platform/BitmapLabel.h"
#include "platform/Sprite.h"
#include "platform/SystemLabel.h"
#include "support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class RivalTitleBadgeTest : public ::testing::Test
{
protected:
    void SetUp() override { GameTestSupport::useDesignView(); }
    // Google Test runs this even when an ASSERT has ended the test body early, so a failing test
    // still resets.
    void TearDown() override { GameTestSupport::resetAll(); }
};

// Ranks 1, 0 and -5 share the champion picture, 2 and 3 have their own, and from 4 on the digits
// are the mark. The limit is eight digits: 99999999 is still written out, while 100000000 gives no
// mark and an empty text.
TEST_F(RivalTitleBadgeTest, RankMarkByRank)
{
    struct Row
    {
        int rank;
        int kind;
        const char* text;
    } rows[] = {
        {2, RivalTitleBadge::RANK_MARK_PICTURE, "Images/ui/rank/second.png"},
        {3, RivalTitleBadge::RANK_MARK_PICTURE, "Images/ui/rank/third.png"},
        {1, RivalTitleBadge::RANK_MARK_PICTURE, "Images/ui/rank/champion.png"},
        {0, RivalTitleBadge::RANK_MARK_PICTURE, "Images/ui/rank/champion.png"},
        {-5, RivalTitleBadge::RANK_MARK_PICTURE, "Images/ui/rank/champion.png"},
        {4, RivalTitleBadge::RANK_MARK_NUMBER, "4"},
        {99999999, RivalTitleBadge::RANK_MARK_NUMBER, "99999999"},
        {100000000, RivalTitleBadge::RANK_MARK_NONE, ""},
    };
    for (const Row& row : rows) {
        const RivalTitleBadge::tagRANK_MARK mark = RivalTitleBadge::rankMark(row.rank);
        EXPECT_EQ(mark.kind, row.kind) << row.rank;
        EXPECT_EQ(mark.text, row.text) << row.rank;
    }
}

TEST_F(RivalTitleBadgeTest, HostileNamesAreShownAsPlainBoundedText)
{
    // Some literals are split in two because a hex escape takes in every hex digit that follows:
    // without the break, "\x7f" and the letter e would be read as one escape.
    struct Row
    {
        std::string raw;
        std::string shown;
    } rows[] = {
        {"Rocky", "Rocky"},
        {"%s%n%x", "%s%n%x"},                                   // never a format
        {"../../etc/passwd", "../../etc/passwd"},               // 16 characters, text only
        {"ab\ncd\t\x7f" "e\x1b[0m", "abcde[0m"},                // control characters dropped
        {"a\xC2\x85" "b", "ab"},                                // C1 control (U+0085) dropped
        {"x\xFFy", "x\xEF\xBF\xBDy"},                           // a bad byte replaced
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},               // overlong form
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"\xE4\xB8", "\xEF\xBF\xBD\xEF\xBF\xBD"},               // cut sequence
        {"\xE7\x8B\xBC\xE7\x8E\x8B", "\xE7\x8B\xBC\xE7\x8E\x8B"},  // two CJK characters kept
        {"0123456789abcdefXYZ", "0123456789abcdef"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(RivalTitleBadge::sanitizeName(row.raw), row.shown) << row.raw;

    // The limit of 16 counts characters, not bytes: 2000 three-byte characters are cut to 16 of
    // them, which is 48 bytes.
    std::string huge(4096, 'W');
    EXPECT_EQ(RivalTitleBadge::sanitizeName(huge), std::string(16, 'W'));
    std::string wide;
    for (int i = 0; i < 2000; ++i)
        wide += "\xE7\x8B\xBC";
    EXPECT_EQ(RivalTitleBadge::sanitizeName(wide).size(), 16u * 3u);
}

TEST_F(RivalTitleBadgeTest, BadgeHoldsTheRedNameAndTheMark)
{
    RecordItem record;
    record.name = "Night\x01owl%s";
    record.rank = 4;
    pf::Sprite* badge = RivalTitleBadge::create(record);
    ASSERT_NE(badge, nullptr);
    // The order of the children is part of the check: the name comes first, the mark second.
    ASSERT_EQ(badge->getChildrenCount(), 2u);
    auto* name = dynamic_cast<pf::SystemLabel*>(badge->getChildren()[0]);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Nightowl%s");
    EXPECT_EQ(name->getSystemFontName(), "");
    EXPECT_FLOAT_EQ(name->getSystemFontSize(), 40.0f);
    EXPECT_EQ(name->getTextColor().r, 255);
    EXPECT_EQ(name->getTextColor().g, 0);
    EXPECT_EQ(name->getTextColor().b, 0);
    EXPECT_FLOAT_EQ(name->getPositionY(), 40.0f);
    auto* number = dynamic_cast<pf::BitmapLabel*>(badge->getChildren()[1]);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "4");
    EXPECT_EQ(number->getFntFile(), "fonts/Num2.fnt");

    // A rank without a mark adds no second child, so the name stands alone.
    record.rank = 100000000;
    badge = RivalTitleBadge::create(record);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getChildrenCount(), 1u);
}

} // namespace
