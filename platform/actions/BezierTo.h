// Moves the target along a cubic Bezier curve given in the parent's space, over
// a duration; ends exactly on the end point.
#pragma once

#include "platform/actions/BezierBy.h"

namespace pf {

class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);

    BezierTo* clone() const override;
    // Not reversible: logs and returns null.
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    BezierTo() = default;

    BezierConfig m_absolute;
};

} // namespace pf
