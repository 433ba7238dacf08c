// The wolf side's versus run (scene code 10): 180 s against a series of rabbit
// rivals that the game server picks, each ranked just above the last.
// Game thread only.
#pragma once

#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/RivalCycle.h"

class SceneWrapper;

class WolfVersus : public BrakmoorSceneLayer
{
public:
    static constexpr int kSceneCode = 10;

    // A scene wrapper holding a new layer; null when the layer cannot be made.
    static SceneWrapper* createScene();
    static WolfVersus* create();

    bool init() override;
    void update(float dt) override;
    void onRestartGameHandler(pf::EventCustom* event) override;
    void onFadeOutEnd() override;
    void prepareScene() override;
    void delayStartGame(float dt) override;
    virtual void onRequestNewRivalHandler(pf::EventCustom* event);
    virtual void onGetRivalInfoHandler(pf::EventCustom* event);
    virtual void updateRivalState();
    const tagRIVAL_CYCLE& getRivalCycle() const { return m_rival; }

protected:
    WolfVersus();
    ~WolfVersus() override = default;

private:
    tagRIVAL_CYCLE m_rival;
};
