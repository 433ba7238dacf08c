/*
 * Delivers touch, key and custom events to registered listeners. The public add functions all end
 * in addListener, which files a listener under its type and id and, when it has a node, under that
 * node too; removal goes through detach, which undoes both. A dispatch takes an ordered, retained
 * snapshot of the matching listeners, calls them one after another until the event is stopped or a
 * touch is swallowed, then releases the snapshot, so callbacks may add and remove listeners
 * freely. Touches carry state between events: a table holds the touches that are down, and each
 * touch listener keeps the ids it claimed when they began.
 */
#include "platform/scene/EventDispatcher.h"

#include "platform/base/Log.h"
#include "platform/input/Event.h"
#include "platform/input/EventCustom.h"
#include "platform/input/KeyEvent.h"
#include "platform/input/KeyListener.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchListener.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"


#include <algorithm>
#include <cassert>

namespace pf {

namespace {

// A node's place in the drawing sequence: a higher order is drawn later and so lies on top. Hidden
// nodes get a slot as well, because custom and key events still rank their listeners; only a
// beginning touch looks at the visible flag.
struct DrawSlot {
    size_t order;
    bool visible; // the node and all its ancestors
};

using DrawOrder = std::unordered_map<Node*, DrawSlot>;

// Same walk as Node::visit: children with z < 0, the node, then the rest;
// getChildren() is already in draw order.
void collectDrawOrder(Node* node, bool parentVisible, DrawOrder& out, size_t& counter)
{
    // One hidden ancestor makes the whole subtree invisible, whatever the nodes below say about
    // themselves.
    const bool visible = parentVisible && node->isVisible();
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collectDrawOrder(children[i], visible, out, counter);
    // Numbers are handed out in drawing sequence. A root with children at z -1, 0 and 3 gives the
    // first child 0, itself 1, and the other two 2 and 3, so the root covers only the child with
    // negative z.
    out[node] = DrawSlot{counter++, visible};
    for (; i < children.size(); ++i)
        collectDrawOrder(children[i], visible, out, counter);
}

// Ranks every node of the running scene and the notification node. Both walks share one counter,
// so the notification node's tree gets the higher numbers and its listeners come before those of
// the scene. Nodes of a covered scene are absent from the map.
DrawOrder currentDrawOrder()
{
    DrawOrder order;
    size_t counter = 0;
    Engine* engine = Engine::getInstance();
    if (Node* scene = engine->getRunningScene())
        collectDrawOrder(scene, true, order, counter);
    if (Node* notification = engine->getNotificationNode())
        collectDrawOrder(notification, true, order, counter);
    return order;
}

// Erases in place instead of swapping with the last element: the lists stay in registration order,
// which the stable sorts in orderedSnapshot use to settle ties.
void eraseOne(std::vector<EventListener*>& list, EventListener* listener)
{
    const auto it = std::find(list.begin(), list.end(), listener);
    if (it != list.end())
        list.erase(it);
}

// Keeps the dispatch depth right on every way out of a dispatch.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

} // namespace

EventDispatcher::EventDispatcher() = default;

// Gives back the references held on listeners and on touches that are still down.
EventDispatcher::~EventDispatcher()
{
    resetForTests();
}

void EventDispatcher::addNodeListener(EventListener* listener, Node* node)
{
    // The assert stops a debug build; where asserts are compiled out, the check below refuses the
    // call and logs it.
    assert(node != nullptr && "addNodeListener needs a node");
    if (node == nullptr) {
        logError("EventDispatcher::addNodeListener: null node; use addFixedListener for listeners without a node");
        return;
    }
    addListener(listener, node, 0);
}

void EventDispatcher::addFixedListener(EventListener* listener, int priority)
{
    assert(priority != 0 && "fixed priority 0 is reserved for scene-graph listeners");
    if (priority == 0) {
        logError("EventDispatcher::addFixedListener: priority 0 is reserved for scene-graph listeners; "
                 "pass a non-zero priority or use addNodeListener");
        return;
    }
    addListener(listener, nullptr, priority);
}

// Registers at fixed priority 1, so the callback runs after all scene-graph listeners of the same
// event. The returned pointer can be handed to removeListener; the registration holds a reference
// to it until then.
CustomListener* EventDispatcher::addCustomListener(const std::string& eventName,
                                                   const std::function<void(EventCustom*)>& callback)
{
    CustomListener* listener = CustomListener::create(eventName, callback);
    addFixedListener(listener, 1);
    return listener;
}

void EventDispatcher::addListener(EventListener* listener, Node* node, int priority)
{
    if (listener == nullptr) {
        logError("EventDispatcher: null listener refused");
        return;
    }
    assert(!listener->m_registered && "listener is already registered");
    if (listener->m_registered) {
        logError("EventDispatcher: listener '%s' is already registered; remove it first or create another",
                 listener->getListenerId().c_str());
        return;
    }
    // This reference belongs to the registration and is given back by detach.
    listener->retain();
    listener->m_registered = true;
    // Every registration gets a fresh number. A listener removed and added again during a
    // dispatch, say going from 7 to 12, no longer matches the 7 in the running snapshot and is not
    // called for that event.
    listener->m_registration = m_nextRegistration++;
    listener->m_node = node;
    listener->m_fixedPriority = priority;
    // A node listener starts paused when its node is not running or was paused earlier, so
    // listeners added to a paused node stay silent until it is resumed. Fixed listeners have no
    // node and start active.
    listener->m_paused = node != nullptr && (!node->isRunning() || m_pausedNodes.count(node) != 0);
    m_listeners[ListenerKey(listener->getListenerType(), listener->getListenerId())].push_back(listener);
    if (node != nullptr)
        m_nodeListeners[node].push_back(listener);
}

// Undoes addListener in both tables and drops its reference. Calling it on an unregistered
// listener does nothing. The key is built again from the listener's type and id, so these must not
// change while it is registered.
void EventDispatcher::detach(EventListener* listener)
{
    if (!listener->m_registered)
        return;
    listener->m_registered = false;
    const ListenerKey key(listener->getListenerType(), listener->getListenerId());
    const auto byKey = m_listeners.find(key);
    if (byKey != m_listeners.end()) {
        eraseOne(byKey->second, listener);
        // Empty lists are dropped from the map, so iterators and references to an entry may be
        // dead after any detach. Callers that loop therefore work on a copy.
        if (byKey->second.empty())
            m_listeners.erase(byKey);
    }
    if (listener->m_node != nullptr) {
        const auto byNode = m_nodeListeners.find(listener->m_node);
        if (byNode != m_nodeListeners.end()) {
            eraseOne(byNode->second, listener);
            if (byNode->second.empty())
                m_nodeListeners.erase(byNode);
        }
    }
    listener->m_node = nullptr;
    if (listener->getListenerType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<TouchListener*>(listener)->m_claimedTouches.clear();
    // A running dispatch holds its own reference, so this never frees a listener
    // whose callback is on the stack.
    listener->release();
}

void EventDispatcher::removeListener(EventListener* listener)
{
    if (listener == nullptr)
        return;
    detach(listener);
}

void EventDispatcher::removeListenersForNode(Node* node, bool recursive)
{
    if (node == nullptr)
        return;
    const auto byNode = m_nodeListeners.find(node);
    if (byNode != m_nodeListeners.end()) {
        // Copied because detach shrinks this very list and erases its map entry with the last
        // listener.
        const std::vector<EventListener*> listeners = byNode->second;
        for (EventListener* listener : listeners)
            detach(listener);
    }
    if (recursive) {
        const std::vector<Node*> children = node->getChildren();
        for (Node* child : children)
            removeListenersForNode(child, true);
    }
}

void EventDispatcher::removeCustomListeners(const std::string& eventName)
{
    const auto byKey = m_listeners.find(ListenerKey(EventListener::Type::CUSTOM, eventName));
    if (byKey == m_listeners.end())
        return;
    const std::vector<EventListener*> listeners = byKey->second;
    for (EventListener* listener : listeners)
        detach(listener);
}

void EventDispatcher::removeAllListeners()
{
    // Gathered first, since detach erases entries from the map being walked.
    std::vector<EventListener*> all;
    for (const auto& entry : m_listeners)
        all.insert(all.end(), entry.second.begin(), entry.second.end());
    for (EventListener* listener : all)
        detach(listener);
}

// Records the state of the node itself as well as of its present listeners, because addListener
// consults m_pausedNodes for ones added later. Resuming does not bring back cleared claims: a
// touch held before the pause stays lost to the listener until it begins anew.
void EventDispatcher::setPausedForNode(Node* node, bool paused, bool recursive)
{
    if (node == nullptr)
        return;
    if (paused)
        m_pausedNodes.insert(node);
    else
        m_pausedNodes.erase(node);
    const auto byNode = m_nodeListeners.find(node);
    if (byNode != m_nodeListeners.end())
        for (EventListener* listener : byNode->second) {
            listener->m_paused = paused;
            // A paused listener hears nothing more of the touches it held.
            if (paused && listener->getListenerType() == EventListener::Type::TOUCH_ONE_BY_ONE)
                static_cast<TouchListener*>(listener)->m_claimedTouches.clear();
        }
    if (recursive)
        for (Node* child : node->getChildren())
            setPausedForNode(child, paused, true);
}

void EventDispatcher::pauseListenersForNode(Node* node, bool recursive)
{
    setPausedForNode(node, true, recursive);
}

void EventDispatcher::resumeListenersForNode(Node* node, bool recursive)
{
    setPausedForNode(node, false, recursive);
}

size_t EventDispatcher::getListenerCount(EventListener::Type type, const std::string& listenerId) const
{
    const auto byKey = m_listeners.find(ListenerKey(type, listenerId));
    return byKey != m_listeners.end() ? byKey->second.size() : 0;
}

// Builds the calling order: negative priorities ascending, then scene-graph listeners topmost
// first, then positive priorities ascending. Priorities 5, -1, 2 and -3 with one node listener run
// as -3, -1, node, 2, 5. With touchReceivers set, node listeners that may not receive a new touch
// are left out. Each entry is retained, so the caller must pass the result to releaseSnapshot.
std::vector<EventDispatcher::Pending> EventDispatcher::orderedSnapshot(const ListenerKey& key,
                                                                       bool touchReceivers)
{
    std::vector<Pending> snapshot;
    const auto byKey = m_listeners.find(key);
    if (byKey == m_listeners.end())
        return snapshot;
    const std::vector<EventListener*>& registered = byKey->second;

    std::vector<EventListener*> before;
    std::vector<EventListener*> graph;
    std::vector<EventListener*> after;
    for (EventListener* listener : registered) {
        if (listener->m_node != nullptr)
            graph.push_back(listener);
        else if (listener->m_fixedPriority < 0)
            before.push_back(listener);
        else
            after.push_back(listener);
    }
    const auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->m_fixedPriority < b->m_fixedPriority;
    };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);

