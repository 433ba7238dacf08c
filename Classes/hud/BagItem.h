// One item cell of the in-run item selection panel: the item's icon and count;
// choosing it sends a flying copy of the icon towards the HUD and, once the
// copies are gone, HIDE_SETTING_PANEL. Nothing in the game opens that panel.
#pragma once

#include "platform/nodes/Sprite.h"

#include <string>
#include <vector>

class FlyIcon;
namespace pf {
class Ref;
}

class BagItem : public pf::Sprite
{
public:
    static constexpr double kFlyIconLife = 0.6;
    // The HUD's item type, which never changes: the knife.
    static constexpr int kHudItemType = 11;

    // The selected cell or null; a destroyed cell clears it.
    static BagItem* s_pCurrentSelected;

    // Autoreleased; null when init fails.
    static BagItem* create();
    void setData(const std::string& image, int count, int type);
    void onClickBtnHandler(pf::Ref* sender);
    void update(float dt) override;

    int getType() const { return m_nType; }
    size_t getFlyIconCount() const { return m_flyIcons.size(); }

protected:
    BagItem() = default;
    ~BagItem() override;

private:
    int m_nType = 0;
    std::string m_strImage;
    std::vector<FlyIcon*> m_flyIcons;  // children, oldest first
    double m_dClock = 0.0;
};
