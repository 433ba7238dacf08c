// Changes the target's colour to a value over a duration.
#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/Types.h"

namespace pf {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    bool initWithDuration(float duration, const Color3B& color);

    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    TintTo() = default;

    Color3B m_to;
    Color3B m_from;
};

} // namespace pf
