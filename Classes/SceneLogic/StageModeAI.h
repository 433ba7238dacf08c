// The planner of a stage run: the stage file's column map, whole.
#pragma once

#include "SceneLogic/SceneAI.h"

class StageModeAI : public SceneAI
{
public:
    StageModeAI() = default;
    ~StageModeAI() override;

    // Drops the previous stage and takes a copy of stage `id`; without data
    // the planner has no map (and no settings). Always true.
    bool loadStage(int id);
    // The loaded stage, or null.
    StageConfigData* getConfigData() const { return configData; }

private:
    StageConfigData* configData = nullptr;
};
