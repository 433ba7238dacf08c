// The wolf side's stage run (scene code 8): the hero chases the rabbit runner;
// every level starts behind the condition panel.
// Game thread only.
#pragma once

#include "SceneLogic/BrakmoorSceneLayer.h"

class SceneWrapper;

class WolfStageLayer : public BrakmoorSceneLayer
{
public:
    static constexpr int kSceneCode = 8;

    // A scene wrapper holding a new layer; null when the layer cannot be made.
    static SceneWrapper* createScene();
    static WolfStageLayer* create();

    bool init() override;
    void update(float dt) override;
    void onRestartGameHandler(pf::EventCustom* event) override;
    void onFadeOutEnd() override;
    void prepareScene() override;
    void delayStartGame(float dt) override;

protected:
    WolfStageLayer();
    ~WolfStageLayer() override = default;
};
