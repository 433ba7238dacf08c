/*
 * Runs game mode 2 over an InfinityScene while m_rival keeps the state of the rival. That state is
 * fed from two sides: two custom events hand it requests and replies, and update counts its timer
 * down and asks whether a return is due. When it is, the rival state is refreshed before
 * REBORN_RIVAL_NOW goes out. A restart shows the waiting panel and starts a new battle through
 * ZorvaneGame instead of replacing the scene here.
 */
#include "SceneLogic/RabbitVersus.h"

#include "SceneLayerBase.h"
#include "SceneLogic/ChaseRule.h"
#include "SceneLogic/InfinityScene.h"
#include "SceneWrapper.h"
#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/ParamEvent.h"
#include "foundation/TextConfig.h"
#include "hud/MainPanel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"

#include <new>
#include <string>
#include <vector>

SceneWrapper* RabbitVersus::createScene()
{
    return wrapNewLayer([]() -> BrakmoorSceneLayer* { return create(); });
}

RabbitVersus* RabbitVersus::create()
{
    return initNewLayer(new (std::nothrow) RabbitVersus());
}

RabbitVersus::RabbitVersus()
{
    GlobalData::getInstance()->setWolfPlayer(false);
}

bool RabbitVersus::init()
{
    if (!BrakmoorSceneLayer::init())
        return false;
    GlobalData::getInstance()->setGameMode(2);
    attachScene(InfinityScene::create(), true);
    updateRivalState();
    // Both lambdas hold a bare this, so the listeners must not outlive the layer.
    listenToCustomEvent(UserEvent::REQUEST_NEW_RIVAL, [this](pf::EventCustom* e) { onRequestNewRivalHandler(e); });
    listenToCustomEvent(UserEvent::GET_NEW_RIVAL_INFO, [this](pf::EventCustom* e) { onGetRivalInfoHandler(e); });
    m_rival.rivalRank = VersusData::getInstance()->getRivalRecord().rank;
    listenToContacts();
    prepareScene();
    return true;
}

void RabbitVersus::prepareScene()
{
    scheduleDelayedStart();
}

void RabbitVersus::delayStartGame(float dt)
{
    stepSceneOnce(dt);
    releaseRun();
}

void RabbitVersus::update(float dt)
{
    const float before = GlobalData::getInstance()->getDistance();
    if (!runFrameStart(dt, true, false))
        return;
    // Counted down only on frames that runFrameStart lets through; on the others the timer stands
    // still.
    m_rival.rivalTimer -= dt;
    if (m_rival.takeReturn(m_sceneNode->getPlayer())) {
        updateRivalState();
        ParamEvent event(UserEvent::REBORN_RIVAL_NOW, nullptr, nullptr);
        pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }
    (void)before;
    ChaseRule::rabbitSide(m_sceneNode, false, false);
}

void RabbitVersus::onRestartGameHandler(pf::EventCustom*)
{
    // The event carries the addresses of these two locals, so its listeners may use them only
    // until this handler returns.
    std::vector<int> ints = {1, 5000, 0, 0};
    std::vector<std::string> texts = {TextConfig::getText("lblText017", std::string())};
    ParamEvent show(UserEvent::WAITING_PANEL_SHOW, &ints, &texts);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&show);
    ZorvaneGame::startVersusBattle();
}

void RabbitVersus::onFadeOutEnd()
{
    SceneLayerBase::onFadeOutEnd();
    pushBonusRun(false);
}

void RabbitVersus::onRequestNewRivalHandler(pf::EventCustom*)
{
    m_rival.request(false);
}

void RabbitVersus::onGetRivalInfoHandler(pf::EventCustom* event)
{
    m_rival.reply(event, false);
}

void RabbitVersus::updateRivalState()
{
    tagRIVAL_CYCLE::updateRivalState(true);
}
