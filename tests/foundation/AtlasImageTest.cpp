/*
 * Checks how sprite sheets are read from plist files and how frames are then found, either in one
 * sheet or across the sheets loaded so far. The parser is tested on bare strings, while the
 * fixture tests load files from an asset root set before the test. Created sheets stay reachable
 * through static lookups, so the teardown resets the shared state to keep one test's sheets out of
 * the next.
 */
#include "foundation/AtlasImage.h"

#include "platform/io/FileSystem.h"
#include "platform/nodes/Texture2D.h"
#include "support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

const std::string kAtlasFixtures = std::string(ZORVANE_TEST_FIXTURES) + "/shell/atlas";

class AtlasImageTest : public ::testing::Test
{
protected:
    void SetUp() override { pf::FileSystem::getInstance()->setAssetRoot(kAtlasFixtures); }
    void TearDown() override
    {
        GameTestSupport::resetAll();
    }
    static void expectRect(const pf::Rect& r, float x, float y, float w, float h)
    {
        EXPECT_FLOAT_EQ(r.origin.x, x);
        EXPECT_FLOAT_EQ(r.origin.y, y);
        EXPECT_FLOAT_EQ(r.size.width, w);
        EXPECT_FLOAT_EQ(r.size.height, h);
    }
};

// The parser takes each run of digits as a number and treats other bytes as separators. The return
// value counts the runs found, while the capacity limits only how many are stored.
TEST(AtlasImageParse, DigitRunsAreTheNumbers)
{
    struct Case
    {
        const char* text;
        int capacity;
        int count;
        std::vector<int> stored;
    };
    // In {{1.5,2},{3,4}} the point splits 1.5 into 1 and 5, giving the runs 1, 5, 2, 3, 4: five
    // are counted and the first four stored. A minus sign is a separator too, so -5 becomes 5. The
    // literal with the two high bytes is written in two pieces because a hex escape would
    // otherwise take the following 2 as another digit. A run too large for an int is held at
    // INT_MAX.
    const Case cases[] = {
        {"{{2,34},{60,58}}", 4, 4, {2, 34, 60, 58}},
        {"{{-5,10},{20,20}}", 4, 4, {5, 10, 20, 20}},
        {"{{1.5,2},{3,4}}", 4, 5, {1, 5, 2, 3}},
        {"{{1,2},{3,4},{5,6}}", 4, 6, {1, 2, 3, 4}},
        {"{{1,2},{3,4}}", 2, 4, {1, 2}},
        {"7", 4, 1, {7}},
        {"", 4, 0, {}},
        {"{}", 4, 0, {}},
        {"1\xC3\xA9" "2", 4, 2, {1, 2}},
        {"99999999999999,3", 4, 2, {INT_MAX, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No parsed number can be negative, so a -1 marks a slot that was not written. Eight slots
        // leave room to look one past the largest capacity used, 4.
        int values[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
        EXPECT_EQ(AtlasImage::parseFrameRect(c.text, values, c.capacity), c.count);
        for (size_t i = 0; i < c.stored.size(); ++i) {
            EXPECT_EQ(values[i], c.stored[i]) << "number " << i;
        }
        EXPECT_EQ(values[c.stored.size()], -1) << "nothing stored past the capacity";
    }
    // With no text and no room the result is 0, and neither null pointer is followed.
    EXPECT_EQ(AtlasImage::parseFrameRect(nullptr, nullptr, 0), 0);
}

// A frame needs at least four numbers; six are accepted and the first four make the rectangle. The
// names with too few numbers or no frame entry are not found and do not add to the count of 3.
TEST_F(AtlasImageTest, LoadsFramesWithFourOrMoreNumbers)
{
    AtlasImage* sheet = AtlasImage::createAtlasImage("b_items.plist");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getImageName(), "b_items.png");
    EXPECT_EQ(sheet->getFrameCount(), 3u);
    pf::Rect r;
    ASSERT_TRUE(sheet->getRectByName("signed.png", r));
    expectRect(r, 5, 10, 20, 20);
    ASSERT_TRUE(sheet->getRectByName("six.png", r));
    expectRect(r, 1, 2, 3, 4);
    EXPECT_FALSE(sheet->getRectByName("three.png", r));
    EXPECT_FALSE(sheet->getRectByName("noframe.png", r));
}

// b_items is created before a_items so that creation order and name order differ; a lookup
// following creation order would ask b first.
TEST_F(AtlasImageTest, SheetsAreAskedInTheOrderOfTheirFileNames)
{
    AtlasImage::createAtlasImage("b_items.plist");
    AtlasImage::createAtlasImage("a_items.plist");
    pf::Rect r;
    ASSERT_TRUE(AtlasImage::getSubRectByName("shared.png", r));
    expectRect(r, 100, 200, 30, 40);
    // The search goes on to a later sheet when an earlier one lacks the name.
    ASSERT_TRUE(AtlasImage::getSubRectByName("signed.png", r));
    expectRect(r, 5, 10, 20, 20);

    // A failed lookup must leave the caller's rectangle as it was, which the 9s make visible.
    pf::Rect untouched(9, 9, 9, 9);
    EXPECT_FALSE(AtlasImage::getSubRectByName("nowhere.png", untouched));
    expectRect(untouched, 9, 9, 9, 9);
}

TEST_F(AtlasImageTest, TextureComesFromTheSheetHoldingTheFrame)
{
    AtlasImage::createAtlasImage("a_items.plist");
    AtlasImage::createAtlasImage("b_items.plist");
    pf::Texture2D* texture = AtlasImage::getAtlasTextureByName("signed.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_FLOAT_EQ(texture->getContentSize().width, 64.0f);
    EXPECT_FLOAT_EQ(texture->getContentSize().height, 32.0f);
    EXPECT_EQ(AtlasImage::getAtlasTextureByName("nowhere.png"), nullptr);
    // Sheet a names no texture.
    EXPECT_EQ(AtlasImage::getAtlasTextureByName("only_a.png"), nullptr);
}

TEST_F(AtlasImageTest, AFileIsLoadedOnce)
{
    // The process id in the folder name keeps test processes running at the same time apart.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zorvane-atlas-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "sheet.plist";
    std::filesystem::copy_file(kAtlasFixtures + "/a_items.plist", file, std::filesystem::copy_options::overwrite_existing);

    AtlasImage* first = AtlasImage::createAtlasImage(file.string());
    // The temporary stream is destroyed at the end of this statement, so the new content is on
    // file before the second call. A sheet read again from it would have lost only_a.png.
    std::ofstream(file, std::ios::trunc) << "changed";
    AtlasImage* second = AtlasImage::createAtlasImage(file.string());
    EXPECT_EQ(first, second);
    pf::Rect r;
    EXPECT_TRUE(second->getRectByName("only_a.png", r));
    std::filesystem::remove_all(dir);
}

// Creation does not return null for a bad file: the caller gets a sheet with no frames and an
// empty image name, and has to look at those to notice the failure.
TEST_F(AtlasImageTest, MissingOrBrokenFileGivesASheetWithoutFrames)
{
    for (const char* name : {"missing.plist", "broken.plist"}) {
        SCOPED_TRACE(name);
        AtlasImage* sheet = AtlasImage::createAtlasImage(name);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->getFrameCount(), 0u);
        EXPECT_EQ(sheet->getImageName(), "");
    }
    pf::Rect r;
    // This lookup covers all sheets held, so it also relies on the teardown having dropped those
    // of earlier tests.
    EXPECT_FALSE(AtlasImage::getSubRectByName("shared.png", r));
}

TEST_F(AtlasImageTest, TheGameItemSheetHoldsTheCoinAndGemFrames)
{
    // Replaces the fixture folder set in SetUp with the game's own resources.
    pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
    AtlasImage* sheet = AtlasImage::createAtlasImage("Configs/gameItem_atlas.plist");
    EXPECT_EQ(sheet->getImageName(), "gameItem_atlas.png");
    pf::Rect r;
    for (const char* frame : {"Images/gem.png", "Images/specie.png", "Images/knife.png", "Images/peach.png",
                              "Images/gourd.png", "Images/elixir.png", "Images/watermelon.png", "Images/pear.png",
                              "Images/ambrosia.png"}) {
        SCOPED_TRACE(frame);
        ASSERT_TRUE(AtlasImage::getSubRectByName(frame, r));
        EXPECT_GT(r.size.width, 0.0f);
        // The far edges are checked, not just the sizes, so a frame may touch the border of a 512
        // by 256 area but not cross it.
        EXPECT_LE(r.getMaxX(), 512.0f);
        EXPECT_LE(r.getMaxY(), 256.0f);
    }
}

} // namespace
