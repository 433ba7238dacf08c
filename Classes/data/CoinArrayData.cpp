/*
 * Unpacks a property list dictionary into a bit grid and answers cell queries on it. parseData
 * fixes the size first, then sets bits and counts coins in the same pass, so the count matches the
 * set bits.
 */
#include "data/CoinArrayData.h"

#include <string>

namespace
{
const pf::Value& entry(const pf::ValueMap& data, const char* key)
{
    static const pf::Value kNone;
    auto found = data.find(key);
    return found == data.end() ? kNone : found->second;
}
}  // namespace

CoinArrayData* CoinArrayData::parseData(const pf::ValueMap& data)
{
    CoinArrayData* pattern = new CoinArrayData();
    const int rows = entry(data, "rows").asInt();
    const int cols = entry(data, "cols").asInt();
    // Checked before the product and the allocation; a refused grid keeps zero cells, so TestBit
    // answers false throughout.
    if (rows < 1 || cols < 1 || unsigned(rows) > kMaxRows || unsigned(cols) > kMaxCols)
        return pattern;
    pattern->rows = unsigned(rows);
    pattern->cols = unsigned(cols);
    pattern->cells = pattern->rows * pattern->cols;
    // Rounds up to whole bytes: 17 cells take 3.
    pattern->bits.assign((pattern->cells + 7) / 8, 0);
    const std::string text = entry(data, "bits").asString();
    for (unsigned i = 0; i < pattern->cells && i < text.size(); ++i)
    {
        if (text[i] != '0')
        {
            // Cell 10 sets bit 2 of byte 1.
            pattern->bits[i / 8] |= uint8_t(1u << (i % 8));
            ++pattern->coins;
        }
    }
    return pattern;
}

bool CoinArrayData::TestBit(unsigned cell) const
{
    if (cell >= cells || bits.empty())
        return false;
    return (bits[cell / 8] >> (cell % 8)) & 1u;
}
