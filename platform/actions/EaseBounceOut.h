// Bounce ease-out: reaches the end and bounces on it, each bounce lower.
#pragma once

#include "platform/actions/ActionEase.h"

namespace pf {

class EaseBounceOut : public EaseWith<EaseBounceOut> {
protected:
    friend class EaseWith<EaseBounceOut>;
    EaseBounceOut() = default;
    double ease(double t) const override;
};

} // namespace pf
