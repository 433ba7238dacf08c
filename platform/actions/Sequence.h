// Runs finite actions one after another on the same target. Instant actions
// fire as soon as their turn comes. Progress must not go back (an overshooting
// ease around a sequence is not supported).
#pragma once

#include <cstddef>
#include <vector>

#include "platform/actions/CompositeAction.h"

namespace pf {

class Sequence : public CompositeAction {
public:
    // Sequence::create(a, b, c, nullptr): the list ends at the first null.
    template <typename... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest)
    {
        return create(untilNull(first, rest...));
    }
    // Null entries are skipped.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    // The reversed actions in reverse order; null when one is not reversible.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    const std::vector<FiniteTimeAction*>& getActions() const { return m_actions; }

protected:
    Sequence() = default;

    std::vector<double> m_starts;
    size_t m_current = 0;
    bool m_currentStarted = false;
};

} // namespace pf
