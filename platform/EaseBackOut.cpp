/*
 * Runs an inner action along a curve that passes the end value and returns to it; clone() and
 * reverse() give create() a fresh inner action, so two eases never share one.
 */
#include "platform/EaseBackOut.h"

#include <cmath>

namespace pf {

EaseBackOut* EaseBackOut::create(ActionInterval* inner)
{
    EaseBackOut* action = new (std::nothrow) EaseBackOut();
    if (action && action->initWithAction(inner)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

EaseBackOut* EaseBackOut::clone() const
{
    EaseBackOut* copy = create(m_inner->clone());
    if (copy) {
        copy->m_mirrored = m_mirrored;
    }
    return copy;
}

EaseBackOut* EaseBackOut::reverse() const
{
    EaseBackOut* reversed = create(m_inner->reverse());
    if (reversed) {
        reversed->m_mirrored = !m_mirrored;
    }
    return reversed;
}

double EaseBackOut::ease(double t) const
{
    // At t = 0.5, u is -0.5 and the result is about 1.088, already past the end; t = 0 gives 0.
    const double s = 1.70158;
    const double u = t - 1.0;
    return u * u * ((s + 1.0) * u + s) + 1.0;
}

} // namespace pf
