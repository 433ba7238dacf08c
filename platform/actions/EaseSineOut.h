// Sine ease-out: starts at full speed, ends slow.
#pragma once

#include "platform/actions/ActionEase.h"

namespace pf {

class EaseSineOut : public EaseWith<EaseSineOut> {
protected:
    friend class EaseWith<EaseSineOut>;
    EaseSineOut() = default;
    double ease(double t) const override;
};

} // namespace pf
