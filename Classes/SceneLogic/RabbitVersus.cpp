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
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"

#include <new>
#include <string>
#include <vector>

SceneWrapper* RabbitVersus::createScene()
{
    SceneWrapper* scene = SceneWrapper::create();
    RabbitVersus* layer = create();
    if (scene == nullptr || layer == nullptr)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

RabbitVersus* RabbitVersus::create()
{
    auto* layer = new (std::nothrow) RabbitVersus();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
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
    listenToCustomEvent(UserEvent::REQUEST_NEW_RIVAL, [this](pf::EventCustom* e) { onRequestNewRivalHandler(e); });
    listenToCustomEvent(UserEvent::GET_NEW_RIVAL_INFO, [this](pf::EventCustom* e) { onGetRivalInfoHandler(e); });
    m_rival.rivalRank = VersusData::getInstance()->getRivalRecord().rank;
    listenToContacts();
    prepareScene();
    return true;
}

void RabbitVersus::prepareScene()
{
    scheduleOnce([this](float dt) { delayStartGame(dt); }, kStartDelay, "delayStartGame");
}

void RabbitVersus::delayStartGame(float dt)
{
    SceneLayerBase::update(dt);
    if (m_sceneNode != nullptr)
        m_sceneNode->update(dt);
    resumeGame();
    GlobalData::clearPauseBits(3);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::RESUME_GAME);
}

void RabbitVersus::update(float dt)
{
    const float before = GlobalData::getInstance()->getDistance();
    if (!runFrameStart(dt, true, false))
        return;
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
