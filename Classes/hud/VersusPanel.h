// The versus entry of the role upgrade screen: the two daily versus tasks with a
// tick once today's reward for each was granted, and a fight button that starts
// a versus battle. Its close button asks the screen (through SHOW_VERSUS_PANEL
// with 0) to remove it. Fight is ignored while the screen's waiting panel is up.
#pragma once

#include "SpriteBase.h"

namespace pf {
class Node;
class Ref;
class Sprite;
}

class VersusPanel : public SpriteBase
{
public:
    static constexpr int kTaskGroupTag = 4609;

    // Autoreleased; null when init fails. Runs the side's daily reset first.
    static VersusPanel* create();
    bool init() override;

    void onClickCloseBtnHandler(pf::Ref* sender);
    void onClickFightBtnHandler(pf::Ref* sender);

    pf::Sprite* getWindow() const { return m_window; }
    pf::Node* getEnergyPrompt() const { return m_energyPrompt; }
    pf::Sprite* getBattleTick() const { return m_battleTick; }
    pf::Sprite* getKillTick() const { return m_killTick; }

    // Today's versus counters of the side back to 0 on a new day.
    static void resetVersusDay();

protected:
    VersusPanel() = default;
    ~VersusPanel() override = default;

private:
    bool isWaitingForServer() const;

    pf::Sprite* m_window = nullptr;
    pf::Node* m_energyPrompt = nullptr;
    pf::Sprite* m_battleTick = nullptr;
    pf::Sprite* m_killTick = nullptr;
};