    // A lone scene-graph listener of a custom or key event needs no ranking:
    // skip the walk over the tree, which custom events would pay often.
    if (!graph.empty() && (touchReceivers || graph.size() > 1)) {
        const DrawOrder order = currentDrawOrder();
        // Topmost first; nodes outside the drawn tree keep registration order
        // after the drawn ones. A touch is never offered to an undrawn node.
        std::vector<std::pair<size_t, EventListener*>> ranked;
        ranked.reserve(graph.size());
        for (EventListener* listener : graph) {
            const auto slot = order.find(listener->m_node);
            // Rank 0 is kept for nodes outside the drawn tree. Drawn nodes use their order plus 1,
            // so even the very first one drawn ranks above them.
            if (slot == order.end()) {
                if (!touchReceivers)
                    ranked.emplace_back(0, listener);
                continue;
            }
            // Applies only to a beginning touch. Later phases rank without this filter, so a
            // listener whose node was hidden in mid-touch still gets the moves and the end of what
            // it claimed.
            if (touchReceivers && (!slot->second.visible || !listener->m_node->isRunning()))
                continue;
            ranked.emplace_back(slot->second.order + 1, listener);
        }
        // Descending, and stable so that several listeners on one node keep their registration
        // order.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        graph.clear();
        for (const auto& entry : ranked)
            graph.push_back(entry.second);
    }

