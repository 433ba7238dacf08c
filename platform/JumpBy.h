// Moves the target by an offset in `jumps` parabolic hops of `height` over a
// duration. Adds up with other position actions like MoveBy.
#pragma once

#include "platform/ActionInterval.h"
#include "platform/Types.h"

namespace pf {

class JumpBy : public ActionInterval {
public:
    // jumps below 1 count as 1.
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);

    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    JumpBy() = default;

    Vec2 m_delta;
    float m_height = 0.0f;
    int m_jumps = 1;
    Vec2 m_startPosition;
    Vec2 m_previousPosition;
    // Set by JumpTo: the last update lands on m_end exactly.
    bool m_hasEnd = false;
    Vec2 m_end;
    Vec2 m_firstStart;
};

} // namespace pf
