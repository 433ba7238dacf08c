// Runs finite actions at the same time on the same target; lasts as long as the
// longest, which gets the spawn's progress as it is (so an ease around the spawn
// overshoots); shorter ones end on their own time. Spawn::create(a, b, nullptr)
// like Sequence.
#pragma once

#include <vector>

#include "platform/actions/CompositeAction.h"

namespace pf {

class Spawn : public CompositeAction {
public:
    template <typename... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest)
    {
        return create(untilNull(first, rest...));
    }
    // Null entries are skipped.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    // Each action reversed; null when one is not reversible.
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    Spawn() = default;

    std::vector<bool> m_finished;
};

} // namespace pf
