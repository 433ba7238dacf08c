// Runs a finite action a number of times in a row (0: not at all).
#pragma once

#include "platform/actions/ActionInterval.h"

namespace pf {

class Repeat : public ActionInterval {
public:
    // Null action refused (null).
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool initWithAction(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return m_inner; }
    unsigned getTimes() const { return m_times; }

protected:
    Repeat() = default;

    FiniteTimeAction* m_inner = nullptr;
    unsigned m_times = 0;
    unsigned m_completed = 0;
    bool m_innerRunning = false;
};

} // namespace pf
