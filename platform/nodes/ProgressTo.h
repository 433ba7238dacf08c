// Moves a ProgressNode's percentage from its value at start to a target over a
// duration. A target that is not a ProgressNode is logged and left alone.
#pragma once

#include "platform/actions/ActionInterval.h"

namespace pf {

class ProgressNode;

class ProgressTo : public ActionInterval {
public:
    // Autoreleased. A duration of 0 sets the percentage on the first step.
    static ProgressTo* create(float duration, float percentage);

    float getTargetPercentage() const { return m_to; }

    ProgressTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ProgressTo() = default;

    ProgressNode* m_progress = nullptr;
    float m_from = 0.0f;
    float m_to = 0.0f;
};

} // namespace pf
