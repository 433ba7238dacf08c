// One-by-one touch listener: onTouchBegan decides whether the listener claims a
// touch; a claimed touch's moved, ended and cancelled phases come to it. With
// swallowing on, a claimed touch is not offered to the listeners below.
#pragma once

#include "platform/Event.h"
#include "platform/EventListener.h"

#include <functional>
#include <vector>

namespace pf {

class Touch;

class TouchListener : public EventListener {
public:
    static const char* const kListenerId;

    // Autoreleased; register it with the EventDispatcher. onTouchBegan is required.
    static TouchListener* create();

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

} // namespace pf
