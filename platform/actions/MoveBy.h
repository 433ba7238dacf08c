// Moves the target by an offset over a duration. Several position actions on one
// node add up: changes made by others meanwhile are kept.
#pragma once

#include "platform/actions/RelativeMove.h"

namespace pf {

class MoveBy : public RelativeMove {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);

    MoveBy* clone() const override;
    // A move by the opposite offset.
    MoveBy* reverse() const override;

protected:
    MoveBy() = default;
    Vec2 offsetAt(float t) const override { return m_delta * t; }
    Vec2 endOffset() const override { return m_delta; }

    Vec2 m_delta;
};

} // namespace pf
