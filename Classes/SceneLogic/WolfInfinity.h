// The wolf side's endless run (scene code 6): the hero chases the rabbit
// runner; the quick-buy offer opens at the start when it has items.
// Game thread only.
#pragma once

#include "SceneLogic/BrakmoorSceneLayer.h"

class SceneWrapper;

class WolfInfinity : public BrakmoorSceneLayer
{
public:
    static constexpr int kSceneCode = 6;

    // A scene wrapper holding a new layer; null when the layer cannot be made.
    static SceneWrapper* createScene();
    static WolfInfinity* create();

    bool init() override;
    void update(float dt) override;
    void onRestartGameHandler(pf::EventCustom* event) override;
    void onFadeOutEnd() override;
    void prepareScene() override;
    void delayStartGame(float dt) override;

protected:
    WolfInfinity();
    ~WolfInfinity() override = default;
};
