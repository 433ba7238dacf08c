// The shop's list of the four run items for sale: unlocked ones first, each row
// with icon, tip, price and currency and its buy button.
#pragma once

#include "SpriteBase.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <string>
#include <vector>

namespace pf {
class Sprite;
class TableView;
}

class ShopTableView : public SpriteBase, public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    static ShopTableView* create();
    bool init() override;

    ssize_t numberOfCellsInTableView(pf::TableView* table) override;
    pf::Size tableCellSizeForIndex(pf::TableView* table, ssize_t idx) override;
    pf::TableViewCell* tableCellAtIndex(pf::TableView* table, ssize_t idx) override;
    void scrollViewDidScroll(pf::TableView* table) override;
    void scrollViewDidZoom(pf::TableView* table) override;
    void tableCellTouched(pf::TableView* table, pf::TableViewCell* cell) override;

    // The shop order: of knife, peach, gourd and elixir the unlocked first.
    static std::vector<std::string> orderItems(const std::vector<std::string>& unlocked);
    // The bar's y for a scroll offset `o` within [min, max], kept in 32..288.
    static float scrollbarY(float o, float min, float max);

    pf::TableView* getTableView() const { return m_tableView; }
    pf::Sprite* getScrollbar() const { return m_scrollbar; }
    const std::vector<std::string>& getItemNames() const { return m_itemNames; }

protected:
    ShopTableView() = default;
    ~ShopTableView() override = default;

private:
    pf::TableView* m_tableView = nullptr;
    pf::Sprite* m_scrollbar = nullptr;
    std::vector<std::string> m_itemNames;
    int m_nRows = 0;
};
