/*
 * Fixes the end value of a fade at 0, so copies need only the duration. Its reverse ends at 255,
 * not at the opacity the target had before.
 */
#include "platform/actions/FadeOut.h"

#include "platform/actions/FadeIn.h"

namespace pf {

FadeOut* FadeOut::create(float duration)
{
    FadeOut* action = new (std::nothrow) FadeOut();
    if (action && action->initWithDuration(duration, 0)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

FadeOut* FadeOut::clone() const
{
    return create(m_duration);
}

FadeTo* FadeOut::reverse() const
{
    return FadeIn::create(m_duration);
}

} // namespace pf
