// One row of a ranking list or one side of a versus battle, as the game server
// reports it. A plain record: whoever makes one owns and deletes it.
#pragma once

#include <cstdint>
#include <string>

class RecordItem
{
public:
    RecordItem();

    // Role category in bits 8..15 and role level in bits 0..7 of `categoryLevel`.
    int getCategory() const { return (categoryLevel >> 8) & 0xFF; }
    int getLevel() const { return categoryLevel & 0xFF; }

    std::string text1;  // unused by the versus state
    std::string name;   // display name
    std::string text3;  // unused by the versus state
    int32_t rank = 0;
    int32_t title = 0;  // 0: no title
    int32_t distance = 0;
    int32_t kills = 0;
    int32_t categoryLevel = 0;  // category x 256 + level
    bool wolfSide = false;
    bool ownEntry = false;
};
