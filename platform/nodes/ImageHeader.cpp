#include "platform/nodes/ImageHeader.h"

namespace pf {

namespace {

const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

uint32_t readBigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

uint16_t readBigEndian16(const uint8_t* p) {
    return uint16_t((p[0] << 8) | p[1]);
}

// SOF0..SOF15 carry the frame size, except DHT (C4), JPG (C8) and DAC (CC), which share the range.
bool isStartOfFrame(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

bool ImageHeader::readSize(const std::vector<uint8_t>& bytes, int& width, int& height) {
    if (bytes.empty()) {
        return false;
    }
    return readPngSize(bytes.data(), bytes.size(), width, height)
        || readJpegSize(bytes.data(), bytes.size(), width, height);
}

bool ImageHeader::readPngSize(const uint8_t* data, size_t size, int& width, int& height) {
    // signature (8) + chunk length (4) + "IHDR" (4) + width (4) + height (4)
    if (data == nullptr || size < 24) {
        return false;
    }
    for (int i = 0; i < 8; ++i) {
        if (data[i] != kPngSignature[i]) {
            return false;
        }
    }
    if (data[12] != 'I' || data[13] != 'H' || data[14] != 'D' || data[15] != 'R') {
        return false;
    }
    const uint32_t w = readBigEndian32(data + 16);
    const uint32_t h = readBigEndian32(data + 20);
    // PNG limits each side to 2^31 - 1; zero is invalid.
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) {
        return false;
    }
    width = int(w);
    height = int(h);
    return true;
}

bool ImageHeader::readJpegSize(const uint8_t* data, size_t size, int& width, int& height) {
    if (data == nullptr || size < 4 || data[0] != 0xFF || data[1] != 0xD8) {
        return false;
    }
    size_t pos = 2;
    while (pos + 4 <= size) {
        if (data[pos] != 0xFF) {
            return false;
        }
        uint8_t marker = data[pos + 1];
        if (marker == 0xFF) { // fill byte before a marker
            ++pos;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            pos += 2; // markers without a length field
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) {
            return false; // end of image or start of scan before any frame header
        }
        const size_t length = readBigEndian16(data + pos + 2);
        if (length < 2 || pos + 2 + length > size) {
            return false;
        }
        if (isStartOfFrame(marker)) {
            // length(2) precision(1) height(2) width(2)
            if (length < 7) {
                return false;
            }
            const int h = readBigEndian16(data + pos + 5);
            const int w = readBigEndian16(data + pos + 7);
            if (w == 0 || h == 0) {
                return false;
            }
            width = w;
            height = h;
            return true;
        }
        pos += 2 + length;
    }
    return false;
}

} // namespace pf
