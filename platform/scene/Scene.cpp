/*
 * Gives a scene the Engine's visible size once the base node setup succeeds.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Engine.h"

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
