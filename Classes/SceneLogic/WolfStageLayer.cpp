#include "SceneLogic/WolfStageLayer.h"

#include "SceneLayerBase.h"
#include "SceneLogic/ChaseRule.h"
#include "SceneLogic/StageScene.h"
#include "SceneWrapper.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "hud/MainPanel.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"

#include <new>
#include <string>
#include <vector>

SceneWrapper* WolfStageLayer::createScene()
{
    SceneWrapper* scene = SceneWrapper::create();
    WolfStageLayer* layer = create();
    if (scene == nullptr || layer == nullptr)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

WolfStageLayer* WolfStageLayer::create()
{
    auto* layer = new (std::nothrow) WolfStageLayer();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

WolfStageLayer::WolfStageLayer()
{
    GlobalData::getInstance()->setWolfPlayer(true);
}

bool WolfStageLayer::init()
{
    if (!BrakmoorSceneLayer::init())
        return false;
    GlobalData::getInstance()->setGameMode(0);
    attachScene(StageScene::create(), false);
    listenToContacts();
    prepareScene();
    return true;
}

void WolfStageLayer::prepareScene()
{
    if (MainPanel* hud = MainPanel::getInstance())
        hud->showSuperModeMask(false);
    showConditionPanel(true);
    scheduleOnce([this](float dt) { delayStartGame(dt); }, kStartDelay, "delayStartGame");
}

void WolfStageLayer::delayStartGame(float dt)
{
    SceneLayerBase::update(dt);
    if (m_sceneNode != nullptr)
        m_sceneNode->update(dt);
    pauseGame();
    GlobalData::setPauseBits(3);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::PAUSE_GAME);
}

void WolfStageLayer::update(float dt)
{
    const float before = GlobalData::getInstance()->getDistance();
    if (!runFrameStart(dt, false, true))
        return;
    (void)before;
    ChaseRule::wolfSide(m_sceneNode, GlobalData::getInstance()->getRightBorder(), true, false);
}

void WolfStageLayer::onRestartGameHandler(pf::EventCustom*)
{
    if (SceneWrapper* scene = createScene())
        pf::Engine::getInstance()->replaceScene(scene);
}

void WolfStageLayer::onFadeOutEnd()
{
    SceneLayerBase::onFadeOutEnd();
    pushBonusRun(true);
}
