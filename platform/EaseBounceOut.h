// Bounce ease-out: reaches the end and bounces on it, each bounce lower.
#pragma once

#include "platform/ActionEase.h"

namespace pf {

class EaseBounceOut : public ActionEase {
public:
    // Null inner action refused (null).
    static EaseBounceOut* create(ActionInterval* inner);

    EaseBounceOut* clone() const override;
    EaseBounceOut* reverse() const override;

protected:
    EaseBounceOut() = default;
    double ease(double t) const override;
};

} // namespace pf
