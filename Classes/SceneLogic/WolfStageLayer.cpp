/*
 * Sets up and drives the stage run on the wolf side, which waits for the player before it moves.
 * prepareScene shows the condition panel and schedules delayStartGame; that steps the scene once
 * and then holds the run if the panel is still up. Once running, update applies the wolf's chase
 * rule after each frame that runFrameStart lets through.
 */
#include "SceneLogic/WolfStageLayer.h"

#include "SceneLayerBase.h"
#include "SceneLogic/ChaseRule.h"
#include "SceneLogic/StageScene.h"
#include "SceneWrapper.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "hud/MainPanel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"

#include <new>
#include <string>
#include <vector>

SceneWrapper* WolfStageLayer::createScene()
{
    return wrapNewLayer([]() -> BrakmoorSceneLayer* { return create(); });
}

WolfStageLayer* WolfStageLayer::create()
{
    return initNewLayer(new (std::nothrow) WolfStageLayer());
}

WolfStageLayer::WolfStageLayer()
{
    // Set before init runs, so StageScene::create() already finds the wolf side chosen.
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
    // The HUD may not exist yet; the mask is then left alone and the start goes on.
    if (MainPanel* hud = MainPanel::getInstance())
        hud->showSuperModeMask(false);
    // The panel must be up before the delayed start fires, since delayStartGame takes a missing
    // panel as a sign that the run has already begun.
    showConditionPanel(true);
    scheduleDelayedStart();
}

void WolfStageLayer::delayStartGame(float dt)
{
    stepSceneOnce(dt);
    // A start pressed before now has already taken the panel and begun the run.
    if (getConditionPanel() != nullptr)
        holdRun();
}

void WolfStageLayer::update(float dt)
{
    const float before = GlobalData::getInstance()->getDistance();
    if (!runFrameStart(dt, false, true))
        return;
    (void)before;
    // The right border is read after runFrameStart, so the rule sees the value as this frame left
    // it.
    ChaseRule::wolfSide(m_sceneNode, GlobalData::getInstance()->getRightBorder(), true, false);
}

void WolfStageLayer::onRestartGameHandler(pf::EventCustom*)
{
    // The new layer's constructor and init set the side flag and game mode again, so a restart
    // inherits neither from the old run.
    replaceWith(createScene());
}

void WolfStageLayer::onFadeOutEnd()
{
    SceneLayerBase::onFadeOutEnd();
    pushBonusRun(true);
}
