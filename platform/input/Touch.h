// One finger on the screen from began to ended or cancelled. Locations are in
// design pixels (origin bottom-left). Owned by the EventDispatcher; retain it
// to keep it past the touch's end.
#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Types.h"

namespace pf {

class Touch : public Ref {
public:
    Touch(int id, const Vec2& location);

    int getId() const { return m_id; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previousLocation; }
    Vec2 getStartLocation() const { return m_startLocation; }
    // Location minus previous location.
    Vec2 getDelta() const { return m_location - m_previousLocation; }

    // Moves the touch: the current location becomes the previous one.
    void moveTo(const Vec2& location);

private:
    int m_id;
    Vec2 m_startLocation;
    Vec2 m_previousLocation;
    Vec2 m_location;
};

} // namespace pf
