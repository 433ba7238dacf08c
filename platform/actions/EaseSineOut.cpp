/*
 * Quarter sine wave, steepest at the start: ease(0.5) is about 0.71.
 */
#include "platform/actions/EaseSineOut.h"

#include <cmath>

namespace pf {

double EaseSineOut::ease(double t) const
{
    return std::sin(t * M_PI / 2.0);
}

} // namespace pf
