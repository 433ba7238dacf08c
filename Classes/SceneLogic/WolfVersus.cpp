/*
 * Drives the timed run of the wolf against successive rivals. The layer owns one rival cycle,
 * m_rival: the two rival events feed its request and its reply, and update counts its timer down
 * and asks it whether a rival is due back. When one is, the rival state is refreshed first and
 * REBORN_RIVAL_NOW is sent after it. A restart goes through ZorvaneGame instead of replacing the
 * scene here.
 */
#include "SceneLogic/WolfVersus.h"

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

SceneWrapper* WolfVersus::createScene()
{
    return wrapNewLayer([]() -> BrakmoorSceneLayer* { return create(); });
}

WolfVersus* WolfVersus::create()
{
    return initNewLayer(new (std::nothrow) WolfVersus());
}

WolfVersus::WolfVersus()
{
    GlobalData::getInstance()->setWolfPlayer(true);
}

bool WolfVersus::init()
{
    if (!BrakmoorSceneLayer::init())
        return false;
    GlobalData::getInstance()->setGameMode(2);
    attachScene(InfinityScene::create(), false);
    // Called once at the start and again on each return of a rival, both times before anything is
    // told about the new one.
    updateRivalState();
    listenToCustomEvent(UserEvent::REQUEST_NEW_RIVAL, [this](pf::EventCustom* e) { onRequestNewRivalHandler(e); });
    listenToCustomEvent(UserEvent::GET_NEW_RIVAL_INFO, [this](pf::EventCustom* e) { onGetRivalInfoHandler(e); });
    // Seeds the cycle with the rank of the current rival record before the delayed start is
    // scheduled.
    m_rival.rivalRank = VersusData::getInstance()->getRivalRecord().rank;
    listenToContacts();
    prepareScene();
    return true;
}

void WolfVersus::prepareScene()
{
    scheduleDelayedStart();
}

void WolfVersus::delayStartGame(float dt)
{
    stepSceneOnce(dt);
    releaseRun();
}

void WolfVersus::update(float dt)
{
    const float before = GlobalData::getInstance()->getDistance();
    if (!runFrameStart(dt, true, false))
        return;
    // Counted only in frames that runFrameStart lets through, so held frames cost no time: 2.0 s
    // at a dt of 0.5 becomes 1.5 s. It comes before takeReturn, which therefore sees this frame's
    // value.
    m_rival.rivalTimer -= dt;
    if (m_rival.takeReturn(m_sceneNode->getPlayer())) {
        updateRivalState();
        // The event lives on the stack and carries no data; a listener must not keep a pointer to
        // it.
        ParamEvent event(UserEvent::REBORN_RIVAL_NOW, nullptr, nullptr);
        pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }
    ChaseRule::wolfSide(m_sceneNode, before + GlobalData::sScreenWidth, false, true);
}

void WolfVersus::onRestartGameHandler(pf::EventCustom*)
{
    // The event gets the addresses of these two locals, so a listener that needs the values after
    // the dispatch has to copy them.
    std::vector<int> ints = {1, 5000, 0, 0};
    std::vector<std::string> texts = {TextConfig::getText("lblText017", std::string())};
    ParamEvent show(UserEvent::WAITING_PANEL_SHOW, &ints, &texts);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&show);
    // Started after the waiting panel has been requested, so the request goes out before any work
    // the new battle does.
    ZorvaneGame::startVersusBattle();
}

void WolfVersus::onFadeOutEnd()
{
    SceneLayerBase::onFadeOutEnd();
    pushBonusRun(true);
}

void WolfVersus::onRequestNewRivalHandler(pf::EventCustom*)
{
    m_rival.request(true);
}

void WolfVersus::onGetRivalInfoHandler(pf::EventCustom* event)
{
    m_rival.reply(event, true);
}

void WolfVersus::updateRivalState()
{
    // Called on the type and not on m_rival, so the cycle held by this layer has no part in the
    // refresh.
    tagRIVAL_CYCLE::updateRivalState(false);
}
