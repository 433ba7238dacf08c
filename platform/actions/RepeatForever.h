// Runs an interval action again and again until stopped; never done. Time left
// over when one round ends goes into the next, so rounds do not drift.
#pragma once

#include "platform/actions/ActionInterval.h"

namespace pf {

class RepeatForever : public ActionInterval {
public:
    // Null action refused (null).
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    bool isEndless() const override { return true; }

    ActionInterval* getInnerAction() const { return m_inner; }

protected:
    RepeatForever() = default;

    ActionInterval* m_inner = nullptr;
};

} // namespace pf
