// One coin pattern: a grid of rows x cols cells, each a coin or empty, read
// from the "data" dictionary of a pattern property list. Cell i is row i / cols,
// column i % cols; its bit is bit (i % 8) of byte i / 8.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Value.h"

class CoinArrayData
{
public:
    // Grids outside these bounds read as empty patterns.
    static constexpr unsigned kMaxRows = 15;
    static constexpr unsigned kMaxCols = 255;

    // A new pattern owned by the caller: "rows", "cols" and the "bits" text,
    // where "0" is an empty cell and any other character a coin; a missing key
    // counts as 0 or empty, a short text as empty cells.
    static CoinArrayData* parseData(const pf::ValueMap& data);

    bool TestBit(unsigned cell) const;
    unsigned getMaxRows() const { return rows; }
    unsigned getMaxCols() const { return cols; }
    int getNumOfCoins() const { return coins; }
    unsigned getNumOfCells() const { return cells; }

    unsigned rows = 0;
    unsigned cols = 0;
    unsigned cells = 0;
    int coins = 0;
    std::vector<uint8_t> bits;
};
