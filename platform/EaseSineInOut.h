// Sine ease-in-out: slow at both ends.
#pragma once

#include "platform/ActionEase.h"

namespace pf {

class EaseSineInOut : public EaseWith<EaseSineInOut> {
protected:
    friend class EaseWith<EaseSineInOut>;
    EaseSineInOut() = default;
    double ease(double t) const override;
};

} // namespace pf
