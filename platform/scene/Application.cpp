/*
 * Tracks the current delegate in a static pointer: constructing one registers it, and destroying
 * it clears the pointer only if it is still the registered one, so a replaced delegate leaves its
 * successor in place.
 */
#include "platform/scene/Application.h"

#include "platform/base/Log.h"

namespace pf {

Application* Application::s_instance = nullptr;

Application::Application()
{
    if (s_instance) {
        logWarn("Application: a second delegate replaces the first; the host should make only one");
    }
    s_instance = this;
}

Application::~Application()
{
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

Application* Application::getInstance()
{
    return s_instance;
}

void Application::initViewAttributes() {}

} // namespace pf
