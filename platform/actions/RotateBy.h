// Turns the target by an angle in degrees (clockwise positive) over a duration.
#pragma once

#include "platform/actions/ActionInterval.h"

namespace pf {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    bool initWithDuration(float duration, float deltaAngle);

    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateBy() = default;

    float m_delta = 0.0f;
    float m_start = 0.0f;
};

} // namespace pf
