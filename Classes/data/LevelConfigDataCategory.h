// One role category of a side in the grade table: its base figures and its
// level rows in file order (row 1 first). Owned by LevelConfig; it owns its rows.
#pragma once

#include <cstdint>
#include <vector>

#include "data/LevelConfigDataItem.h"

class LevelConfigDataCategory
{
public:
    LevelConfigDataCategory();
    ~LevelConfigDataCategory();
    LevelConfigDataCategory(const LevelConfigDataCategory&) = delete;
    LevelConfigDataCategory& operator=(const LevelConfigDataCategory&) = delete;

    // Owned rows; row n - 1 is level n.
    std::vector<LevelConfigDataItem*> rows;
    int32_t value = 1;
    int32_t basiccoin = 100;
    int32_t basicspeed = 100;
    int32_t basicshieldrate = 0;
    int32_t spiritcost = 0;  // power a run costs in the endless and versus modes
};
