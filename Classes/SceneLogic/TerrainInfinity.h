// The terrain of the endless and versus runs: makes the generating planner,
// asks it for more course every frame and places boss pickups at boss slots
// 530 x rand(60..90) px apart.
#pragma once

#include "SceneLogic/TerrainBase.h"

class TerrainInfinity : public TerrainBase
{
public:
    static TerrainInfinity* create();

    bool init() override;
    void update(float dt) override;
    void reborn() override;
    NpcBase* createByType(int code, int x) override;

    int getNextBossX() const { return m_nNextBossX; }

protected:
    TerrainInfinity() = default;

private:
    int m_nNextBossX = 0;
};
