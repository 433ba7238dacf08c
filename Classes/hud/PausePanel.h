// The pause menu over a dimmed run: continue, and outside a bonus run and the
// jump tutorial also replay, shop, home and (stage mode) the stage selection.
// It never removes itself; the screen base closes it on RESUME_GAME.
#pragma once

#include "SpriteBase.h"

namespace pf {
class Event;
class Node;
class Ref;
class Touch;
}

class PausePanel : public SpriteBase
{
public:
    // Autoreleased; null when init fails. The buttons follow the mode and the
    // tutorial state at creation.
    static PausePanel* create();
    bool init() override;

    // Clears pause flags 4 and 7, then sends RESUME_GAME.
    virtual void resumeCallback(pf::Ref* sender);
    // Restarts the run (RESTART_GAME) when the energy allows, else shows the prompt.
    virtual void replayCallback(pf::Ref* sender);
    virtual void menuCallback(pf::Ref* sender);
    virtual bool onTouchBegan(pf::Touch* touch, pf::Event* event);
    virtual void onTouchEnded(pf::Touch* touch, pf::Event* event);
    void onClickShopBtnHandler(pf::Ref* sender);
    void onClickHomeBtnHandler(pf::Ref* sender);
    // Ends the energy prompt.
    void doAction1();

    // The prompt's holder (an `EnergyPrompt`), a child of the panel while shown.
    pf::Node* getEnergyPrompt() const { return m_energyPrompt; }

protected:
    PausePanel() = default;

private:
    pf::Node* m_energyPrompt = nullptr;  // child while shown
};
