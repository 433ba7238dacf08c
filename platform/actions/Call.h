// Calls a function once when its turn comes (in a Sequence, or as soon as run).
#pragma once

#include <functional>

#include "platform/actions/ActionInstant.h"

namespace pf {

class Call : public ActionInstant {
public:
    // An empty function is allowed and does nothing.
    static Call* create(const std::function<void()>& function);

    Call* clone() const override;
    void update(float t) override;

protected:
    Call() = default;
    std::function<void()> m_function;
};

} // namespace pf
