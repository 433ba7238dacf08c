/*
 * Sets up game mode 1 with the wolf flag off and drives it frame by frame. init attaches an
 * InfinityScene before prepareScene schedules the delayed start, and that start steps the scene
 * once and then releases the run. In update, runFrameStart decides whether the frame goes on to
 * the chase rule. A restart replaces the scene with a newly made one.
 */
#include "SceneLogic/RabbitInfinity.h"

#include "SceneLayerBase.h"
#include "SceneLogic/ChaseRule.h"
#include "SceneLogic/InfinityScene.h"
#include "SceneWrapper.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "hud/MainPanel.h"
#include "hud/PropItemWrapper.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"

#include <new>
#include <string>
#include <vector>

SceneWrapper* RabbitInfinity::createScene()
{
    return wrapNewLayer([]() -> BrakmoorSceneLayer* { return create(); });
}

RabbitInfinity* RabbitInfinity::create()
{
    return initNewLayer(new (std::nothrow) RabbitInfinity());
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
    scheduleDelayedStart();
}

void RabbitInfinity::delayStartGame(float dt)
{
    stepSceneOnce(dt);
    std::vector<std::string> items;
    // The maker may be unset; items then stays empty and no panel is opened.
    if (runPanelMakers().pickQuickBuyItems)
        items = runPanelMakers().pickQuickBuyItems();
    if (!items.empty())
        showQuickBuyPanel(true);
    releaseRun();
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
    replaceWith(createScene());
}

void RabbitInfinity::onFadeOutEnd()
{
    // Names SceneLayerBase outright, so an override in BrakmoorSceneLayer would be passed over.
    SceneLayerBase::onFadeOutEnd();
    pushBonusRun(false);
}
