/*
 * Exercises a growing byte buffer with one position shared by reads and writes. Writes store
 * little-endian values at the position, advance it and make it the new length, while reads that do
 * not fit give nothing and leave it in place. The tests also cover growth, slices, a buffer
 * appended to itself, and copies and moves.
 */
#include "foundation/ByteArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint8_t> bytesOf(const ByteArray& b)
{
    return std::vector<uint8_t>(b.getData(), b.getData() + b.getLength());
}

TEST(ByteArrayTest, NewBufferIsEmpty)
{
    ByteArray b;
    EXPECT_EQ(nullptr, b.getData());
    EXPECT_EQ(0, b.getLength());
    EXPECT_EQ(0, b.getPosition());
    EXPECT_EQ(0, b.getCapacity());
    EXPECT_TRUE(ByteArray::isLittleEndian());
    EXPECT_TRUE(ByteArray::s_bLittleEndian);
}

TEST(ByteArrayTest, WritesAreLittleEndianAndAdvance)
{
    ByteArray b;
    b.writeByte(0xAB);
    b.writeShort(0x1234);
    b.writeInt(-2);
    b.writeInt(0x01020304);
    EXPECT_EQ((std::vector<uint8_t>{0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01}), bytesOf(b));
    EXPECT_EQ(11, b.getPosition());

    // The first int starts at offset 3, after one byte and one short.
    b.setPosition(3);
    EXPECT_EQ(-2, b.readInt());
    EXPECT_EQ(0x01020304, b.readInt());
    // Fewer than four bytes left: 0 and no move.
    b.setPosition(9);
    EXPECT_EQ(0, b.readInt());
    EXPECT_EQ(9, b.getPosition());
    // The two bytes left are 02 and 01, which read little-endian as 0x0102. The byte read after
    // them is at the end, so it gives 0 and does not move.
    EXPECT_EQ(0x0102, b.readShort());
    EXPECT_EQ(0, b.readByte());
    EXPECT_EQ(11, b.getPosition());
}

TEST(ByteArrayTest, GrowsToTwiceTheNeedZeroFilled)
{
    ByteArray b;
    // Asking for 10 allocates 20, and the spare bytes must read as zero.
    ASSERT_TRUE(b.fitBufferSize(10));
    EXPECT_EQ(20, b.getCapacity());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(0, b.getData()[i]);
    b.writeInt(7);
    EXPECT_TRUE(b.fitBufferSize(5)); // already fits: unchanged
    EXPECT_EQ(20, b.getCapacity());
    EXPECT_FALSE(b.fitBufferSize(-1));
}

// Going back to write cuts off what follows. Of the eight bytes written, a single byte at position
// 2 leaves three, so a caller cannot patch a value in the middle and keep the tail.
TEST(ByteArrayTest, WriteAtPositionSetsLengthToPosition)
{
    ByteArray b;
    b.writeInt(0x11111111);
    b.writeInt(0x22222222);
    b.setPosition(2);
    b.writeByte(0x33);
    EXPECT_EQ(3, b.getLength());
    EXPECT_EQ((std::vector<uint8_t>{0x11, 0x11, 0x33}), bytesOf(b));
}

TEST(ByteArrayTest, SliceWritesOnlyInsideTheSource)
{
    ByteArray src;
    const uint8_t raw[] = {1, 2, 3, 4, 5};
    src.writeBytes(raw, 5);

    struct Case
    {
        int offset, count;
        std::vector<uint8_t> expected;
    };
    // A slice is copied whole or not at all: offset 3 with count 3 would end at 6 in a source of
    // 5, so not even the two available bytes are written. In the last case offset plus count
    // exceeds the int range, which a check on their sum must allow for.
    const Case cases[] = {
        {1, 3, {2, 3, 4}},
        {0, 5, {1, 2, 3, 4, 5}},
        {3, 3, {}},  // runs past the source
        {-1, 2, {}}, // negative offset
        {0, 0, {}},  // nothing asked
        {2, 0x7FFFFFFF, {}},
    };
    for (const Case& c : cases) {
        ByteArray out;
        out.writeBytes(src, c.offset, c.count);
        EXPECT_EQ(c.expected, bytesOf(out)) << c.offset << "," << c.count;
    }

    ByteArray nothing;
    nothing.writeBytes(nullptr, 4);
    EXPECT_EQ(0, nothing.getLength());
}

TEST(ByteArrayTest, AppendingItselfAcrossAGrowthKeepsTheBytes)
{
    ByteArray b;
    const uint8_t raw[] = {9, 8, 7};
    b.writeBytes(raw, 3);
    // Five doublings turn 3 bytes into 3 * 32 = 96. Source and target are the same buffer, so when
    // a growth moves the storage, the bytes must still be taken from memory that is valid.
    for (int i = 0; i < 5; ++i)
        b.writeBytes(b, 0, b.getLength());
    ASSERT_EQ(96, b.getLength());
    for (int i = 0; i < 96; ++i)
        ASSERT_EQ(raw[i % 3], b.getData()[i]);
}

TEST(ByteArrayTest, ReadBytesCopiesOnlyWhenAllThere)
{
    ByteArray b;
    const uint8_t raw[] = {1, 2, 3, 4};
    b.writeBytes(raw, 4);
    b.setPosition(1);
    ByteArray out;
    // The refused read must not move the position, or the next one would not start at the byte 2.
    b.readBytes(out, 4); // only 3 left
    EXPECT_EQ(0, out.getLength());
    b.readBytes(out, 3);
    EXPECT_EQ((std::vector<uint8_t>{2, 3, 4}), bytesOf(out));
    EXPECT_EQ(4, b.getPosition());
}

TEST(ByteArrayTest, CopiesAreDeep)
{
    ByteArray a;
    a.writeInt(5);
    ByteArray b(a);
    // The write goes over the first byte of the copy; storage shared with the original would
    // change its 5 to 9.
    b.setPosition(0);
    b.writeByte(9);
    EXPECT_EQ(5, a.getData()[0]);
    EXPECT_EQ(9, b.getData()[0]);
    ByteArray c(std::move(a));
    EXPECT_EQ(4, c.getLength());
    EXPECT_EQ(0, a.getLength()); // NOLINT(bugprone-use-after-move): moved-from is empty
}

} // namespace
