// Runs finite actions at the same time on the same target; lasts as long as the
// longest. Spawn::create(a, b, nullptr) like Sequence.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "platform/ActionInterval.h"

namespace pf {

class Spawn : public ActionInterval {
public:
    template <typename... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest)
    {
        return createWithList({first, listItem(rest)...});
    }
    // Null entries are skipped.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    Spawn* clone() const override;
    // Each action reversed; null when one is not reversible.
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    Spawn() = default;

    static FiniteTimeAction* listItem(FiniteTimeAction* action) { return action; }
    static FiniteTimeAction* listItem(std::nullptr_t) { return nullptr; }
    template <typename I, typename = std::enable_if_t<std::is_integral<I>::value>>
    static FiniteTimeAction* listItem(I)
    {
        return nullptr;
    }
    static Spawn* createWithList(const std::vector<FiniteTimeAction*>& list);

    std::vector<FiniteTimeAction*> m_actions;
    std::vector<bool> m_finished;
};

} // namespace pf
