// Moves a ProgressNode's percentage from one given value to another over a
// duration. A target that is not a ProgressNode is logged and left alone.
#pragma once

#include "platform/actions/ActionInterval.h"

namespace pf {

class ProgressNode;

class ProgressFromTo : public ActionInterval {
public:
    // Autoreleased.
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);

    float getFromPercentage() const { return m_from; }
    float getToPercentage() const { return m_to; }

    ProgressFromTo* clone() const override;
    // From the end value back to the start value.
    ProgressFromTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ProgressFromTo() = default;

    ProgressNode* m_progress = nullptr;
    float m_from = 0.0f;
    float m_to = 0.0f;
};

} // namespace pf
