/*
 * Stores the listener's kind and id; a new listener starts enabled, unpaused and unregistered.
 */
#include "platform/input/EventListener.h"

namespace pf {

EventListener::EventListener(Type type, const std::string& listenerId)
    : m_type(type)
    , m_listenerId(listenerId)
{
}

} // namespace pf
