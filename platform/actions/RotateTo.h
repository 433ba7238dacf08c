// Turns the target to an angle in degrees the short way round over a duration;
// ends with the rotation equal to the given angle.
#pragma once

#include "platform/actions/ActionInterval.h"

namespace pf {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);

    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateTo() = default;

    float m_angle = 0.0f;
    float m_start = 0.0f;
    float m_diff = 0.0f;
};

} // namespace pf
