// Sine ease-in-out: slow at both ends.
#pragma once

#include "platform/actions/ActionEase.h"

namespace pf {

class EaseSineInOut : public EaseWith<EaseSineInOut> {
protected:
    friend class EaseWith<EaseSineInOut>;
    EaseSineInOut() = default;
    double ease(double t) const override;
};

} // namespace pf
