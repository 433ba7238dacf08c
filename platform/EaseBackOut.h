// Back ease-out: overshoots the end a little, then settles on it.
#pragma once

#include "platform/ActionEase.h"

namespace pf {

class EaseBackOut : public ActionEase {
public:
    // Null inner action refused (null).
    static EaseBackOut* create(ActionInterval* inner);

    EaseBackOut* clone() const override;
    EaseBackOut* reverse() const override;

protected:
    EaseBackOut() = default;
    double ease(double t) const override;
};

} // namespace pf
