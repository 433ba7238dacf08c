// One-by-one touch listener: onTouchBegan decides whether the listener claims a
// touch; a claimed touch's moved, ended and cancelled phases come to it. With
// swallowing on, a claimed touch is not offered to the listeners below.
#pragma once

#include "platform/input/Event.h"
#include "platform/input/EventListener.h"

#include <functional>
#include <vector>

namespace pf {

class Touch;

class TouchListener : public EventListener {
public:
    static const char* const kListenerId;

    // Autoreleased; register it with the EventDispatcher. onTouchBegan is required.
    static TouchListener* create();
    // Like create(), with the four slots calling `owner`'s members; the owner is
    // retained for each call, so a slot may remove it. The listener does not keep
    // the owner between calls: the owner unregisters it before it dies.
    template <typename Owner>
    static TouchListener* createForwarding(Owner* owner, bool (Owner::*began)(Touch*, Event*),
                                           void (Owner::*moved)(Touch*, Event*),
                                           void (Owner::*ended)(Touch*, Event*),
                                           void (Owner::*cancelled)(Touch*, Event*));

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { m_swallowTouches = swallow; }
    bool isSwallowTouches() const { return m_swallowTouches; }

    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

    // Ids of the touches this listener claimed and that have not ended yet.
    const std::vector<int>& getClaimedTouches() const { return m_claimedTouches; }

private:
    friend class EventDispatcher;
    TouchListener();

    bool m_swallowTouches = false;
    std::vector<int> m_claimedTouches;
};

template <typename Owner>
TouchListener* TouchListener::createForwarding(Owner* owner, bool (Owner::*began)(Touch*, Event*),
                                               void (Owner::*moved)(Touch*, Event*),
                                               void (Owner::*ended)(Touch*, Event*),
                                               void (Owner::*cancelled)(Touch*, Event*))
{
    TouchListener* listener = create();
    if (listener == nullptr) {
        return nullptr;
    }
    listener->onTouchBegan = [owner, began](Touch* touch, Event* event) {
        RefGuard self(owner);
        return (owner->*began)(touch, event);
    };
    listener->onTouchMoved = [owner, moved](Touch* touch, Event* event) {
        RefGuard self(owner);
        (owner->*moved)(touch, event);
    };
    listener->onTouchEnded = [owner, ended](Touch* touch, Event* event) {
        RefGuard self(owner);
        (owner->*ended)(touch, event);
    };
    listener->onTouchCancelled = [owner, cancelled](Touch* touch, Event* event) {
        RefGuard self(owner);
        (owner->*cancelled)(touch, event);
    };
    return listener;
}

} // namespace pf
