// A full-screen container node of a scene; its content size is the visible size
// at creation.
#pragma once

#include "platform/scene/Node.h"

namespace pf {

class Layer : public Node {
public:
    PF_CREATE(Layer)
    bool init() override;

protected:
    Layer() = default;
};

} // namespace pf
