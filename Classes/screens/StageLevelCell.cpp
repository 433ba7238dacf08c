/*
 * Keeps the chosen stage cell enlarged through the shared s_pSelectedItem; when the delayed click
 * fires, it stores the cell's stage level and then changes to the stage scene of the chosen side.
 */
#include "screens/StageLevelCell.h"

#include "ZorvaneGame.h"
#include "data/GlobalData.h"

StageLevelCell* StageLevelCell::s_pSelectedItem = nullptr;

StageLevelCell* StageLevelCell::create()
{
    StageLevelCell* cell = new StageLevelCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

StageLevelCell::~StageLevelCell()
{
    s_pSelectedItem = nullptr;
}

void StageLevelCell::selectCurrentItem()
{
    if (s_pSelectedItem == this)
        return;
    if (s_pSelectedItem != nullptr)
        s_pSelectedItem->setSelected(false);
    s_pSelectedItem = this;
    setSelected(true);
}

void StageLevelCell::delayCallClickHandler(float)
{
    GlobalData* data = GlobalData::getInstance();
    // Indexes start at 0 and levels at 1, so index 4 is stored as level 5.
    data->setStageLevel(getIndex() + 1);
    // The stage run layers are registered under their scene codes.
    ZorvaneGame::changeScene(data->getWolfPlayer() ? SCENE_WOLF_STAGE : SCENE_RABBIT_STAGE);
}
