// An action spread over its duration: each step adds dt to the elapsed time and
// applies update(elapsed / duration). The last step applies exactly 1, so a
// 1 s action stepped 30 times by 1/30 s ends on its target.
#pragma once

#include "platform/actions/FiniteTimeAction.h"
#include "platform/base/Numeric.h"

namespace pf {

class ActionInterval : public FiniteTimeAction {
public:

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return static_cast<float>(m_elapsed); }

protected:
    ActionInterval() = default;
    // Negative durations are taken as 0.
    bool initWithDuration(float duration);

    double m_elapsed = 0.0;
    bool m_done = false;
};

} // namespace pf
