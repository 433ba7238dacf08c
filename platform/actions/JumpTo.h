// Jumps the target to a position in hops; ends exactly there.
#pragma once

#include "platform/actions/JumpBy.h"

namespace pf {

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);

    JumpTo* clone() const override;
    // Not reversible: logs and returns null.
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    JumpTo() = default;
};

} // namespace pf
