// Multiplies the target's scale by given factors over a duration.
#pragma once

#include "platform/actions/ScaleTo.h"

namespace pf {

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool initWithDuration(float duration, float factorX, float factorY);

    ScaleBy* clone() const override;
    // The inverse factors; null (logged) for a factor of 0.
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    ScaleBy() = default;

    float m_factorX = 1.0f;
    float m_factorY = 1.0f;
};

} // namespace pf
