/*
 * Constructs an event holding its own copy of the name, with null user data.
 */
#include "platform/input/EventCustom.h"

namespace pf {

EventCustom::EventCustom(const std::string& name)
    : Event(Type::CUSTOM)
    , m_name(name)
{
}

} // namespace pf
