/*
 * Passes name and user data to the base event, storing param2 itself.
 */
#include "foundation/ParamEvent.h"

ParamEvent::ParamEvent(const std::string& name, void* userData, void* param2)
    : pf::EventCustom(name), m_param2(param2)
{
    setUserData(userData);
}
