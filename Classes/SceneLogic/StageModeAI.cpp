/*
 * Owns one stage's config and points colInfo into it, so colInfo is cleared before each delete.
 */
#include "SceneLogic/StageModeAI.h"

StageModeAI::~StageModeAI()
{
    colInfo = nullptr;
    delete configData;
}

bool StageModeAI::loadStage(int id)
{
    colInfo = nullptr;
    delete configData;
    configData = StageConfigData::getConfigDataById(id);
    if (configData)
        colInfo = &configData->getColumns();
    return true;
}
