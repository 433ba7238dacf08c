/*
 * Runs the endless and versus scenes on top of CoreScene: init adds the endless terrain,
 * createRoles picks the units for the mode, and update watches for the end. The shared flag
 * sbStageComplete splits update in two: before it is set the versus clock is checked, afterwards
 * the end timer runs until triggerEnd sends STAGE_END.
 */
#include "SceneLogic/InfinityScene.h"

#include "UserEvent.h"
#include "SceneLogic/RunEnd.h"
#include "SceneLogic/TerrainInfinity.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "hud/MainPanel.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "units/RabbitRival.h"
#include "units/WolfPlayer.h"
#include "units/RabbitPlayer.h"
#include "units/WolfRival.h"

#include <new>

InfinityScene* InfinityScene::create()
{
    auto* scene = new (std::nothrow) InfinityScene();
    if (scene != nullptr && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool InfinityScene::init()
{
    if (!CoreScene::init())
        return false;
    setTerrain(TerrainInfinity::create());
    return true;
}

void InfinityScene::createRoles(bool rabbitSide)
{
    // Modes up to GAME_MODE_INFINITY take the base class's units; higher ones get a rival below.
    if (GlobalData::getInstance()->getGameMode() <= GlobalData::GAME_MODE_INFINITY) {
        CoreScene::createRoles(rabbitSide);
        return;
    }
    // A second call must not replace units that already exist.
    if (m_player != nullptr)
        return;
    const float y = GlobalData::sRespawnY;
    if (rabbitSide) {
        m_player = RabbitPlayer::create();
        if (m_player != nullptr)
            addRole(m_player, GlobalData::sKeyPos1, y, true);
        m_enemy = WolfRival::create();
        if (m_enemy != nullptr)
            addRole(m_enemy, GlobalData::sKeyPos2, y, true);
    } else {
        m_player = WolfPlayer::create();
        if (m_player != nullptr)
            addRole(m_player, GlobalData::sKeyPos8, y, true);
        m_enemy = RabbitRival::create();
        if (m_enemy != nullptr)
            addRole(m_enemy, GlobalData::sKeyPos7, y, true);
    }
    markSide(rabbitSide);
}

void InfinityScene::update(float dt)
{
    CoreScene::update(dt);
    if (!GlobalData::sbStageComplete) {
        if (GlobalData::getInstance()->getGameMode() != GlobalData::GAME_MODE_INFINITY &&
            VersusData::getInstance()->getTimeLeft() < 0.0f) {
            GlobalData::sbStageComplete = true;
            m_fEndTimer = 0.0f;
            if (MainPanel* hud = MainPanel::getInstance())
                hud->showSuperModeMask(false);
        }
        // The frame that completes the run returns here too, so the end timer starts counting on
        // the next frame.
        return;
    }
    m_fEndTimer += dt;
    // This can hold on many frames in a row; m_bEndSent keeps the event to one.
    if (tagRUN_END_RULE::isDue(m_fEndTimer, kEndDelay, m_player, m_enemy))
        triggerEnd();
}

void InfinityScene::triggerEnd()
{
    if (!GlobalData::sbStageComplete || m_bEndSent)
        return;
    // Set before dispatching, so a listener that calls triggerEnd again returns at the check
    // above.
    m_bEndSent = true;
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::STAGE_END);
}
