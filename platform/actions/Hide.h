// Makes the target invisible.
#pragma once

#include "platform/actions/ActionInstant.h"

namespace pf {

class Hide : public ActionInstant {
public:
    static Hide* create();

    Hide* clone() const override;
    // A Show.
    ActionInstant* reverse() const override;
    void update(float t) override;

protected:
    Hide() = default;
};

} // namespace pf
