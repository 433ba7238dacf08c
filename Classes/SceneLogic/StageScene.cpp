/*
 * Runs a stage level from start to result. init() records the player's figures and the stage
 * length, update() watches the distance and then an end timer, and triggerEnd() rates the
 * difference between the figures now and at the start. GlobalData::sbStageComplete is the shared
 * switch between the running and the ending phase.
 */
#include "SceneLogic/StageScene.h"

#include "UserEvent.h"
#include "SceneLogic/RunEnd.h"
#include "SceneLogic/SceneAI.h"
#include "SceneLogic/StageModeAI.h"
#include "SceneLogic/TerrainStage.h"
#include "data/ConditionGroup.h"
#include "data/ConditionSet.h"
#include "data/GlobalData.h"
#include "data/StageConfigData.h"
#include "foundation/ParamEvent.h"
#include "hud/MainPanel.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"

#include <algorithm>
#include <new>

StageScene* StageScene::create()
{
    auto* scene = new (std::nothrow) StageScene();
    if (scene != nullptr && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool StageScene::init()
{
    if (!CoreScene::init())
        return false;
    GlobalData* data = GlobalData::getInstance();
    m_conditionGroup = ConditionSet::getInstance()->getGroupByLevel(std::max(data->getStageLevel(), 1),
                                                                    data->getWolfPlayer());
    m_startFigures.snapshot();
    setTerrain(TerrainStage::create());
    // Stage data without width or columns counts as none.
    auto* planner = dynamic_cast<StageModeAI*>(SceneAI::GetSceneAI());
    // Null when the current planner is not a stage planner or has no stage loaded; stageLengthOf()
    // then gives the default length.
    StageConfigData* config = planner != nullptr ? planner->getConfigData() : nullptr;
    m_fStageLength = stageLengthOf(config);
    resetBonusCoins();
    return true;
}

float StageScene::stageLengthOf(const StageConfigData* config)
{
    return config != nullptr && config->hasData() ? static_cast<float>(config->width) : kDefaultStageLength;
}

void StageScene::update(float dt)
{
    CoreScene::update(dt);
    if (!GlobalData::sbStageComplete) {
        if (GlobalData::getInstance()->getDistance() > m_fStageLength) {
            GlobalData::sbStageComplete = true;
            m_fEndTimer = 0.0f;
            if (MainPanel* hud = MainPanel::getInstance())
                hud->showSuperModeMask(false);
        }
        // The completing frame ends here too, so the timer gets its first dt on the next frame.
        return;
    }
    m_fEndTimer += dt;
    if (tagRUN_END_RULE::isDue(m_fEndTimer, kEndDelay, m_player, m_enemy))
        triggerEnd();
}

void StageScene::triggerEnd()
{
    // update() can ask again on later frames while the end is due, so the flag is what keeps the
    // event single.
    if (!GlobalData::sbStageComplete || m_bEndSent)
        return;
    m_bEndSent = true;
    ConditionItem now;
    now.snapshot();
    ConditionItem figures = now - m_startFigures;
    ConditionItem* best = nullptr;
    if (m_conditionGroup != nullptr) {
        // Goes from the hardest tier down and stops at the first match: figures that meet tiers 1
        // and 2 but not 3 send tier 2. With no match best stays null.
        for (int tier = 3; tier >= 1 && best == nullptr; --tier) {
            ConditionItem* item = m_conditionGroup->getItemByLv(tier);
            if (item != nullptr && figures.satisfy(item))
                best = item;
        }
    }
    // The event and the figures live on this stack frame, so a listener must copy what it wants to
    // keep.
    ParamEvent event(UserEvent::STAGE_END, best, &figures);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}
