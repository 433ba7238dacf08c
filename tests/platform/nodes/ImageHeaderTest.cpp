#include "platform/nodes/ImageHeader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using pf::ImageHeader;

namespace {

std::vector<uint8_t> readFixture(const std::string& relative) {
    std::ifstream in(std::string(ZORVANE_TEST_FIXTURES) + "/platform/media/" + relative, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(ImageHeaderTest, RealFilesGiveTheirPixelSize) {
    struct Case {
        const char* file;
        int width;
        int height;
    };
    // The JPEG carries APP0 and quantisation tables before its frame header.
    const Case cases[] = {{"Images/real.png", 3, 2}, {"Images/photo.jpg", 5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<uint8_t> bytes = readFixture(c.file);
        ASSERT_FALSE(bytes.empty());
        int w = 0;
        int h = 0;
        ASSERT_TRUE(ImageHeader::readSize(bytes, w, h));
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
    }
}

TEST(ImageHeaderTest, BrokenHeadersAreRefusedAndLeaveTheOutputs) {
    const std::vector<uint8_t> png = readFixture("Images/real.png");
    const std::vector<uint8_t> jpeg = readFixture("Images/photo.jpg");
    ASSERT_GT(png.size(), 24u);
    ASSERT_GT(jpeg.size(), 200u);

    std::vector<uint8_t> pngWrongChunk = png;
    pngWrongChunk[12] = 'X';
    std::vector<uint8_t> pngZeroWidth = png;
    pngZeroWidth[16] = pngZeroWidth[17] = pngZeroWidth[18] = pngZeroWidth[19] = 0;
    // Cut inside the quantisation tables, before the frame header.
    std::vector<uint8_t> jpegCut(jpeg.begin(), jpeg.begin() + 100);
    // Start of scan straight after the start of image: no frame header at all.
    std::vector<uint8_t> jpegScanFirst = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x08, 1, 2, 3, 4, 5, 6};
    // A segment length running past the end.
    std::vector<uint8_t> jpegLongSegment = {0xFF, 0xD8, 0xFF, 0xE0, 0x40, 0x00, 0, 0};

    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"empty", {}},
        {"png cut before IHDR data", std::vector<uint8_t>(png.begin(), png.begin() + 20)},
        {"png other chunk first", pngWrongChunk},
        {"png zero width", pngZeroWidth},
        {"jpeg cut", jpegCut},
        {"jpeg scan before frame", jpegScanFirst},
        {"jpeg segment past end", jpegLongSegment},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!', '!', '!', '!', '!', '!', '!',
                  '!', '!', '!', '!', '!'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        int w = -7;
        int h = -9;
        EXPECT_FALSE(ImageHeader::readSize(c.second, w, h));
        EXPECT_EQ(w, -7);
        EXPECT_EQ(h, -9);
    }
}

TEST(ImageHeaderTest, JpegFillBytesAndProgressiveFrames) {
    // FF FF fill before a progressive frame header (SOF2), 300 x 200.
    const std::vector<uint8_t> bytes = {0xFF, 0xD8, 0xFF, 0xFF, 0xC2, 0x00, 0x0B, 0x08, 0x00, 0xC8, 0x01, 0x2C,
                                        0x01, 0x01, 0x11, 0x00};
    int w = 0;
    int h = 0;
    ASSERT_TRUE(ImageHeader::readSize(bytes, w, h));
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 200);

    // A Huffman table segment (C4) lies in the SOF range but holds no size.
    const std::vector<uint8_t> tableThenFrame = {0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0,
                                                 0x00, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x20, 0x01, 0x01, 0x11, 0x00};
    ASSERT_TRUE(ImageHeader::readSize(tableThenFrame, w, h));
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 16);
}
