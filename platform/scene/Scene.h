// The root of a node tree that the Engine runs; its content size is the visible
// size at creation.
#pragma once

#include "platform/scene/Node.h"

namespace pf {

class Scene : public Node {
public:
    PF_CREATE(Scene)
    bool init() override;

protected:
    Scene() = default;
};

} // namespace pf
