// A copy of an item's icon that flies from its bag cell towards the HUD's item
// corner; stamped with the time it started.
#pragma once

#include "platform/nodes/Sprite.h"

#include <string>

class FlyIcon : public pf::Sprite
{
public:
    // Autoreleased; null when init fails.
    static FlyIcon* create();
    // Adds the image, flies to the screen point (100, 100) in 0.5 s and keeps
    // `now` (seconds of the stepped clock). Call once it has a parent.
    void setData(const std::string& image, double now);
    double getTimeStamp() const { return m_dTimeStamp; }

protected:
    FlyIcon() = default;

private:
    double m_dTimeStamp = 0.0;
};