    snapshot.reserve(before.size() + graph.size() + after.size());
    for (const std::vector<EventListener*>* part : {&before, &graph, &after})
        for (EventListener* listener : *part) {
            listener->retain();
            snapshot.push_back(Pending{listener, listener->m_registration});
        }
    return snapshot;
}

// Asked before each call, since an earlier callback may have removed the listener. The snapshot's
// reference keeps the object readable even then.
bool EventDispatcher::stillRegistered(const Pending& entry)
{
    return entry.listener->m_registered && entry.listener->m_registration == entry.registration;
}

// May free listeners that were removed during the dispatch, so no entry may be used afterwards.
void EventDispatcher::releaseSnapshot(const std::vector<Pending>& snapshot)
{
    for (const Pending& entry : snapshot)
        entry.listener->release();
}

namespace {

// Evaluated just before each call instead of when the snapshot is taken, so a listener that an
// earlier callback disabled or paused is skipped in the same dispatch.
bool callable(const EventListener* listener)
{
    return listener->isEnabled() && !listener->isPaused() && listener->checkAvailable();
}

} // namespace

// The enabled flag is read only here: switching the dispatcher off inside a callback blocks new
// events but lets the current one run to its end.
void EventDispatcher::dispatchEvent(Event* event)
{
    if (event == nullptr || !m_enabled)
        return;
    DepthGuard depth(m_dispatchDepth);
    switch (event->getType()) {
    case Event::Type::CUSTOM: dispatchCustom(static_cast<EventCustom*>(event)); break;
    case Event::Type::TOUCH: dispatchToTouchListeners(static_cast<TouchEvent*>(event)); break;
    case Event::Type::KEYBOARD: dispatchToKeyListeners(event); break;
    }
    // The target is valid only during a callback; clearing it leaves no node pointer behind in an
    // event the caller keeps.
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData)
{
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchCustom(EventCustom* event)
{
    const std::vector<Pending> snapshot =
        orderedSnapshot(ListenerKey(EventListener::Type::CUSTOM, event->getEventName()), false);
    for (const Pending& entry : snapshot) {
        if (!stillRegistered(entry) || !callable(entry.listener))
            continue;
        event->setCurrentTarget(entry.listener->m_node);
        static_cast<CustomListener*>(entry.listener)->invoke(event);
        if (event->isStopped())
            break;
    }
    releaseSnapshot(snapshot);
}

void EventDispatcher::dispatchToKeyListeners(Event* event)
{
    const auto* keyEvent = static_cast<KeyEvent*>(event);
    const std::vector<Pending> snapshot =
        orderedSnapshot(ListenerKey(EventListener::Type::KEYBOARD, KeyListener::kListenerId), false);
    for (const Pending& entry : snapshot) {
        if (!stillRegistered(entry) || !callable(entry.listener))
            continue;
        auto* listener = static_cast<KeyListener*>(entry.listener);
        event->setCurrentTarget(listener->m_node);
        const auto& callback = keyEvent->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
        if (callback) {
            // A copy: the callback may replace itself on the listener.
            const auto call = callback;
            call(keyEvent->getKeyCode(), event);
        }
        if (event->isStopped())
            break;
    }
    releaseSnapshot(snapshot);
}

// On BEGAN the touch is offered to listeners in order, and those whose callback returns true claim
// its id. Later phases reach only claimants. For example, if A claims without swallowing and B
// below it claims and swallows, C is never offered the touch, and each move goes to A, then B.
void EventDispatcher::dispatchToTouchListeners(TouchEvent* event)
{
    Touch* touch = event->getTouch();
    if (touch == nullptr)
        return;
    const int id = touch->getId();
    const TouchPhase phase = event->getPhase();
    const bool began = phase == TouchPhase::BEGAN;
    const bool finishing = phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED;

    // A callback may end this touch through dispatchTouch, which drops the table's reference while
    // the loop still uses it.
    touch->retain();
    const std::vector<Pending> snapshot =
        orderedSnapshot(ListenerKey(EventListener::Type::TOUCH_ONE_BY_ONE, TouchListener::kListenerId), began);
    for (const Pending& entry : snapshot) {
        if (!stillRegistered(entry))
            continue;
        auto* listener = static_cast<TouchListener*>(entry.listener);
        std::vector<int>& claims = listener->m_claimedTouches;
        const auto claim = std::find(claims.begin(), claims.end(), id);
        if (!began && claim == claims.end())
            continue;
        // Done before the callable check and the callback, so a disabled listener loses the claim
        // too. The iterator is certain to be valid here, because a finishing touch without a claim
        // was skipped above.
        if (finishing)
            claims.erase(claim);
        if (!callable(listener))
            continue;
        event->setCurrentTarget(listener->m_node);

        if (began) {
            // Copied so that a callback assigning a new onTouchBegan does not destroy the function
            // that is running.
            const auto onBegan = listener->onTouchBegan;
            const bool claimed = onBegan(touch, event);
            // A listener that removed itself in its callback neither keeps a claim nor swallows;
            // the touch passes on to the next one.
            if (claimed && stillRegistered(entry)) {
                if (std::find(claims.begin(), claims.end(), id) == claims.end())
                    claims.push_back(id);
                if (listener->isSwallowTouches())
                    break;
            }
        } else {
            const auto& slot = phase == TouchPhase::MOVED ? listener->onTouchMoved
                             : phase == TouchPhase::ENDED ? listener->onTouchEnded
                                                          : listener->onTouchCancelled;
            if (slot) {
                const auto call = slot;
                call(touch, event);
            }
            // Swallowing does not depend on a callback being set: a claimant without a handler for
            // this phase still keeps the event from the listeners after it.
            if (stillRegistered(entry) && listener->isSwallowTouches())
                break;
        }
        if (event->isStopped())
            break;
    }
    // Listeners skipped by a swallow or a stop must not keep the finished id,
    // or a later touch reusing it would reach them without a began.
    if (finishing)
        for (const Pending& entry : snapshot) {
            std::vector<int>& claims = static_cast<TouchListener*>(entry.listener)->m_claimedTouches;
            claims.erase(std::remove(claims.begin(), claims.end(), id), claims.end());
        }
    releaseSnapshot(snapshot);
    touch->release();
}

// Turns a raw phase, id and location into an event on a Touch object that lives in m_touches from
// BEGAN to ENDED or CANCELLED. Phases for an id that is not down are ignored, so a second ENDED
// does no harm.
void EventDispatcher::dispatchTouch(TouchPhase phase, int id, const Vec2& location)
{
    const auto existing = m_touches.find(id);
    if (phase == TouchPhase::BEGAN) {
        if (existing != m_touches.end()) {
            logWarn("EventDispatcher::dispatchTouch: touch %d began again; cancelling the old one", id);
            // Lets claimants of the old touch finish before the id is used again. The nested call
            // erases the table entry, so `existing` must not be used after it.
            dispatchTouch(TouchPhase::CANCELLED, id, existing->second->getLocation());
        }
        Touch* touch = new Touch(id, location);
        m_touches[id] = touch; // the table owns the initial reference
        TouchEvent event(phase, touch);
        dispatchEvent(&event);
        return;
    }
    if (existing == m_touches.end()) {
        logDebug("EventDispatcher::dispatchTouch: no touch %d is down; phase ignored", id);
        return;
    }
    Touch* touch = existing->second;
    // Holds the touch through the dispatch and the cleanup below; a callback that ends the same id
    // would otherwise release the last reference.
    touch->retain();
    touch->moveTo(location);
    TouchEvent event(phase, touch);
    dispatchEvent(&event);
    if (phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED) {
        // A disabled dispatcher delivered nothing; the claims must still go.
        const auto byKey =
            m_listeners.find(ListenerKey(EventListener::Type::TOUCH_ONE_BY_ONE, TouchListener::kListenerId));
        if (byKey != m_listeners.end())
            for (EventListener* listener : byKey->second) {
                std::vector<int>& claims = static_cast<TouchListener*>(listener)->m_claimedTouches;
                claims.erase(std::remove(claims.begin(), claims.end(), id), claims.end());
            }
        const auto still = m_touches.find(id);
        // A callback may have begun the same id again, putting another Touch in the table.
        // Comparing pointers leaves that new entry alone and releases the table's reference only
        // for the touch that ended here.
        if (still != m_touches.end() && still->second == touch) {
            m_touches.erase(still);
            touch->release();
        }
    }
    touch->release();
}

void EventDispatcher::dispatchKey(KeyCode keyCode, bool pressed)
{
    KeyEvent event(keyCode, pressed);
    dispatchEvent(&event);
}

// Drops listeners, paused nodes and touches without sending any CANCELLED. The registration
// counter keeps counting, so a snapshot taken before the reset cannot match a listener registered
// after it.
void EventDispatcher::resetForTests()
{
    removeAllListeners();
    m_pausedNodes.clear();
    for (auto& entry : m_touches)
        entry.second->release();
    m_touches.clear();
    m_enabled = true;
}

} // namespace pf
