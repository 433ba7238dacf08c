/*
 * Runs the terrain without a fixed stage: each frame the planner extends the ground, then new
 * columns are shown. The base update comes first, and generation precedes showing so that fresh
 * columns can be built in the same frame.
 */
#include "SceneLogic/TerrainInfinity.h"

#include <new>

#include "SceneLogic/InfinityModeAI.h"
#include "SceneLogic/VersusModeAI.h"
#include "data/GlobalData.h"
#include "objects/Boss.h"
#include "platform/Random.h"

TerrainInfinity* TerrainInfinity::create()
{
    TerrainInfinity* terrain = new (std::nothrow) TerrainInfinity();
    if (terrain && terrain->init())
    {
        terrain->autorelease();
        return terrain;
    }
    delete terrain;
    return nullptr;
}

bool TerrainInfinity::init()
{
    if (!TerrainBase::init())
        return false;
    if (GlobalData::getInstance()->getGameMode() > GlobalData::GAME_MODE_INFINITY)
        m_pPlanner = new VersusModeAI();
    else
        m_pPlanner = new InfinityModeAI();
    m_pColInfo = m_pPlanner->getColInfo();
    // Sets the earliest boss position; a draw of 60 gives 31800 px.
    m_nNextBossX = int(float(pf::Random::nextInt(60, 90)) * 530.0f);
    return true;
}

void TerrainInfinity::update(float dt)
{
    TerrainBase::update(dt);
    const int x = int(GlobalData::getInstance()->getDistance());
    m_pPlanner->generateGround(x, false);
    showSceneObjects(x);
}

void TerrainInfinity::reborn()
{
    clearAroundRevive();
}

NpcBase* TerrainInfinity::createByType(int, int x)
{
    // A slot before the limit stays empty for good, as its column is built only once. A boss at
    // 40000 with a draw of 70 moves the limit to 77100.
    if (x < m_nNextBossX)
        return nullptr;
    m_nNextBossX = x + int(float(pf::Random::nextInt(60, 90)) * 530.0f);
    return Boss::create();
}
