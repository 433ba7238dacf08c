// Timed input read from a script, one event a line: "<seconds> tap X Y",
// "<seconds> down|move|up X Y" (touch 0) or "<seconds> key NAME" (KeyMapping's
// names); X and Y in design pixels, '#' starts a comment. A tap is a touch that
// begins and ends at once, a key a press and its release. Events go in through
// the event dispatcher's injection, as a window's would. Game thread only.
#pragma once

#include "platform/base/Types.h"
#include "platform/input/KeyCode.h"

#include <string>
#include <vector>

namespace pf {

class EventDispatcher;

struct ScriptedInput {
    enum class Kind { Tap, Down, Move, Up, Key };
    double time = 0.0;
    Kind kind = Kind::Tap;
    Vec2 location;
    KeyCode key = KeyCode::KEY_NONE;
    int line = 0;
};

class InputScript {
public:
    // Replaces the events. On a bad line nothing is kept and `error` says
    // "line N: what is wrong".
    bool parse(const std::string& text, std::string& error);
    bool loadFile(const std::string& path, std::string& error);

    // In time order; lines with equal times keep their order.
    const std::vector<ScriptedInput>& getEvents() const { return m_events; }
    // Dispatches, in order, every event not yet sent whose time is at most
    // `gameTime`. Returns how many went out.
    size_t dispatchDue(double gameTime, EventDispatcher& dispatcher);
    bool isFinished() const { return m_next >= m_events.size(); }

private:
    std::vector<ScriptedInput> m_events;
    size_t m_next = 0;
};

} // namespace pf
