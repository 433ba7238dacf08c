// The five-second offer of one item of the hero's side at some run starts, for
// its shop price in coins or jewels. The run goes on underneath. It ends with
// QUICK_BUY_HIDE (user data: the bought item's id, or null), on which the run
// layer removes it; it touches nothing of itself after sending that.
#pragma once

#include "SpriteBase.h"

#include <string>
#include <vector>

class ProgressBar;
namespace pf {
class Ref;
}

class QuickBuyPanel : public SpriteBase
{
public:
    static constexpr float kOfferSeconds = 5.0f;
    static constexpr float kBlinkBelow = 2.0f;
    static constexpr int kStatSource = 1102;

    // The side's candidates ("watermelon", "ambrosia" wolf; "pear", "wing"
    // rabbit) that have a shop row, in that order.
    static std::vector<std::string> pickItems();
    // The id of an offered name (8, 10, 12, 17); 0 for any other.
    static int itemIdOf(const std::string& name);

    // Autoreleased; null when init fails.
    static QuickBuyPanel* create();
    bool init() override;

    virtual void onClickBuyCallback(pf::Ref* sender);
    void update(float dt) override;

    int getItemId() const { return m_nItemId; }
    int getCostType() const { return m_nCostType; }
    int getCost() const { return m_nCost; }
    float getSecondsLeft() const { return m_fSecondsLeft; }
    ProgressBar* getTimerBar() const { return m_timerBar; }

protected:
    QuickBuyPanel() = default;
    ~QuickBuyPanel() override = default;

private:
    void close(const int* boughtId);

    ProgressBar* m_timerBar = nullptr;
    float m_fSecondsLeft = kOfferSeconds;
    int m_nItemId = 0;
    int m_nCostType = 0;
    int m_nCost = 0;
    bool m_bClosed = false;
};
