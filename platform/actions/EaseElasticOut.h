// Elastic ease-out: shoots past the end and swings around it, damped; `period`
// (default 0.3) is the length of one swing in units of the duration.
#pragma once

#include "platform/actions/ActionEase.h"

namespace pf {

class EaseElasticOut : public EaseWith<EaseElasticOut> {
public:
    // Null inner action refused (null); a period <= 0 counts as 0.3.
    static EaseElasticOut* create(ActionInterval* inner, float period = 0.3f);

    float getPeriod() const { return m_period; }

protected:
    friend class EaseWith<EaseElasticOut>;
    EaseElasticOut() = default;
    double ease(double t) const override;
    void takeParameters(const EaseElasticOut& from) { m_period = from.m_period; }

    float m_period = 0.3f;
};

} // namespace pf
