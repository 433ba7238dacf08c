// Removes the target from its parent (with or without cleanup) when its turn
// comes. The runner keeps the target alive until the step returns.
#pragma once

#include "platform/actions/ActionInstant.h"

namespace pf {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

    RemoveSelf* clone() const override;
    void update(float t) override;

protected:
    RemoveSelf() = default;
    bool m_cleanup = true;
};

} // namespace pf
