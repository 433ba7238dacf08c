// The scene that hosts exactly one screen layer. Every screen's createScene
// builds one and adds its layer; the layer leaves the stage with its scene.
#pragma once

#include "platform/scene/Scene.h"

class SceneWrapper : public pf::Scene
{
public:
    // Autoreleased; null when init fails.
    static SceneWrapper* create();

protected:
    SceneWrapper() = default;
    // Removes the screen layer with cleanup before the scene goes.
    ~SceneWrapper() override;
};
