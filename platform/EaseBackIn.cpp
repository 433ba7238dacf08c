/*
 * Eases an inner action so that it first backs up past its start, then runs forward to its end.
 */
#include "platform/EaseBackIn.h"

#include <cmath>

namespace pf {

EaseBackIn* EaseBackIn::create(ActionInterval* inner)
{
    EaseBackIn* action = new (std::nothrow) EaseBackIn();
    if (action && action->initWithAction(inner)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

EaseBackIn* EaseBackIn::clone() const
{
    EaseBackIn* copy = create(m_inner->clone());
    if (copy) {
        copy->m_mirrored = m_mirrored;
    }
    return copy;
}

EaseBackIn* EaseBackIn::reverse() const
{
    EaseBackIn* reversed = create(m_inner->reverse());
    if (reversed) {
        // create leaves the flag false, so it is set here; reversing twice restores the original
        // curve.
        reversed->m_mirrored = !m_mirrored;
    }
    return reversed;
}

double EaseBackIn::ease(double t) const
{
    const double s = 1.70158;
    // Negative below t of about 0.63: 0.5 gives about -0.088.
    return t * t * ((s + 1.0) * t - s);
}

} // namespace pf
