// The rabbit side's endless run (scene code 5): the wolf chases the hero and
// its followers; the quick-buy offer opens at the start when it has items.
// Game thread only.
#pragma once

#include "SceneLogic/BrakmoorSceneLayer.h"

class SceneWrapper;

class RabbitInfinity : public BrakmoorSceneLayer
{
public:
    static constexpr int kSceneCode = 5;

    // A scene wrapper holding a new layer; null when the layer cannot be made.
    static SceneWrapper* createScene();
    static RabbitInfinity* create();

    bool init() override;
    void update(float dt) override;
    void onRestartGameHandler(pf::EventCustom* event) override;
    void onFadeOutEnd() override;
    void prepareScene() override;
    void delayStartGame(float dt) override;

protected:
    RabbitInfinity();
    ~RabbitInfinity() override = default;
};
