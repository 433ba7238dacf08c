// Base of the listeners the EventDispatcher calls. A listener is a Ref: the
// dispatcher retains it while it is registered and while a dispatch that saw it
// is running, so a callback may remove its own listener safely.
#pragma once

#include "platform/base/Ref.h"

#include <string>

namespace pf {

class Node;

class EventListener : public Ref {
public:
    enum class Type { CUSTOM, TOUCH_ONE_BY_ONE, KEYBOARD };

    Type getListenerType() const { return m_type; }
    // The event name for custom listeners; a fixed id for touch and key listeners.
    const std::string& getListenerId() const { return m_listenerId; }

    // True when the listener has the callbacks it needs to be called.
    virtual bool checkAvailable() const = 0;

    // A disabled listener stays registered but is skipped.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Paused while its node is off stage (between onExit and onEnter) or paused.
    bool isPaused() const { return m_paused; }
    // The node of a scene-graph listener; null for fixed-priority ones.
    Node* getAssociatedNode() const { return m_node; }
    // 0 for scene-graph listeners.
    int getFixedPriority() const { return m_fixedPriority; }
    bool isRegistered() const { return m_registered; }

protected:
    EventListener(Type type, const std::string& listenerId);

private:
    friend class EventDispatcher;

    Type m_type;
    std::string m_listenerId;
    bool m_enabled = true;
    bool m_paused = false;
    bool m_registered = false;
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
    // Which registration a dispatch snapshot saw: a listener removed and added
    // again during a dispatch is not called by that dispatch.
    unsigned long m_registration = 0;
};

} // namespace pf
