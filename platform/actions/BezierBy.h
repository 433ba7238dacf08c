// Moves the target along a cubic Bezier curve given relative to its start, over
// a duration. Adds up with other position actions like MoveBy.
#pragma once

#include "platform/actions/RelativeMove.h"

namespace pf {

struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

class BezierBy : public RelativeMove {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);

    BezierBy* clone() const override;
    // The same curve travelled backwards from its end.
    BezierBy* reverse() const override;

protected:
    BezierBy() = default;
    Vec2 offsetAt(float t) const override;
    Vec2 endOffset() const override { return m_config.endPosition; }

    BezierConfig m_config;
};

} // namespace pf
