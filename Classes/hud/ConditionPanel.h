// The panel that opens a stage run: the stage's three star tiers with the
// conditions of each, and start, shop and home buttons. Start sends STAGE_BEGIN;
// the screen base then hides the panel. Children: "start", "shop", "home" and
// "lines", which holds the tier lines named "tier1" to "tier3".
#pragma once

#include "SpriteBase.h"

namespace pf {
class Ref;
}

class ConditionPanel : public SpriteBase
{
public:
    static constexpr int kMaxStageLevel = 45;

    // Autoreleased; null when init fails.
    static ConditionPanel* create();
    bool init() override;

    void onClickStartBtnCallback(pf::Ref* sender);
    void onClickShopBtnCallback(pf::Ref* sender);
    void onClickHomeBtnHandler(pf::Ref* sender);
    // Bound by nothing.
    void onClickCloseBtnCallback(pf::Ref* sender);

protected:
    ConditionPanel() = default;
    ~ConditionPanel() override = default;

private:
    void addScenery();
    void addLines();
};
