// Moves the target by an offset over a duration. Several position actions on one
// node add up: changes made by others meanwhile are kept.
#pragma once

#include "platform/ActionInterval.h"
#include "platform/Types.h"

namespace pf {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);

    MoveBy* clone() const override;
    // A move by the opposite offset.
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy() = default;

    Vec2 m_delta;
    Vec2 m_startPosition;
    Vec2 m_previousPosition;
    // Set by MoveTo: the last update lands on m_end exactly.
    bool m_hasEnd = false;
    Vec2 m_end;
    Vec2 m_firstStart;
};

} // namespace pf
