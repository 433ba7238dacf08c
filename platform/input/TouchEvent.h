// A phase of one touch, as delivered to TouchListeners.
#pragma once

#include "platform/input/Event.h"

namespace pf {

class Touch;

enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

class TouchEvent : public Event {
public:
    // The touch is not owned; it outlives the dispatch.
    TouchEvent(TouchPhase phase, Touch* touch);

    TouchPhase getPhase() const { return m_phase; }
    Touch* getTouch() const { return m_touch; }

private:
    TouchPhase m_phase;
    Touch* m_touch;
};

} // namespace pf
