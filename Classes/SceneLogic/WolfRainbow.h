// The rainbow bonus run of the wolf side: the wolf hero with the rabbit runner.
#pragma once

#include "SceneLogic/RainbowBase.h"

class SceneWrapper;

class WolfRainbow : public RainbowBase
{
public:
    // A scene wrapper holding a new layer; null when it cannot be made.
    static SceneWrapper* createScene();
    // Autoreleased; null when init fails.
    static WolfRainbow* create();

    // The base, then the hero, the runner and the first pattern at 1.5 W.
    bool init() override;
    void update(float dt) override;
    void onFadeInEnd() override;
    // Pops the scene.
    void onFadeOutEnd() override;

protected:
    WolfRainbow() = default;
};
