/*
 * Eases an inner action along a quarter cosine, so progress lags behind time.
 */
#include "platform/EaseSineIn.h"

#include <cmath>

namespace pf {

EaseSineIn* EaseSineIn::create(ActionInterval* inner)
{
    EaseSineIn* action = new (std::nothrow) EaseSineIn();
    if (action && action->initWithAction(inner)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

EaseSineIn* EaseSineIn::clone() const
{
    EaseSineIn* copy = create(m_inner->clone());
    if (copy) {
        copy->m_mirrored = m_mirrored;
    }
    return copy;
}

EaseSineIn* EaseSineIn::reverse() const
{
    // An inner action that cannot be reversed arrives as null; create() refuses it and null is
    // returned.
    EaseSineIn* reversed = create(m_inner->reverse());
    if (reversed) {
        reversed->m_mirrored = !m_mirrored;
    }
    return reversed;
}

double EaseSineIn::ease(double t) const
{
    // t = 0.5 gives about 0.293.
    return 1.0 - std::cos(t * M_PI / 2.0);
}

} // namespace pf
