// Base of the easings: runs an inner interval action with its progress passed
// through a curve. Every curve starts at 0 and ends exactly at 1. The reverse of
// an eased action is the reversed inner action under the mirrored curve
// (1 - f(1 - t)), so sine-in reverses to sine-out and back-in to back-out.
#pragma once

#include <new>

#include "platform/actions/ActionInterval.h"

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

// What every curve shares: create, clone and reverse. A curve derives from
// EaseWith<Curve>, befriends it and defines ease(); a curve with parameters
// defines takeParameters(const Curve&) to carry them into clones and reverses.
template <typename Curve>
class EaseWith : public ActionEase {
public:
    // Autoreleased; null (logged) for a null or endless inner action.
    static Curve* create(ActionInterval* inner)
    {
        Curve* action = new (std::nothrow) Curve();
        if (action && action->initWithAction(inner)) {
            action->autorelease();
            return action;
        }
        delete action;
        return nullptr;
    }

    ActionEase* clone() const override { return copyOf(create(m_inner->clone()), m_mirrored); }
    // The reversed inner action under the mirrored curve.
    ActionEase* reverse() const override { return copyOf(create(m_inner->reverse()), !m_mirrored); }

protected:
    EaseWith() = default;
    void takeParameters(const Curve&) {}

private:
    Curve* copyOf(Curve* copy, bool mirrored) const
    {
        if (copy) {
            copy->m_mirrored = mirrored;
            copy->takeParameters(static_cast<const Curve&>(*this));
        }
        return copy;
    }
};

} // namespace pf
