/*
 * Eases an inner action with a sine wave that swings around the end value while its amplitude
 * decays.
 */
#include "platform/EaseElasticOut.h"

#include <cmath>

namespace pf {

EaseElasticOut* EaseElasticOut::create(ActionInterval* inner, float period)
{
    EaseElasticOut* action = new (std::nothrow) EaseElasticOut();
    if (action && action->initWithAction(inner)) {
        // Zero or negative periods fall back to 0.3, because ease() divides by the period.
        action->m_period = period > 0.0f ? period : 0.3f;
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

EaseElasticOut* EaseElasticOut::clone() const
{
    EaseElasticOut* copy = create(m_inner->clone(), m_period);
    if (copy) {
        copy->m_mirrored = m_mirrored;
    }
    return copy;
}

EaseElasticOut* EaseElasticOut::reverse() const
{
    EaseElasticOut* reversed = create(m_inner->reverse(), m_period);
    if (reversed) {
        reversed->m_mirrored = !m_mirrored;
    }
    return reversed;
}

double EaseElasticOut::ease(double t) const
{
    const double period = m_period;
    // The quarter-period shift makes the sine -1 at t = 0, so the curve starts at 0; with period
    // 0.3, t = 0.15 gives about 1.354.
    const double s = period / 4.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - s) * (2.0 * M_PI) / period) + 1.0;
}

} // namespace pf
