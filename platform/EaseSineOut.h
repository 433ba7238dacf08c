// Sine ease-out: starts at full speed, ends slow.
#pragma once

#include "platform/ActionEase.h"

namespace pf {

class EaseSineOut : public ActionEase {
public:
    // Null inner action refused (null).
    static EaseSineOut* create(ActionInterval* inner);

    EaseSineOut* clone() const override;
    EaseSineOut* reverse() const override;

protected:
    EaseSineOut() = default;
    double ease(double t) const override;
};

} // namespace pf
