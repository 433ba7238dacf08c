/*
 * Tracks a touch's start, previous and current locations, which begin equal, so the first delta is
 * zero.
 */
#include "platform/input/Touch.h"

namespace pf {

Touch::Touch(int id, const Vec2& location)
    : m_id(id)
    , m_startLocation(location)
    , m_previousLocation(location)
    , m_location(location)
{
}

void Touch::moveTo(const Vec2& location)
{
    // Must come first: moving from (10, 10) to (13, 14) then gives a delta of (3, 4).
    m_previousLocation = m_location;
    m_location = location;
}

} // namespace pf
