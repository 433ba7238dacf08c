/*
 * init() asks the Engine for the size once, so later changes are not followed here.
 */
#include "platform/scene/Layer.h"

#include "platform/scene/Engine.h"

namespace pf {

bool Layer::init()
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(Engine::getInstance()->getVisibleSize());
    return true;
}

} // namespace pf
