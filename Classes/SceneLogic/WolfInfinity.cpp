/*
 * Sets up and drives the endless run on the wolf side. The constructor sets the side flag, init
 * attaches an InfinityScene and the contact listeners, and prepareScene schedules delayStartGame,
 * which steps the scene once before it releases the run. From then on update applies the wolf's
 * chase rule after each frame that runFrameStart lets through. A restart replaces the whole scene.
 */
#include "SceneLogic/WolfInfinity.h"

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

SceneWrapper* WolfInfinity::createScene()
{
    return wrapNewLayer([]() -> BrakmoorSceneLayer* { return create(); });
}

WolfInfinity* WolfInfinity::create()
{
    return initNewLayer(new (std::nothrow) WolfInfinity());
}

WolfInfinity::WolfInfinity()
{
    // Set here rather than in init, so the flag already holds when InfinityScene::create() builds
    // the scene.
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
    scheduleDelayedStart();
}

void WolfInfinity::delayStartGame(float dt)
{
    stepSceneOnce(dt);
    // The list only decides whether the panel opens and is not handed to it. With no maker set it
    // stays empty, the panel is skipped and the run is released all the same.
    std::vector<std::string> items;
    if (runPanelMakers().pickQuickBuyItems)
        items = runPanelMakers().pickQuickBuyItems();
    if (!items.empty())
        showQuickBuyPanel(true);
    releaseRun();
}

void WolfInfinity::update(float dt)
{
    // Read before runFrameStart, so the border given to wolfSide belongs to the start of the
    // frame: distance 3000 and width 1280 give 4280, whatever the frame step does to the distance.
    const float before = GlobalData::getInstance()->getDistance();
    if (!runFrameStart(dt, false, false))
        return;
    ChaseRule::wolfSide(m_sceneNode, before + GlobalData::sScreenWidth, false, false);
}

void WolfInfinity::onRestartGameHandler(pf::EventCustom*)
{
    replaceWith(createScene());
}

void WolfInfinity::onFadeOutEnd()
{
    SceneLayerBase::onFadeOutEnd();
    pushBonusRun(true);
}
