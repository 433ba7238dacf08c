/*
 * Checks a container that stores arbitrary bytes as the pixel data of a 24-bit BMP. The payload
 * length goes into the last header field, at offset 50, so a reader can tell the payload from the
 * zero padding that fills up the image. The tests pin the header layout, the choice of image size,
 * the reader's bounds checks and a full round trip.
 */
#include "foundation/BmpFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The top byte is widened to unsigned before the shift, because a value of 128 or more would
// otherwise be shifted into the sign bit of an int.
int32_t le32(const ByteArray& b, int at)
{
    const uint8_t* p = b.getData() + at;
    return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

int le16(const ByteArray& b, int at)
{
    const uint8_t* p = b.getData() + at;
    return p[0] | (p[1] << 8);
}

// Since 7 is odd, the pattern runs through all 256 byte values before it repeats, so a shifted or
// swapped stretch shows up in a comparison.
ByteArray payloadOf(int length)
{
    ByteArray p;
    for (int i = 0; i < length; ++i)
        p.writeByte(static_cast<uint8_t>(i * 7 + 1));
    return p;
}

TEST(BmpFileTest, WorkedSizes)
{
    struct Case
    {
        int length, width, height, imageSize, fileSize;
    };
    // For 49 bytes the width is 8, a row takes 8 * 3 = 24 bytes and three rows are needed, so the
    // image has 72 bytes and the file 54 + 72 = 126. For 768 bytes, 16 * 16 * 3 fits exactly and
    // there is no padding. An empty payload still gives the 54 header bytes.
    const Case cases[] = {
        {0, 0, 0, 0, 54},         {10, 4, 1, 12, 66},         {48, 4, 4, 48, 102},
        {49, 8, 3, 72, 126},      {1000, 20, 17, 1020, 1074}, {2000, 28, 24, 2016, 2070},
        {768, 16, 16, 768, 822},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const ByteArray payload = payloadOf(c.length);
        ByteArray file;
        ASSERT_TRUE(BmpFile::quickWrite(payload, file));
        ASSERT_EQ(c.fileSize, file.getLength());

        EXPECT_EQ('B', file.getData()[0]);
        EXPECT_EQ('M', file.getData()[1]);
        EXPECT_EQ(c.fileSize, le32(file, 2));
        EXPECT_EQ(0, le32(file, 6)); // both reserved fields
        EXPECT_EQ(54, le32(file, 10));
        EXPECT_EQ(40, le32(file, 14));
        EXPECT_EQ(c.width, le32(file, 18));
        EXPECT_EQ(c.height, le32(file, 22));
        EXPECT_EQ(1, le16(file, 26));
        EXPECT_EQ(24, le16(file, 28));
        EXPECT_EQ(0, le32(file, 30));
        EXPECT_EQ(c.imageSize, le32(file, 34));
        EXPECT_EQ(0, le32(file, 38));
        EXPECT_EQ(0, le32(file, 42));
        EXPECT_EQ(0, le32(file, 46));
        EXPECT_EQ(c.length, le32(file, 50));
        for (int i = 0; i < c.length; ++i)
            ASSERT_EQ(payload.getData()[i], file.getData()[54 + i]);
        for (int i = 54 + c.length; i < c.fileSize; ++i)
            ASSERT_EQ(0, file.getData()[i]) << "padding at " << i;
    }
}

// BMP rows are aligned to 4 bytes. A width divisible by four makes width * 3 divisible by four as
// well, so the payload can run on across rows without gaps.
TEST(BmpFileTest, WidthIsAMultipleOfFourThatHoldsThePayload)
{
    // 48 is the most that 4 by 4 pixels of 3 bytes can hold; at 49 the width steps up to 8.
    for (int length = 1; length <= 48; ++length)
        EXPECT_EQ(4, BmpFile::calcWidth(length)) << length;
    for (int length = 1; length <= 5000; ++length) {
        const int w = BmpFile::calcWidth(length);
        const int h = BmpFile::calcHeight(length, w, 3);
        ASSERT_EQ(0, w % 4) << length;
        ASSERT_GE(w * h * 3, length) << length;
        // One row fewer must be too small: for 49 bytes, 8 * 2 * 3 = 48 falls short.
        ASSERT_LT(w * (h - 1) * 3, length) << length; // smallest such height
    }
}

TEST(BmpFileTest, RefusesAWidthThatCannotHoldThePayload)
{
    // Both refused calls share this output, so a partial write by either would show in the final
    // length.
    ByteArray file;
    EXPECT_FALSE(BmpFile::writeToBuffer(payloadOf(5), file, 0, 24));
    EXPECT_FALSE(BmpFile::writeToBuffer(payloadOf(5), file, 4, 12));
    EXPECT_EQ(0, file.getLength());
}

// A file image with the given stored length and `trailing` bytes after the headers.
std::vector<uint8_t> fileWith(int32_t storedLength, int trailing)
{
    // The header bytes other than the length stay zero, signature included, so the outcome depends
    // on the stored length and the file size.
    std::vector<uint8_t> f(54 + trailing, 0);
    const uint32_t u = static_cast<uint32_t>(storedLength);
    for (int i = 0; i < 4; ++i)
        f[50 + i] = static_cast<uint8_t>(u >> (8 * i));
    for (int i = 0; i < trailing; ++i)
        f[54 + i] = static_cast<uint8_t>(i + 1);
    return f;
}

TEST(BmpFileTest, ReadColorDataStaysInsideTheFile)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> file;
        int expectedLength;
    };
    // A length that cannot be satisfied gives no bytes at all, not a shortened payload. The stored
    // 100 is below the whole file size of 134 but above the 80 bytes after the headers, so
    // comparing with the file size would not be enough. Adding 54 to 0x7FFFFFF0 exceeds the int
    // range, so a bounds check written as that sum would overflow.
    const Case cases[] = {
        {"exact", fileWith(5, 5), 5},
        {"padding after the payload", fileWith(3, 9), 3},
        {"headers only", fileWith(5, 0), 0},
        {"shorter than the headers", std::vector<uint8_t>(20, 0), 0},
        {"length runs past the end", fileWith(100, 80), 0},
        {"zero length", fileWith(0, 4), 0},
        {"negative length", fileWith(-4, 4), 0},
        {"length near the int limit", fileWith(0x7FFFFFF0, 8), 0},
    };
    for (const Case& c : cases) {
        ByteArray out;
        BmpFile::readColorData(c.file.data(), c.file.size(), out);
        ASSERT_EQ(c.expectedLength, out.getLength()) << c.name;
        for (int i = 0; i < c.expectedLength; ++i)
            EXPECT_EQ(i + 1, out.getData()[i]) << c.name;
    }
}

TEST(BmpFileTest, ReadsBackWhatItWrote)
{
    const ByteArray payload = payloadOf(321);
    ByteArray file;
    ASSERT_TRUE(BmpFile::quickWrite(payload, file));
    ByteArray out;
    BmpFile::readColorData(file, out);
    ASSERT_EQ(321, out.getLength());
    EXPECT_EQ(0, std::memcmp(payload.getData(), out.getData(), 321));
}

} // namespace
