// A cell of the stage selection: touching it selects it, releasing on it starts
// its stage 0.02 s later.
#pragma once

#include "screens/StageLevelItemBase.h"

class StageLevelCell : public StageLevelItemBase
{
public:
    // The selected cell; cleared whenever any cell is destroyed.
    static StageLevelCell* s_pSelectedItem;

    static StageLevelCell* create();
    void selectCurrentItem() override;
    // Stores the stage level, then replaces the scene with the side's stage run.
    void delayCallClickHandler(float dt) override;

protected:
    StageLevelCell() = default;
    ~StageLevelCell() override;
};
