// Back ease-in: first pulls back a little below the start, then goes.
#pragma once

#include "platform/actions/ActionEase.h"

namespace pf {

class EaseBackIn : public EaseWith<EaseBackIn> {
protected:
    friend class EaseWith<EaseBackIn>;
    EaseBackIn() = default;
    double ease(double t) const override;
};

} // namespace pf
