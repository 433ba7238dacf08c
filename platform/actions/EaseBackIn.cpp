/*
 * Cubic curve that goes negative first: ease(0.5) is about -0.088.
 */
#include "platform/actions/EaseBackIn.h"

#include <cmath>

namespace pf {

double EaseBackIn::ease(double t) const
{
    const double s = 1.70158;
    return t * t * ((s + 1.0) * t - s);
}

} // namespace pf
