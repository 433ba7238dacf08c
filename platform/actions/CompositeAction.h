// Base of the actions that run a list of finite actions on one target (Sequence,
// Spawn): keeps the list retained, and builds it from a null-terminated argument
// list for their create(a, b, ..., nullptr).
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "platform/actions/ActionInterval.h"

namespace pf {

class CompositeAction : public ActionInterval {
public:
    ~CompositeAction() override;

protected:
    CompositeAction() = default;

    // The arguments up to the first null (a literal 0 counts as the end too).
    template <typename... Rest>
    static std::vector<FiniteTimeAction*> untilNull(FiniteTimeAction* first, Rest... rest)
    {
        return untilFirstNull({first, listItem(rest)...});
    }
    static std::vector<FiniteTimeAction*> untilFirstNull(const std::vector<FiniteTimeAction*>& list);

    // True (logged) when one of the actions is endless: a composite refuses it.
    static bool hasEndless(const std::vector<FiniteTimeAction*>& actions, const char* composite);
    // Retains and appends the non-null entries.
    void adoptActions(const std::vector<FiniteTimeAction*>& actions);
    // A clone of each action, in order.
    std::vector<FiniteTimeAction*> clonedActions() const;
    // Each of `actions` reversed, in the order given; false as soon as one cannot be.
    static bool reverseEach(const std::vector<FiniteTimeAction*>& actions, std::vector<FiniteTimeAction*>& reversed);

    std::vector<FiniteTimeAction*> m_actions;

private:
    static FiniteTimeAction* listItem(FiniteTimeAction* action) { return action; }
    static FiniteTimeAction* listItem(std::nullptr_t) { return nullptr; }
    template <typename I, typename = std::enable_if_t<std::is_integral<I>::value>>
    static FiniteTimeAction* listItem(I)
    {
        return nullptr;
    }
};

} // namespace pf
