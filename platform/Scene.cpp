/*
 * Sizes the scene to the engine's visible area once Node::init() succeeds.
 */
#include "platform/Scene.h"

#include "platform/Engine.h"

namespace pf {

bool Scene::init()
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(Engine::getInstance()->getVisibleSize());
    return true;
}

} // namespace pf
