/*
 * Runs game mode 0 with the wolf flag off, with a condition panel in front of the run and an item
 * guide inside it. init works out whether the guide is still due, attaches a StageScene and
 * schedules the delayed start, which either releases the run or holds it behind the panel. While
 * the guide is due, update asks guideCheck on each frame that runs whether its conditions are met.
 */
#include "SceneLogic/RabbitStageLayer.h"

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
#include "units/RabbitPlayer.h"

#include <new>
#include <string>
#include <vector>

SceneWrapper* RabbitStageLayer::createScene()
{
    return wrapNewLayer([]() -> BrakmoorSceneLayer* { return create(); });
}

RabbitStageLayer* RabbitStageLayer::create()
{
    return initNewLayer(new (std::nothrow) RabbitStageLayer());
}

RabbitStageLayer::RabbitStageLayer()
{
    GlobalData::getInstance()->setWolfPlayer(false);
}

bool RabbitStageLayer::init()
{
    if (!BrakmoorSceneLayer::init())
        return false;
    // The guide is due while bits 4 to 7 are all clear: flags of 0x0F leave it pending, 0x10
    // settles it.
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
    scheduleDelayedStart();
}

void RabbitStageLayer::delayStartGame(float dt)
{
    stepSceneOnce(dt);
    // The exact opposite of the test in prepareScene, so the run is released at once just when no
    // panel was asked for.
    if (!GlobalData::getInstance()->getWolfPlayer() && GlobalData::getInstance()->getStageLevel() <= 1) {
        releaseRun();
        return;
    }
    // A start pressed before now has already taken the panel and begun the run.
    if (getConditionPanel() != nullptr)
        holdRun();
}

void RabbitStageLayer::update(float dt)
{
    const float before = GlobalData::getInstance()->getDistance();
    if (!runFrameStart(dt, false, true))
        return;
    if (m_bItemGuidePending) {
        guideCheck();
        // Read again because guideCheck may have changed the flags; once one of the four bits is
        // set, the check is no longer made.
        m_bItemGuidePending = (GlobalData::getGuideFlags() & 0xF0u) == 0;
    }
    (void)before;
    ChaseRule::rabbitSide(m_sceneNode, true, true);
}

void RabbitStageLayer::onRestartGameHandler(pf::EventCustom*)
{
    replaceWith(createScene());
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
    // updateGuideFlags is called on a RabbitPlayer; another kind of hero gives null here and ends
    // the check.
    auto* rabbit = dynamic_cast<RabbitPlayer*>(hero);
    if (hud == nullptr || rabbit == nullptr || wolf == nullptr || hud->getGuideType() > 0)
        return;
    if (GlobalData::getInstance()->getNumOfLeaves() <= 0 || hero->getPositionX() <= 5888.0f)
        return;
    // 517, 1108 and 291 bar the guide on either unit, while 290, 289 and 516 do so on the wolf
    // alone.
    for (int buff : {290, 289, 291, 516, 517, 1108}) {
        if (wolf->hasBuff(buff))
            return;
    }
    for (int buff : {517, 1108, 291}) {
        if (hero->hasBuff(buff))
            return;
    }
    // With a distance of 6000, a wolf at 6000 still bars the guide and one at 6001 does not.
    if (wolf->getPositionX() <= GlobalData::getInstance()->getDistance())
        return;
    rabbit->updateGuideFlags(1, true);
}
