// Fades the target out to opacity 0 over a duration.
#pragma once

#include "platform/actions/FadeTo.h"

namespace pf {

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

    FadeOut* clone() const override;
    // A FadeIn of the same duration.
    FadeTo* reverse() const override;

protected:
    FadeOut() = default;
};

} // namespace pf
