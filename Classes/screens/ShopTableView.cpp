/*
 * Shows the shop's items as a vertical scrolling list and acts as both data source and delegate of
 * its own table. init fixes the item order, builds the bar and then the table, whose reload calls
 * back here for row count, size and cells. Scrolling comes back through the delegate and moves the
 * bar. The order is worked out in init alone, so a later unlock does not reorder an open list.
 */
#include "screens/ShopTableView.h"

#include "data/GlobalData.h"
#include "platform/base/Log.h"
#include "platform/nodes/Sprite.h"
#include "platform/ui/TableView.h"
#include "screens/ScreenParts.h"
#include "screens/ShopTableViewCell.h"

#include <algorithm>

namespace {

const char* const kItems[] = {"knife", "peach", "gourd", "elixir"};

} // namespace

ShopTableView* ShopTableView::create()
{
    ShopTableView* list = new ShopTableView();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

// Walks kItems rather than `unlocked`, so shop order holds within both groups, and unknown or
// repeated names in the input have no effect. With {elixir, peach} unlocked the result is peach,
// elixir, knife, gourd.
std::vector<std::string> ShopTableView::orderItems(const std::vector<std::string>& unlocked)
{
    std::vector<std::string> open;
    std::vector<std::string> locked;
    for (const char* item : kItems)
        (std::find(unlocked.begin(), unlocked.end(), item) != unlocked.end() ? open : locked).push_back(item);
    open.insert(open.end(), locked.begin(), locked.end());
    return open;
}

float ShopTableView::scrollbarY(float o, float min, float max)
{
    return ScreenParts::scrollbarY(o, min, max, 288.0f, 256.0f, 32.0f);
}

bool ShopTableView::init()
{
    if (!SpriteBase::init())
        return false;
    // Names and row count must be set before reloadData below, because the table's callbacks read
    // them.
    m_itemNames = orderItems(GlobalData::getInstance()->getUnlockedItems());
    m_nRows = static_cast<int>(m_itemNames.size());
    m_scrollbar = pf::Sprite::create("Images/ui/mall/scrollbar.png");
    if (m_scrollbar != nullptr) {
        m_scrollbar->setPosition(-12.0f, 288.0f);
        addChild(m_scrollbar);
    }
    m_tableView = pf::TableView::create(this, pf::Size(450.0f, 330.0f));
    if (m_tableView == nullptr)
        return false;
    m_tableView->setDirection(pf::TableView::Direction::VERTICAL);
    m_tableView->setVerticalFillOrder(pf::TableView::VerticalFillOrder::TOP_DOWN);
    m_tableView->setDelegate(this);
    addChild(m_tableView);
    m_tableView->reloadData();
    return true;
}

ssize_t ShopTableView::numberOfCellsInTableView(pf::TableView*)
{
    return m_nRows;
}

pf::Size ShopTableView::tableCellSizeForIndex(pf::TableView*, ssize_t)
{
    // Four rows of 110 make 440, more than the 330 high view, so three fit at once and the list
    // scrolls.
    return pf::Size(442.0f, 110.0f);
}

pf::TableViewCell* ShopTableView::tableCellAtIndex(pf::TableView* table, ssize_t idx)
{
    return ScreenParts::nameCell<ShopTableViewCell>(table, idx, m_itemNames);
}

void ShopTableView::scrollViewDidScroll(pf::TableView* table)
{
    if (m_scrollbar == nullptr || table == nullptr)
        return;
    m_scrollbar->setPositionY(scrollbarY(table->getContentOffset().y, table->minContainerOffset().y,
                                         table->maxContainerOffset().y));
}

void ShopTableView::scrollViewDidZoom(pf::TableView*)
{
    pf::logDebug("ShopTableView: zoom");
}

void ShopTableView::tableCellTouched(pf::TableView*, pf::TableViewCell* cell)
{
    pf::logDebug("ShopTableView: row %zd touched", cell != nullptr ? cell->getIdx() : ssize_t(-1));
}
