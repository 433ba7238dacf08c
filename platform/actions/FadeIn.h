// Fades the target in to full opacity over a duration.
#pragma once

#include "platform/actions/FadeTo.h"

namespace pf {

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

    FadeIn* clone() const override;
    // A FadeOut of the same duration.
    FadeTo* reverse() const override;

protected:
    FadeIn() = default;
};

} // namespace pf
