// Sine ease-in: starts slow, ends at full speed.
#pragma once

#include "platform/actions/ActionEase.h"

namespace pf {

class EaseSineIn : public EaseWith<EaseSineIn> {
protected:
    friend class EaseWith<EaseSineIn>;
    EaseSineIn() = default;
    double ease(double t) const override;
};

} // namespace pf
