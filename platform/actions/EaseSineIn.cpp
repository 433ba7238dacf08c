/*
 * Quarter cosine wave turned to rise from 0: ease(0.5) is about 0.29.
 */
#include "platform/actions/EaseSineIn.h"

#include <cmath>

namespace pf {

double EaseSineIn::ease(double t) const
{
    return 1.0 - std::cos(t * M_PI / 2.0);
}

} // namespace pf
