#include "SceneLogic/RabbitStageLayer.h"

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
#include "units/RabbitPlayer.h"

#include <new>
#include <string>
#include <vector>

SceneWrapper* RabbitStageLayer::createScene()
{
    SceneWrapper* scene = SceneWrapper::create();
    RabbitStageLayer* layer = create();
    if (scene == nullptr || layer == nullptr)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

RabbitStageLayer* RabbitStageLayer::create()
{
    auto* layer = new (std::nothrow) RabbitStageLayer();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

RabbitStageLayer::RabbitStageLayer()
{
    GlobalData::getInstance()->setWolfPlayer(false);
}

bool RabbitStageLayer::init()
{
    if (!BrakmoorSceneLayer::init())
        return false;
    m_bItemGuidePending = (GlobalData::getGuideFlags() & 0xF0u) == 0;
    if (MainPanel* hud = MainPanel::getInstance())
        hud->setJumpBtnEnable(!m_bItemGuidePending);
    GlobalData::getInstance()->setGameMode(0);
    attachScene(StageScene::create(), true);
    listenToContacts();
    prepareScene();
    return true;
}

void RabbitStageLayer::prepareScene()
{
    if (MainPanel* hud = MainPanel::getInstance())
        hud->showSuperModeMask(false);
    if (GlobalData::getInstance()->getWolfPlayer() || GlobalData::getInstance()->getStageLevel() > 1)
        showConditionPanel(true);
    scheduleOnce([this](float dt) { delayStartGame(dt); }, kStartDelay, "delayStartGame");
}

void RabbitStageLayer::delayStartGame(float dt)
{
    SceneLayerBase::update(dt);
    if (m_sceneNode != nullptr)
        m_sceneNode->update(dt);
    if (!GlobalData::getInstance()->getWolfPlayer() && GlobalData::getInstance()->getStageLevel() <= 1) {
        resumeGame();
        GlobalData::clearPauseBits(3);
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::RESUME_GAME);
        return;
    }
    pauseGame();
    GlobalData::setPauseBits(3);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::PAUSE_GAME);
}

void RabbitStageLayer::update(float dt)
{
    const float before = GlobalData::getInstance()->getDistance();
    if (!runFrameStart(dt, false, true))
        return;
    if (m_bItemGuidePending) {
        guideCheck();
        m_bItemGuidePending = (GlobalData::getGuideFlags() & 0xF0u) == 0;
    }
    (void)before;
    ChaseRule::rabbitSide(m_sceneNode, true, true);
}

void RabbitStageLayer::onRestartGameHandler(pf::EventCustom*)
{
    if (SceneWrapper* scene = createScene())
        pf::Engine::getInstance()->replaceScene(scene);
}

void RabbitStageLayer::onFadeOutEnd()
{
    SceneLayerBase::onFadeOutEnd();
    pushBonusRun(false);
}

void RabbitStageLayer::guideCheck()
{
    MainPanel* hud = MainPanel::getInstance();
    PlayerBase* hero = m_sceneNode != nullptr ? m_sceneNode->getPlayer() : nullptr;
    EnemyBase* wolf = m_sceneNode != nullptr ? m_sceneNode->getEnemy() : nullptr;
    auto* rabbit = dynamic_cast<RabbitPlayer*>(hero);
    if (hud == nullptr || rabbit == nullptr || wolf == nullptr || hud->getGuideType() > 0)
        return;
    if (GlobalData::getInstance()->getNumOfLeaves() <= 0 || hero->getPositionX() <= 5888.0f)
        return;
    for (int buff : {290, 289, 291, 516, 517, 1108}) {
        if (wolf->hasBuff(buff))
            return;
    }
    for (int buff : {517, 1108, 291}) {
        if (hero->hasBuff(buff))
            return;
    }
    if (wolf->getPositionX() <= GlobalData::getInstance()->getDistance())
        return;
    rabbit->updateGuideFlags(1, true);
}
