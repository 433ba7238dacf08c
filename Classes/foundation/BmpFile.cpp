/*
 * Packs a byte payload into the pixel area of a BMP image and takes it out again. quickWrite picks
 * a roughly square width and passes it to writeToBuffer, which checks the sizes, writes the two
 * headers, then the payload and its padding. readColorData depends on the header layout written
 * here, because it finds the payload length at a fixed offset.
 */
#include "foundation/BmpFile.h"

#include <climits>
#include <cmath>

namespace {

int32_t readLe32(const uint8_t* p)
{
    // Assembling the value from unsigned bytes works at any address and keeps the top byte's shift
    // out of the sign bit.
    const uint32_t u = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                       (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    return static_cast<int32_t>(u);
}

} // namespace

int BmpFile::calcWidth(int payloadLength)
{
    if (payloadLength <= 0)
        return 0;
    // The stored files depend on this exact mix of single and double precision.
    const float third = static_cast<float>(payloadLength) / 3.0f;
    // Three payload bytes make a pixel, and the root of the pixel count gives a near-square side,
    // rounded up to a multiple of 4. For 100 bytes: 33.3 pixels, root 5.77, width 8. Such a width
    // makes 24-bit rows a multiple of 4 bytes long, as BMP requires, with no padding per row.
    const double w = 4.0 * std::ceil(std::sqrt(static_cast<double>(third)) / 4.0);
    return static_cast<int>(w);
}

int BmpFile::calcHeight(int payloadLength, int width, int bytesPerPixel)
{
    if (payloadLength <= 0 || width <= 0 || bytesPerPixel <= 0)
        return 0;
    const int64_t row = static_cast<int64_t>(width) * bytesPerPixel;
    // Division rounding up, in 64 bits so the sum cannot overflow: 100 bytes in rows of 24 give
    // 123 / 24 = 5 rows.
    const int64_t h = (static_cast<int64_t>(payloadLength) + row - 1) / row;
    return h > INT_MAX ? INT_MAX : static_cast<int>(h);
}

bool BmpFile::quickWrite(const ByteArray& payload, ByteArray& output)
{
    return writeToBuffer(payload, output, calcWidth(payload.getLength()), 24);
}

bool BmpFile::writeToBuffer(const ByteArray& payload, ByteArray& output, int width, int bitsPerPixel)
{
    const int length = payload.getLength();
    const int bytesPerPixel = bitsPerPixel / 8;
    if (width < 0 || bitsPerPixel <= 0 || bitsPerPixel % 8 != 0)
        return false;
    // Width 0 is accepted for an empty payload alone, and the result is then just the 54 header
    // bytes.
    if (length > 0 && width == 0)
        return false;
    const int height = calcHeight(length, width, bytesPerPixel);
    const int64_t imageSize = static_cast<int64_t>(width) * height * bytesPerPixel;
    // The margin of kHeaderSize keeps the total file size within an int. Every size check comes
    // before the first write, so a refusal leaves the output untouched.
    if (imageSize < length || imageSize > INT_MAX - kHeaderSize)
        return false;

    writeBitmapFileHeader(output, static_cast<int>(imageSize) + kHeaderSize);
    writeBitmapInfoHeader(output, width, height, length, bitsPerPixel);
    output.writeBytes(payload, 0, length);
    // Fills the last rows: 100 bytes in an 8 x 5 image of 120 bytes get 20 zeros.
    for (int64_t i = length; i < imageSize; ++i)
        output.writeByte(0);
    return true;
}

void BmpFile::writeBitmapFileHeader(ByteArray& output, int fileSize)
{
    // These fields take 14 bytes and the info header 40, which together must equal kHeaderSize,
    // the offset at which the pixels start.
    output.writeByte('B');
    output.writeByte('M');
    output.writeInt(fileSize);
    output.writeShort(0);
    output.writeShort(0);
    output.writeInt(kHeaderSize);
}

void BmpFile::writeBitmapInfoHeader(ByteArray& output, int width, int height, int payloadLength,
                                    int bitsPerPixel)
{
    const int64_t imageSize = static_cast<int64_t>(width) * height * (bitsPerPixel / 8);
    output.writeInt(40);
    output.writeInt(width);
    output.writeInt(height);
    output.writeShort(1);
    output.writeShort(static_cast<uint16_t>(bitsPerPixel));
    output.writeInt(0);
    output.writeInt(static_cast<int32_t>(imageSize));
    output.writeInt(0);
    output.writeInt(0);
    output.writeInt(0);
    // This field lands at file offset 50 (14 + 36), where readColorData looks for it; moving or
    // resizing an earlier field breaks reading.
    output.writeInt(payloadLength);
}

void BmpFile::readColorData(const uint8_t* fileBytes, size_t fileSize, ByteArray& output)
{
    // A file of headers alone is turned away too, so the subtraction below cannot wrap and an
    // empty payload reads back as nothing.
    if (fileBytes == nullptr || fileSize <= static_cast<size_t>(kHeaderSize))
        return;
    const int32_t length = readLe32(fileBytes + 50);
    if (length <= 0 || static_cast<uint64_t>(length) > fileSize - kHeaderSize)
        return;
    // Copying stops at the stored length, which leaves the zero padding behind.
    output.writeBytes(fileBytes + kHeaderSize, length);
}

void BmpFile::readColorData(const ByteArray& file, ByteArray& output)
{
    readColorData(file.getData(), file.getLength() > 0 ? static_cast<size_t>(file.getLength()) : 0, output);
}
