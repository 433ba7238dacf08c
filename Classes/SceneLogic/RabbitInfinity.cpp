#include "SceneLogic/RabbitInfinity.h"

#include "SceneLayerBase.h"
#include "SceneLogic/ChaseRule.h"
#include "SceneLogic/InfinityScene.h"
#include "SceneWrapper.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "hud/MainPanel.h"
#include "hud/PropItemWrapper.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"

#include <new>
#include <string>
#include <vector>

SceneWrapper* RabbitInfinity::createScene()
{
    SceneWrapper* scene = SceneWrapper::create();
    RabbitInfinity* layer = create();
    if (scene == nullptr || layer == nullptr)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

RabbitInfinity* RabbitInfinity::create()
{
    auto* layer = new (std::nothrow) RabbitInfinity();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

RabbitInfinity::RabbitInfinity()
{
    GlobalData::getInstance()->setWolfPlayer(false);
}

bool RabbitInfinity::init()
{
    if (!BrakmoorSceneLayer::init())
        return false;
    GlobalData::getInstance()->setGameMode(1);
    attachScene(InfinityScene::create(), true);
    listenToContacts();
    prepareScene();
    return true;
}

void RabbitInfinity::prepareScene()
{
    scheduleOnce([this](float dt) { delayStartGame(dt); }, kStartDelay, "delayStartGame");
}

void RabbitInfinity::delayStartGame(float dt)
{
    SceneLayerBase::update(dt);
    if (m_sceneNode != nullptr)
        m_sceneNode->update(dt);
    std::vector<std::string> items;
    if (runPanelMakers().pickQuickBuyItems)
        items = runPanelMakers().pickQuickBuyItems();
    if (!items.empty())
        showQuickBuyPanel(true);
    resumeGame();
    GlobalData::clearPauseBits(3);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::RESUME_GAME);
}

void RabbitInfinity::update(float dt)
{
    const float before = GlobalData::getInstance()->getDistance();
    if (!runFrameStart(dt, false, false))
        return;
    (void)before;
    ChaseRule::rabbitSide(m_sceneNode, true, false);
}

void RabbitInfinity::onRestartGameHandler(pf::EventCustom*)
{
    if (SceneWrapper* scene = createScene())
        pf::Engine::getInstance()->replaceScene(scene);
}

void RabbitInfinity::onFadeOutEnd()
{
    SceneLayerBase::onFadeOutEnd();
    pushBonusRun(false);
}
