// An action without duration: applies itself in full on its first step.
#pragma once

#include "platform/actions/FiniteTimeAction.h"

namespace pf {

class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    // An instant action's reverse is a copy of it unless the subclass says else.
    ActionInstant* reverse() const override;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

protected:
    ActionInstant() = default;
    bool m_done = false;
};

} // namespace pf
