#include "SceneLogic/WolfInfinity.h"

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

SceneWrapper* WolfInfinity::createScene()
{
    SceneWrapper* scene = SceneWrapper::create();
    WolfInfinity* layer = create();
    if (scene == nullptr || layer == nullptr)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

WolfInfinity* WolfInfinity::create()
{
    auto* layer = new (std::nothrow) WolfInfinity();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

WolfInfinity::WolfInfinity()
{
    GlobalData::getInstance()->setWolfPlayer(true);
}

bool WolfInfinity::init()
{
    if (!BrakmoorSceneLayer::init())
        return false;
    GlobalData::getInstance()->setGameMode(1);
    attachScene(InfinityScene::create(), false);
    listenToContacts();
    prepareScene();
    return true;
}

void WolfInfinity::prepareScene()
{
    scheduleOnce([this](float dt) { delayStartGame(dt); }, kStartDelay, "delayStartGame");
}

void WolfInfinity::delayStartGame(float dt)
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

void WolfInfinity::update(float dt)
{
    const float before = GlobalData::getInstance()->getDistance();
    if (!runFrameStart(dt, false, false))
        return;
    ChaseRule::wolfSide(m_sceneNode, before + GlobalData::sScreenWidth, false, false);
}

void WolfInfinity::onRestartGameHandler(pf::EventCustom*)
{
    if (SceneWrapper* scene = createScene())
        pf::Engine::getInstance()->replaceScene(scene);
}

void WolfInfinity::onFadeOutEnd()
{
    SceneLayerBase::onFadeOutEnd();
    pushBonusRun(true);
}
