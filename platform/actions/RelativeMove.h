// Base of the actions that move their target along a path relative to where it
// starts (MoveBy, JumpBy, BezierBy and their ...To forms). Several on one node add
// up: what others move meanwhile is carried along.
#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/Types.h"

namespace pf {

class RelativeMove : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    // Start + offsetAt(t); at t = 1 exactly start + endOffset(), or the end point
    // a ...To form set, plus what others moved since the start.
    void update(float t) override;

protected:
    RelativeMove() = default;

    // Where the path is at 0 <= t < 1, from its start.
    virtual Vec2 offsetAt(float t) const = 0;
    // Where the path ends, from its start.
    virtual Vec2 endOffset() const = 0;

    Vec2 m_startPosition;
    Vec2 m_previousPosition;
    // Set by the ...To forms: the last update lands on m_end exactly.
    bool m_hasEnd = false;
    Vec2 m_end;
    Vec2 m_firstStart;
};

} // namespace pf
