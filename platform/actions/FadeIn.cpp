/*
 * Fixes the end value of a fade at 255, so copies need only the duration. It begins at the opacity
 * the target has when started, not at 0.
 */
#include "platform/actions/FadeIn.h"

#include "platform/actions/FadeOut.h"

namespace pf {

FadeIn* FadeIn::create(float duration)
{
    FadeIn* action = new (std::nothrow) FadeIn();
    if (action && action->initWithDuration(duration, 255)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

FadeIn* FadeIn::clone() const
{
    return create(m_duration);
}

FadeTo* FadeIn::reverse() const
{
    return FadeOut::create(m_duration);
}

} // namespace pf
