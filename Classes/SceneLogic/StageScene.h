// The gameplay scene of a stage level: the stage terrain; the run is complete
// once the distance passes the stage length (15900 px without stage data), and
// STAGE_END follows within 5 s with the best star tier the run's own figures
// satisfy (tier 3, 2, then 1) and those figures.
#pragma once

#include "SceneLogic/CoreScene.h"
#include "data/ConditionItem.h"

class ConditionGroup;
class StageConfigData;

class StageScene : public CoreScene
{
public:
    static constexpr float kDefaultStageLength = 15900.0f;
    static constexpr float kEndDelay = 5.0f;

    static StageScene* create();
    bool init() override;
    void update(float dt) override;
    // STAGE_END once per run, and only when the run is complete.
    void triggerEnd();
    float getStageLength() const { return m_fStageLength; }
    // The stage data's width; 15900 without data, or with no width or no columns.
    static float stageLengthOf(const StageConfigData* config);
    float getEndTimer() const { return m_fEndTimer; }
    ConditionGroup* getConditionGroup() const { return m_conditionGroup; }

protected:
    StageScene() = default;

private:
    ConditionItem m_startFigures;
    ConditionGroup* m_conditionGroup = nullptr;
    float m_fEndTimer = 0.0f;
    float m_fStageLength = kDefaultStageLength;
    bool m_bEndSent = false;
};
