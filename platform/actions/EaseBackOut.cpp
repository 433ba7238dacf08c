/*
 * Cubic curve that passes 1 before returning: ease(0.5) is about 1.088.
 */
#include "platform/actions/EaseBackOut.h"

#include <cmath>

namespace pf {

double EaseBackOut::ease(double t) const
{
    const double s = 1.70158;
    const double u = t - 1.0;
    return u * u * ((s + 1.0) * u + s) + 1.0;
}

} // namespace pf
