// Back ease-in: first pulls back a little below the start, then goes.
#pragma once

#include "platform/ActionEase.h"

namespace pf {

class EaseBackIn : public ActionEase {
public:
    // Null inner action refused (null).
    static EaseBackIn* create(ActionInterval* inner);

    EaseBackIn* clone() const override;
    EaseBackIn* reverse() const override;

protected:
    EaseBackIn() = default;
    double ease(double t) const override;
};

} // namespace pf
