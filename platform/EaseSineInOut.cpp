/*
 * Eases an inner action along half a cosine wave, slow at the start and the end.
 */
#include "platform/EaseSineInOut.h"

#include <cmath>

namespace pf {

EaseSineInOut* EaseSineInOut::create(ActionInterval* inner)
{
    EaseSineInOut* action = new (std::nothrow) EaseSineInOut();
    if (action && action->initWithAction(inner)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

EaseSineInOut* EaseSineInOut::clone() const
{
    EaseSineInOut* copy = create(m_inner->clone());
    if (copy) {
        copy->m_mirrored = m_mirrored;
    }
    return copy;
}

EaseSineInOut* EaseSineInOut::reverse() const
{
    EaseSineInOut* reversed = create(m_inner->reverse());
    if (reversed) {
        reversed->m_mirrored = !m_mirrored;
    }
    return reversed;
}

double EaseSineInOut::ease(double t) const
{
    // The curve is symmetric about its middle: t = 0.25 gives about 0.146 and t = 0.75 about
    // 0.854, so mirroring it changes nothing beyond rounding.
    return -0.5 * (std::cos(M_PI * t) - 1.0);
}

} // namespace pf
