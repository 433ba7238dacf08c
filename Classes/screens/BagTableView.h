// The shop's bag: every owned item with a store row and a count above 0, in
// store order. The shop refreshes it when a bought icon arrives.
#pragma once

#include "SpriteBase.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <map>
#include <string>
#include <vector>

namespace pf {
class Sprite;
class TableView;
}

class BagTableView : public SpriteBase, public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    static BagTableView* create();
    bool init() override;
    // Reloads the table when an item newly appeared, else asks every cell to
    // show its count again.
    void updatePanel();
    void pickNonZeroItems(const std::map<std::string, int>& counts);

    ssize_t numberOfCellsInTableView(pf::TableView* table) override;
    pf::Size tableCellSizeForIndex(pf::TableView* table, ssize_t idx) override;
    pf::TableViewCell* tableCellAtIndex(pf::TableView* table, ssize_t idx) override;
    void scrollViewDidScroll(pf::TableView* table) override;
    void scrollViewDidZoom(pf::TableView* table) override;
    void tableCellTouched(pf::TableView* table, pf::TableViewCell* cell) override;

    pf::TableView* getTableView() const { return m_tableView; }
    const std::vector<std::string>& getOwnedNames() const { return m_ownedNames; }
    int getRefreshCount() const { return m_nRefreshes; }

protected:
    BagTableView() = default;
    ~BagTableView() override = default;

private:
    pf::TableView* m_tableView = nullptr;
    std::map<std::string, int> m_lastCounts;
    std::vector<std::string> m_ownedNames;
    pf::Sprite* m_scrollbar = nullptr;
    int m_nStoreRows = 0;
    int m_nRefreshes = 0;
};
