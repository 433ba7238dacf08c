// Delivers touches, keys and custom events to registered listeners. One lives in
// the Engine (Engine::getEventDispatcher()). Game thread only.
#pragma once

#include "platform/base/Types.h"
#include "platform/input/CustomListener.h"
#include "platform/input/EventListener.h"
#include "platform/input/KeyCode.h"
#include "platform/input/TouchEvent.h"

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace pf {

class Event;
class Node;
class Touch;

// Order: fixed-priority listeners with priority < 0 (lowest first), then
// scene-graph listeners by draw order of the running scene and the notification
// node (topmost drawn first), then fixed priority > 0 (lowest first); equal
// priority in registration order. Dispatch is synchronous and walks a snapshot:
// listeners added during a dispatch are not called by it, a listener removed
// during it is not called afterwards and stays alive until it returns, and
// dispatches may nest.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Scene-graph priority: ordered by the node's place in the draw order, paused
    // while the node is off stage or paused (also when added to a paused node). The dispatcher retains the listener until it
    // is removed (or the node cleaned up). Null arguments and a listener that is
    // already registered are refused (logged).
    void addNodeListener(EventListener* listener, Node* node);
    // Fixed priority: heard from now on whether or not any node is on stage.
    // Priority 0 is reserved for scene-graph listeners and is refused.
    void addFixedListener(EventListener* listener, int priority);
    // A custom listener with fixed priority 1; the returned listener is owned by
    // the dispatcher (retain it to keep it after its removal).
    CustomListener* addCustomListener(const std::string& eventName,
                                      const std::function<void(EventCustom*)>& callback);

    // Null is ignored. Safe during a dispatch, also from the listener's own callback.
    void removeListener(EventListener* listener);
    void removeListenersForNode(Node* node, bool recursive = false);
    void removeCustomListeners(const std::string& eventName);
    void removeAllListeners();

    // Called by Node at onExit/onEnter and pause/resume.
    void pauseListenersForNode(Node* node, bool recursive = false);
    void resumeListenersForNode(Node* node, bool recursive = false);

    // The event stays owned by the caller. A CUSTOM event must be an EventCustom,
    // a TOUCH event a TouchEvent, a KEYBOARD event a KeyEvent.
    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // Input injection (host and tests). Locations in design pixels. A moved,
    // ended or cancelled phase of an unknown touch id is ignored; a began phase
    // of an id that is still down first cancels the old touch.
    void dispatchTouch(TouchPhase phase, int id, const Vec2& location);
    void dispatchKey(KeyCode keyCode, bool pressed);

    // A disabled dispatcher delivers nothing.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Listeners of one type and id that are registered now (for tests and checks).
    size_t getListenerCount(EventListener::Type type, const std::string& listenerId) const;
    bool isDispatching() const { return m_dispatchDepth > 0; }

    // Every listener and touch forgotten, enabled again.
    void resetForTests();

private:
    using ListenerKey = std::pair<EventListener::Type, std::string>;
    struct Pending {
        EventListener* listener;
        unsigned long registration;
    };

    void addListener(EventListener* listener, Node* node, int priority);
    void detach(EventListener* listener);
    void setPausedForNode(Node* node, bool paused, bool recursive);
    std::vector<Pending> orderedSnapshot(const ListenerKey& key, bool touchReceivers);
    static bool stillRegistered(const Pending& entry);

    void dispatchCustom(EventCustom* event);
    void dispatchToTouchListeners(TouchEvent* event);
    void dispatchToKeyListeners(Event* event);
    void releaseSnapshot(const std::vector<Pending>& snapshot);

    bool m_enabled = true;
    int m_dispatchDepth = 0;
    unsigned long m_nextRegistration = 1;
    // Registered listeners (retained) per type and id, in registration order.
    std::map<ListenerKey, std::vector<EventListener*>> m_listeners;
    // Scene-graph listeners per node, for pause, resume and removal by node.
    std::unordered_map<Node*, std::vector<EventListener*>> m_nodeListeners;
    // Nodes paused (by Node::pause or onExit) and not resumed since; a listener
    // added to one starts paused.
    std::unordered_set<Node*> m_pausedNodes;
    // Touches that are down, by id (retained).
    std::map<int, Touch*> m_touches;
};

} // namespace pf
