// One 32-bit word of a course column: a code (bits 0-11), a y in px (bits
// 12-21) and an x offset + 128 (bits 22-31). Word 1 of a column holds the
// ground type, words 2 to 7 objects, word 0 is not read.
#pragma once

#include <cstdint>

struct ColumnWord
{
    static constexpr int kWords = 8;

    static unsigned code(unsigned word) { return word & 0xFFFu; }
    static unsigned y(unsigned word) { return (word >> 12) & 0x3FFu; }
    // The object's x relative to its column: -128 .. 895.
    static int xOffset(unsigned word) { return int(word >> 22) - 128; }
    // Codes above 12 bits, y above 10 bits and offsets outside -128..895 are cut to their fields.
    static unsigned make(unsigned code, unsigned y, int xOffset)
    {
        return (code & 0xFFFu) | ((y & 0x3FFu) << 12) | (unsigned((xOffset + 128) & 0x3FF) << 22);
    }
};
