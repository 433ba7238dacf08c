/*
 * Eases an inner action along four joined parabolas, each touching 1 where it meets the next.
 */
#include "platform/EaseBounceOut.h"

#include <cmath>

namespace pf {

EaseBounceOut* EaseBounceOut::create(ActionInterval* inner)
{
    EaseBounceOut* action = new (std::nothrow) EaseBounceOut();
    if (action && action->initWithAction(inner)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

EaseBounceOut* EaseBounceOut::clone() const
{
    EaseBounceOut* copy = create(m_inner->clone());
    if (copy) {
        copy->m_mirrored = m_mirrored;
    }
    return copy;
}

EaseBounceOut* EaseBounceOut::reverse() const
{
    EaseBounceOut* reversed = create(m_inner->reverse());
    if (reversed) {
        // The flag is flipped, not copied: with the inner action reversed too, the eased motion
        // runs backwards in time.
        reversed->m_mirrored = !m_mirrored;
    }
    return reversed;
}

double EaseBounceOut::ease(double t) const
{
    if (t < 1.0 / 2.75) {
        return 7.5625 * t * t;
    }
    if (t < 2.0 / 2.75) {
        // Centres t on this arc's lowest point, 0.75: t = 0.5 becomes about -0.045 and gives
        // 0.765625.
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
