// Waits for a duration; used inside sequences.
#pragma once

#include "platform/actions/ActionInterval.h"

namespace pf {

class Delay : public ActionInterval {
public:
    static Delay* create(float duration);

    Delay* clone() const override;
    Delay* reverse() const override;
    void update(float t) override;

protected:
    Delay() = default;
};

} // namespace pf
