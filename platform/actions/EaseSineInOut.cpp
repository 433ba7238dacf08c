/*
 * Half a cosine wave scaled to 0..1: ease(0.25) is about 0.15.
 */
#include "platform/actions/EaseSineInOut.h"

#include <cmath>

namespace pf {

double EaseSineInOut::ease(double t) const
{
    return -0.5 * (std::cos(M_PI * t) - 1.0);
}

} // namespace pf
