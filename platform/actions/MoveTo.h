// Moves the target to a position over a duration; ends exactly there.
#pragma once

#include "platform/actions/MoveBy.h"

namespace pf {

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);

    MoveTo* clone() const override;
    // Not reversible: logs and returns null.
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    MoveTo() = default;
};

} // namespace pf
