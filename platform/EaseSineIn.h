// Sine ease-in: starts slow, ends at full speed.
#pragma once

#include "platform/ActionEase.h"

namespace pf {

class EaseSineIn : public ActionEase {
public:
    // Null inner action refused (null).
    static EaseSineIn* create(ActionInterval* inner);

    EaseSineIn* clone() const override;
    EaseSineIn* reverse() const override;

protected:
    EaseSineIn() = default;
    double ease(double t) const override;
};

} // namespace pf
