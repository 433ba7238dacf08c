/*
 * Swings a sine around 1 under a shrinking power of 2.
 */
#include "platform/actions/EaseElasticOut.h"

#include <cmath>

namespace pf {

EaseElasticOut* EaseElasticOut::create(ActionInterval* inner, float period)
{
    EaseElasticOut* action = EaseWith<EaseElasticOut>::create(inner);
    if (action) {
        // Clones and reverses bypass this create() and get their period through takeParameters().
        action->m_period = period > 0.0f ? period : 0.3f;
    }
    return action;
}

double EaseElasticOut::ease(double t) const
{
    const double period = m_period;
    // A quarter-period shift makes the sine -1 at t = 0, so the curve starts at 0.
    const double s = period / 4.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - s) * (2.0 * M_PI) / period) + 1.0;
}

} // namespace pf
