// The help tab of the settings: one page of text. No button reaches it.
#pragma once

#include "screens/GameSettingBase.h"

class SceneWrapper;
namespace pf {
class SystemLabel;
}

class HelpPanel : public GameSettingBase
{
public:
    static SceneWrapper* createScene();
    // Autoreleased; null when init fails.
    static HelpPanel* create();
    bool init() override;
    void onClickHelpBtnHandler(pf::Ref* sender) override;

protected:
    HelpPanel() = default;
    ~HelpPanel() override = default;

private:
    pf::SystemLabel* m_helpLabel = nullptr;
};
