// The rabbit side's stage run (scene code 7): the wolf chases the hero; the
// tutorial stage (level 1) starts at once, later levels behind the condition
// panel; the item tutorial starts once the hero has knives past x 5888.
// Game thread only.
#pragma once

#include "SceneLogic/BrakmoorSceneLayer.h"

class SceneWrapper;

class RabbitStageLayer : public BrakmoorSceneLayer
{
public:
    static constexpr int kSceneCode = 7;

    // A scene wrapper holding a new layer; null when the layer cannot be made.
    static SceneWrapper* createScene();
    static RabbitStageLayer* create();

    bool init() override;
    void update(float dt) override;
    void onRestartGameHandler(pf::EventCustom* event) override;
    void onFadeOutEnd() override;
    void prepareScene() override;
    void delayStartGame(float dt) override;
    // Starts the item tutorial once: a free HUD, knives, the hero past x 5888,
    // both runners fit and the opponent on screen.
    void guideCheck();

protected:
    RabbitStageLayer();
    ~RabbitStageLayer() override = default;
};
