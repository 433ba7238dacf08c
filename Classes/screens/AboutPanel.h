// The about tab of the settings: the about picture.
#pragma once

#include "screens/GameSettingBase.h"

class SceneWrapper;

class AboutPanel : public GameSettingBase
{
public:
    static SceneWrapper* createScene();
    // Autoreleased; null when init fails.
    static AboutPanel* create();
    bool init() override;
    void onClickAboutBtnHandler(pf::Ref* sender) override;

protected:
    AboutPanel() = default;
    ~AboutPanel() override = default;
};
