// Moves the target along a cubic Bezier curve given relative to its start, over
// a duration. Adds up with other position actions like MoveBy.
#pragma once

#include "platform/ActionInterval.h"
#include "platform/Types.h"

namespace pf {

struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);

    BezierBy* clone() const override;
    // The same curve travelled backwards from its end.
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierBy() = default;

    BezierConfig m_config;
    Vec2 m_startPosition;
    Vec2 m_previousPosition;
    // Set by BezierTo: the last update lands on m_end exactly.
    bool m_hasEnd = false;
    Vec2 m_end;
    Vec2 m_firstStart;
};

} // namespace pf
