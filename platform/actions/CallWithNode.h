// Calls a function with the target node once when its turn comes.
#pragma once

#include <functional>

#include "platform/actions/ActionInstant.h"

namespace pf {

class CallWithNode : public ActionInstant {
public:
    // An empty function is allowed and does nothing.
    static CallWithNode* create(const std::function<void(Node*)>& function);

    CallWithNode* clone() const override;
    void update(float t) override;

protected:
    CallWithNode() = default;
    std::function<void(Node*)> m_function;
};

} // namespace pf
