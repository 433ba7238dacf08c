// Makes the target visible.
#pragma once

#include "platform/actions/ActionInstant.h"

namespace pf {

class Show : public ActionInstant {
public:
    static Show* create();

    Show* clone() const override;
    // A Hide.
    ActionInstant* reverse() const override;
    void update(float t) override;

protected:
    Show() = default;
};

} // namespace pf
