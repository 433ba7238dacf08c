/*
 * Hands the planner for the current stage level to the base terrain at init, then on each update
 * shows the scene objects for the distance run so far.
 */
#include "SceneLogic/TerrainStage.h"

#include <algorithm>
#include <new>

#include "SceneLogic/StageModeAI.h"
#include "data/GlobalData.h"

TerrainStage* TerrainStage::create()
{
    TerrainStage* terrain = new (std::nothrow) TerrainStage();
    if (terrain && terrain->init())
    {
        terrain->autorelease();
        return terrain;
    }
    delete terrain;
    return nullptr;
}

bool TerrainStage::init()
{
    if (!TerrainBase::init())
        return false;
    StageModeAI* planner = new StageModeAI();
    m_pPlanner = planner;
    planner->loadStage(std::max(1, GlobalData::getInstance()->getStageLevel()));
    m_pColInfo = planner->getColInfo();
    // Without config data the jump speeds keep their earlier values.
    if (planner->getConfigData())
        GlobalData::calcJumpSpeeds(*planner->getConfigData());
    return true;
}

StageModeAI* TerrainStage::getStagePlanner() const
{
    // The unchecked cast relies on init having stored a StageModeAI here.
    return static_cast<StageModeAI*>(m_pPlanner);
}

void TerrainStage::update(float dt)
{
    TerrainBase::update(dt);
    showSceneObjects(int(GlobalData::getInstance()->getDistance()));
}

void TerrainStage::reborn()
{
    clearAroundRevive();
}
