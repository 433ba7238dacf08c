/*
 * Creates autoreleased touch listeners under one common id, with callbacks left empty for the
 * caller to assign.
 */
#include "platform/input/TouchListener.h"

#include <new>

namespace pf {

const char* const TouchListener::kListenerId = "__pf_touch_one_by_one";

TouchListener::TouchListener()
    : EventListener(Type::TOUCH_ONE_BY_ONE, kListenerId)
{
}

TouchListener* TouchListener::create()
{
    // A failed allocation gives null instead of throwing, which createForwarding checks before
    // filling the slots.
    TouchListener* listener = new (std::nothrow) TouchListener();
    if (listener != nullptr)
        listener->autorelease();
    return listener;
}

} // namespace pf
