// The stage badge that the stage condition and result panels place in their
// corner: the current stage's number, lock and stars; a click opens a new stage
// selection. Always touchable.
#pragma once

#include "screens/StageLevelItemBase.h"

class StageLevelButton : public StageLevelItemBase
{
public:
    static StageLevelButton* create();
    void delayCallClickHandler(float dt) override;

protected:
    StageLevelButton() { m_fNormalScale = 1.0f; }
    ~StageLevelButton() override = default;
};
