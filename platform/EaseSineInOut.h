// Sine ease-in-out: slow at both ends.
#pragma once

#include "platform/ActionEase.h"

namespace pf {

class EaseSineInOut : public ActionEase {
public:
    // Null inner action refused (null).
    static EaseSineInOut* create(ActionInterval* inner);

    EaseSineInOut* clone() const override;
    EaseSineInOut* reverse() const override;

protected:
    EaseSineInOut() = default;
    double ease(double t) const override;
};

} // namespace pf
