/*
 * Constructs a touch event that keeps the given phase and the plain touch pointer.
 */
#include "platform/input/TouchEvent.h"

namespace pf {

TouchEvent::TouchEvent(TouchPhase phase, Touch* touch)
    : Event(Type::TOUCH)
    , m_phase(phase)
    , m_touch(touch)
{
}

} // namespace pf
