// Sets the target's position when its turn comes.
#pragma once

#include "platform/actions/ActionInstant.h"
#include "platform/base/Types.h"

namespace pf {

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);

    Place* clone() const override;
    void update(float t) override;

protected:
    Place() = default;
    Vec2 m_position;
};

} // namespace pf
