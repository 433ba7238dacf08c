// Back ease-out: overshoots the end a little, then settles on it.
#pragma once

#include "platform/actions/ActionEase.h"

namespace pf {

class EaseBackOut : public EaseWith<EaseBackOut> {
protected:
    friend class EaseWith<EaseBackOut>;
    EaseBackOut() = default;
    double ease(double t) const override;
};

} // namespace pf
