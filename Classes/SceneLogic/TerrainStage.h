// The terrain of a stage run: the stage file's whole column map, and the run's
// jump physics from the stage's settings.
#pragma once

#include "SceneLogic/TerrainBase.h"

class StageModeAI;

class TerrainStage : public TerrainBase
{
public:
    static TerrainStage* create();

    // Loads the current stage level (at least 1); with stage data, takes its
    // speed, gravity and jump heights.
    bool init() override;
    void update(float dt) override;
    void reborn() override;

    StageModeAI* getStagePlanner() const;

protected:
    TerrainStage() = default;
};
