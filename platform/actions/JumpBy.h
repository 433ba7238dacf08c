// Moves the target by an offset in `jumps` parabolic hops of `height` over a
// duration. Adds up with other position actions like MoveBy.
#pragma once

#include "platform/actions/RelativeMove.h"

namespace pf {

class JumpBy : public RelativeMove {
public:
    // jumps below 1 count as 1.
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);

    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    JumpBy() = default;
    Vec2 offsetAt(float t) const override;
    Vec2 endOffset() const override { return m_delta; }

    Vec2 m_delta;
    float m_height = 0.0f;
    int m_jumps = 1;
};

} // namespace pf
