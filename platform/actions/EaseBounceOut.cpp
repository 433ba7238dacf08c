/*
 * Joins four parabolic arcs that meet at 1.
 */
#include "platform/actions/EaseBounceOut.h"

#include <cmath>

namespace pf {

double EaseBounceOut::ease(double t) const
{
    if (t < 1.0 / 2.75) {
        return 7.5625 * t * t;
    }
    if (t < 2.0 / 2.75) {
        // Centres the arc on its lowest point, where the value is 0.75; the later arcs dip only to
        // 0.9375 and 0.984375.
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

} // namespace pf
