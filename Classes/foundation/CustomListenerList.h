// Managed custom-event listeners of one owner (a screen layer, a sprite, the
// game object): registered at once, suspended while the owner is off stage,
// registered anew when it returns, removed when it dies. Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pf {
class EventCustom;
class EventListener;
}

// One managed listener: the name and callback survive suspension; the engine
// listener is held (retained) only while registered.
struct tagCUSTOM_LISTENER_ITEM
{
    using Callback = std::function<void(pf::EventCustom*)>;

    // Retains `listener` when it is not null.
    tagCUSTOM_LISTENER_ITEM(const std::string& eventName, const Callback& callback, pf::EventListener* listener);
    // Releases the listener; does not unregister it (the owner does that first).
    ~tagCUSTOM_LISTENER_ITEM();
    tagCUSTOM_LISTENER_ITEM(const tagCUSTOM_LISTENER_ITEM&) = delete;
    tagCUSTOM_LISTENER_ITEM& operator=(const tagCUSTOM_LISTENER_ITEM&) = delete;

    pf::EventListener* getListener() const { return listener; }
    // Swaps the held listener (releasing the old, retaining the new); nothing
    // when it is the one already held.
    void setListener(pf::EventListener* newListener);

    std::string eventName;
    Callback callback;

private:
    pf::EventListener* listener = nullptr;
};

// The owner embeds one list and calls enableAllCustomEventListeners(true) from
// onEnterTransitionDidFinish, (false) from onExitTransitionDidStart, and
// removeAllCustomEventListeners (also run by the destructor) when it dies.
// Listeners are fixed-priority custom listeners of the engine's dispatcher.
class CustomListenerList
{
public:
    using Callback = tagCUSTOM_LISTENER_ITEM::Callback;

    CustomListenerList() = default;
    ~CustomListenerList();
    CustomListenerList(const CustomListenerList&) = delete;
    CustomListenerList& operator=(const CustomListenerList&) = delete;

    // Registers a listener now and keeps its record in the active list.
    void listenToCustomEvent(const std::string& eventName, const Callback& callback);
    // true: registers every suspended record anew (a fresh engine listener,
    // after any registered meanwhile); false: unregisters every active one.
    void enableAllCustomEventListeners(bool enable);
    // Unregisters and deletes every record. Safe inside one of the callbacks.
    void removeAllCustomEventListeners();

    size_t getActiveCount() const { return m_active.size(); }
    size_t getSuspendedCount() const { return m_suspended.size(); }
    const std::vector<std::unique_ptr<tagCUSTOM_LISTENER_ITEM>>& getActive() const { return m_active; }

private:
    std::vector<std::unique_ptr<tagCUSTOM_LISTENER_ITEM>> m_active;
    std::vector<std::unique_ptr<tagCUSTOM_LISTENER_ITEM>> m_suspended;
};
