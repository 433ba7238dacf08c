// Reads the pixel size of a PNG or JPEG image from the bytes of its file header,
// without decoding any pixels. Headless layouts only ever need the size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pf {

class ImageHeader {
public:
    // True and the size written when the bytes start a PNG (IHDR chunk) or a
    // baseline/progressive JPEG (first SOFn segment); false leaves the outputs untouched.
    static bool readSize(const std::vector<uint8_t>& bytes, int& width, int& height);
    static bool readPngSize(const uint8_t* data, size_t size, int& width, int& height);
    static bool readJpegSize(const uint8_t* data, size_t size, int& width, int& height);
};

} // namespace pf
