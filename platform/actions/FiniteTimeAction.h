// An action with a known duration in seconds: the kind that can be put in a
// Sequence, Spawn or Repeat.
#pragma once

#include "platform/scene/Action.h"

namespace pf {

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override;
    // Never done by itself (RepeatForever). Sequence, Spawn, Repeat and the eases
    // refuse such an action at creation: it would never let them go on. Run it
    // on its own, outermost.
    virtual bool isEndless() const { return false; }

protected:
    FiniteTimeAction() = default;
    float m_duration = 0.0f;
};

} // namespace pf
