// Changes the target's opacity to a value over a duration.
#pragma once

#include <cstdint>

#include "platform/actions/ActionInterval.h"

namespace pf {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);

    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo() = default;

    uint8_t m_to = 255;
    uint8_t m_from = 255;
};

} // namespace pf
