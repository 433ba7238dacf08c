// Small numeric helpers shared by the engine layer.
#pragma once

#include <cmath>
#include <limits>

namespace pf {

// Time within this much of a boundary counts as reached (seconds), so that
// float frame times add up to the end of an action, timer or track.
constexpr double kTimeEpsilon = 1e-5;

// A number read from a file as an int: NaN is 0, values beyond the int range
// stop at its ends (a plain cast of those is undefined).
inline int clampedInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

} // namespace pf
