/*
 * Builds the host scene in two steps, construction then init, and deletes it if init fails.
 */
#include "SceneWrapper.h"

#include <new>

SceneWrapper* SceneWrapper::create()
{
    auto* scene = new (std::nothrow) SceneWrapper();
    if (scene != nullptr && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

SceneWrapper::~SceneWrapper()
{
    removeAllChildrenWithCleanup(true);
}
