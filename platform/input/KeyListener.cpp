/*
 * Creates autoreleased keyboard listeners that share one listener id; their callbacks are assigned
 * after creation.
 */
#include "platform/input/KeyListener.h"

#include <new>

namespace pf {

const char* const KeyListener::kListenerId = "__pf_keyboard";

KeyListener::KeyListener()
    : EventListener(Type::KEYBOARD, kListenerId)
{
}

KeyListener* KeyListener::create()
{
    KeyListener* listener = new (std::nothrow) KeyListener();
    if (listener != nullptr)
        listener->autorelease();
    return listener;
}

bool KeyListener::checkAvailable() const
{
    // One callback is enough; with both empty the listener counts as unavailable.
    return static_cast<bool>(onKeyPressed) || static_cast<bool>(onKeyReleased);
}

} // namespace pf
