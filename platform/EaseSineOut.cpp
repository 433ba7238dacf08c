/*
 * Eases an inner action along a quarter sine, so progress runs ahead of time.
 */
#include "platform/EaseSineOut.h"

#include <cmath>

namespace pf {

EaseSineOut* EaseSineOut::create(ActionInterval* inner)
{
    EaseSineOut* action = new (std::nothrow) EaseSineOut();
    if (action && action->initWithAction(inner)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

EaseSineOut* EaseSineOut::clone() const
{
    EaseSineOut* copy = create(m_inner->clone());
    if (copy) {
        // create() does not take the flag, so without this line a copy of a reversed ease would
        // lose its mirroring.
        copy->m_mirrored = m_mirrored;
    }
    return copy;
}

EaseSineOut* EaseSineOut::reverse() const
{
    EaseSineOut* reversed = create(m_inner->reverse());
    if (reversed) {
        reversed->m_mirrored = !m_mirrored;
    }
    return reversed;
}

double EaseSineOut::ease(double t) const
{
    // t = 0.5 gives about 0.707.
    return std::sin(t * M_PI / 2.0);
}

} // namespace pf
