// Stateless wrapper that carries an opaque payload inside an uncompressed
// 24-bit BMP image; the payload length sits in the "colours important" field.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/ByteArray.h"

class BmpFile
{
public:
    static const int kHeaderSize = 54;

    // Width for a payload of `payloadLength` bytes: a multiple of 4, 0 for 0.
    static int calcWidth(int payloadLength);
    // Smallest height whose W x H pixels of `bytesPerPixel` hold the payload.
    static int calcHeight(int payloadLength, int width, int bytesPerPixel);

    // Wraps the payload into a 24-bit image of the computed width.
    static bool quickWrite(const ByteArray& payload, ByteArray& output);
    // Appends headers, payload and zero padding to `output`. False (nothing
    // written) when the width or depth cannot hold the payload or the sizes
    // overflow the header fields.
    static bool writeToBuffer(const ByteArray& payload, ByteArray& output, int width, int bitsPerPixel);
    static void writeBitmapFileHeader(ByteArray& output, int fileSize);
    static void writeBitmapInfoHeader(ByteArray& output, int width, int height, int payloadLength,
                                      int bitsPerPixel);

    // Appends the payload of a file image to `output`; nothing when the file is
    // too short or the stored length is not positive or runs past its end.
    static void readColorData(const uint8_t* fileBytes, size_t fileSize, ByteArray& output);
    static void readColorData(const ByteArray& file, ByteArray& output);
};
