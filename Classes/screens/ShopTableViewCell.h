// One row of the shop list: an item's icon, tip, price and currency, its lock
// prompt while locked, and the buy button that makes one purchase.
#pragma once

#include "platform/ui/TableViewCell.h"

#include <string>

namespace pf {
class BitmapLabel;
class Button;
class Ref;
class Sprite;
}

class ShopTableViewCell : public pf::TableViewCell
{
public:
    static constexpr int kShopSource = 1101;

    static ShopTableViewCell* create();
    bool init() override;
    void setData(const std::string& name);
    // Both statistics go out first; then, with enough currency, the counter
    // rises, the price is paid and "buy_item" carries the flying icon.
    void onClickBuyBtnHandler(pf::Ref* sender);
    // Statistics id: knife 1, peach 2, gourd 3, elixir 4, anything else 1.
    static int statItemId(const std::string& name);
    // Adds `n` to the counter behind an item name; false for a name without one.
    static bool addToItemCounter(const std::string& name, int n);

    const std::string& getName() const { return m_name; }
    int getPrice() const { return m_nPrice; }
    int getCostType() const { return m_nCostType; }
    bool isUnlocked() const { return m_bUnlocked; }
    pf::Button* getBuyButton() const { return m_buyButton; }
    pf::Sprite* getLockPrompt() const { return m_lockPrompt; }
    pf::Sprite* getItemIcon() const { return m_itemIcon; }
    pf::BitmapLabel* getPriceLabel() const { return m_priceLabel; }

protected:
    ShopTableViewCell() = default;
    ~ShopTableViewCell() override = default;

private:
    pf::Sprite* m_itemIcon = nullptr;
    pf::Sprite* m_currencyIcon = nullptr;
    pf::Sprite* m_tip = nullptr;
    pf::BitmapLabel* m_priceLabel = nullptr;
    pf::Sprite* m_lockPrompt = nullptr;
    pf::Button* m_buyButton = nullptr;
    std::string m_name;
    int m_nPrice = 0;
    int m_nCostType = 0;
    bool m_bUnlocked = false;
};
