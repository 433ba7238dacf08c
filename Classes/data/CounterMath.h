// Counter arithmetic of the game data: a stored counter plus a delta stops at
// the ends of the 32-bit range instead of wrapping into the other sign.
#pragma once

#include <cstdint>
#include <limits>

inline int32_t addClamped(int32_t value, int32_t delta)
{
    const int64_t sum = int64_t(value) + int64_t(delta);
    if (sum > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return int32_t(sum);
}

inline int32_t subClamped(int32_t value, int32_t delta)
{
    const int64_t difference = int64_t(value) - int64_t(delta);
    if (difference > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (difference < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return int32_t(difference);
}
