// The in-run item selection panel: a column of the owned items at the right
// edge, with a one-time guide hand. Nothing in the game opens it; the HUD's
// HIDE_SETTING_PANEL handler is its only counterpart.
#pragma once

#include "SpriteBase.h"

#include <vector>

class BagItem;
namespace pf {
class Ref;
class Sprite;
}

class SettingPanel : public SpriteBase
{
public:
    static constexpr unsigned kHintShownFlag = 0x200;

    // For tests: the game never makes one.
    static SettingPanel* create();
    bool init() override;
    void update(float) override {}
    // Sends HIDE_SETTING_PANEL; no button is bound to it.
    void onClickOkayBtnHandler(pf::Ref* sender);

    const std::vector<BagItem*>& getItems() const { return m_items; }
    pf::Sprite* getGuideHand() const { return m_guideHand; }

protected:
    SettingPanel() = default;
    ~SettingPanel() override = default;

private:
    std::vector<BagItem*> m_items;  // children of the column
    pf::Sprite* m_guideHand = nullptr;
};
