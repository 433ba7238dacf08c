// Base of the easings: runs an inner interval action with its progress passed
// through a curve. Every curve starts at 0 and ends exactly at 1. The reverse of
// an eased action is the reversed inner action under the mirrored curve
// (1 - f(1 - t)), so sine-in reverses to sine-out and back-in to back-out.
#pragma once

#include "platform/ActionInterval.h"

namespace pf {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;

    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ActionInterval* getInnerAction() const { return m_inner; }
    bool isMirrored() const { return m_mirrored; }
    // The eased progress for t in [0, 1], mirroring included.
    float valueAt(float t) const;

protected:
    ActionEase() = default;
    // Null inner action refused (false, logged).
    bool initWithAction(ActionInterval* inner);
    // The curve itself, for 0 < t < 1.
    virtual double ease(double t) const = 0;

    ActionInterval* m_inner = nullptr;
    bool m_mirrored = false;
};

} // namespace pf
