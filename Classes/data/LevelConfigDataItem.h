// One level row of a role category in the grade table. A plain record owned
// by its LevelConfigDataCategory; read only after loading.
#pragma once

#include <cstdint>

class LevelConfigDataItem
{
public:
    LevelConfigDataItem();

    int32_t lv = 0;
    int32_t coinadd = 0;     // coin factor added by this level
    int32_t speedadd = 0;    // speed factor added by this level
    int32_t shieldrate = 0;  // percent chance to answer a rival's skill with a shield
    int32_t duration = 0;    // that shield's duration in milliseconds
    int32_t cost = 0;        // coins asked for reaching this level
};
