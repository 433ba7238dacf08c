/*
 * Sizes the layer to the engine's visible area once Node::init() succeeds.
 */
#include "platform/Layer.h"

#include "platform/Engine.h"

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
