// Moves the target through a list of points given relative to its start, along
// a cardinal spline (tension 0: Catmull-Rom), over a duration; the points are
// passed at equal shares of the time. Adds up with other position actions.
#pragma once

#include <vector>

#include "platform/actions/ActionInterval.h"
#include "platform/base/Types.h"

namespace pf {

class CardinalSplineBy : public ActionInterval {
public:
    // An empty point list is refused (null).
    static CardinalSplineBy* create(float duration, const std::vector<Vec2>& points, float tension);
    bool initWithDuration(float duration, const std::vector<Vec2>& points, float tension);

    CardinalSplineBy* clone() const override;
    // The same path travelled backwards from its last point.
    CardinalSplineBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    const std::vector<Vec2>& getPoints() const { return m_points; }
    // The offset from the start at progress t (no target needed).
    Vec2 pointAt(float t) const;

protected:
    CardinalSplineBy() = default;

    std::vector<Vec2> m_points;
    float m_tension = 0.0f;
    Vec2 m_startPosition;
    Vec2 m_previousPosition;
};

} // namespace pf
