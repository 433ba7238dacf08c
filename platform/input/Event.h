// Base of everything the EventDispatcher delivers: a touch, a key or a named
// custom event. Events are made by the sender (on the stack is fine) and live
// until the dispatch returns; the dispatcher never takes ownership.
#pragma once

#include "platform/base/Ref.h"

namespace pf {

class Node;

class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };

    Type getType() const { return m_type; }

    // Listeners after the current one are not called for this event.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }

    // The node of the listener being called (null for fixed-priority listeners).
    // Set by the dispatcher; only meaningful inside a listener.
    Node* getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(Node* target) { m_currentTarget = target; }

protected:
    explicit Event(Type type) : m_type(type) {}

private:
    Type m_type;
    bool m_stopped = false;
    Node* m_currentTarget = nullptr;
};

} // namespace pf
