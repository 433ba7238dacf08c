/*
 * Keeps the list of owned shop items and feeds it to a table as data source and delegate.
 * updatePanel takes fresh counts from GlobalData, rebuilds m_ownedNames in store order, then
 * either reloads the table or sends UPDATE_ITEM_NUM, on which the existing cells redraw
 * themselves. The table callbacks read m_ownedNames by row index, so the names must be rebuilt
 * before a reload.
 */
#include "screens/BagTableView.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "platform/io/Configuration.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/base/Log.h"
#include "platform/nodes/Sprite.h"
#include "platform/ui/TableView.h"
#include "screens/BagTableViewCell.h"
#include "screens/ScreenParts.h"

#include <string>

namespace {

const char* const kStoreFile = "Configs/store.plist";

} // namespace

BagTableView* BagTableView::create()
{
    BagTableView* list = new BagTableView();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool BagTableView::init()
{
    if (!SpriteBase::init())
        return false;
    // The store rows live in the engine's configuration; the first bag puts them there.
    pf::Configuration* config = pf::Configuration::getInstance();
    // A present "numOfItems" means that the store file is already loaded, so later bags skip
    // reading it.
    if (config->getValue("numOfItems").isNull())
        config->loadConfigFile(kStoreFile);
    m_nStoreRows = config->getValue("numOfItems", pf::Value(0)).asInt();
    m_scrollbar = pf::Sprite::create("Images/ui/mall/scrollbar.png");
    if (m_scrollbar != nullptr) {
        m_scrollbar->setPosition(120.0f, 320.0f);
        m_scrollbar->setVisible(false);
        addChild(m_scrollbar);
    }
    m_tableView = pf::TableView::create(this, pf::Size(108.0f, 370.0f));
    if (m_tableView == nullptr)
        return false;
    m_tableView->setDirection(pf::TableView::Direction::VERTICAL);
    m_tableView->setVerticalFillOrder(pf::TableView::VerticalFillOrder::TOP_DOWN);
    m_tableView->setDelegate(this);
    addChild(m_tableView);
    // Runs last because it needs the table. m_lastCounts is still empty here, so an item already
    // owned counts as newly appeared and causes the first reload.
    updatePanel();
    return true;
}

// Keeps the names whose count is above 0. A store row without a counter in `counts` is left out,
// and the position in m_ownedNames becomes the table row.
void BagTableView::pickNonZeroItems(const std::map<std::string, int>& counts)
{
    m_ownedNames.clear();
    const pf::Configuration* config = pf::Configuration::getInstance();
    for (int i : GlobalData::storeRowsIn(config->getValues(), m_nStoreRows)) {
        const std::string key = "item_" + std::to_string(i) + "_name";
        const std::string name = config->getValue(key, pf::Value("null")).asString();
        auto it = counts.find(name);
        if (it != counts.end() && it->second > 0)
            m_ownedNames.push_back(name);
    }
}

void BagTableView::updatePanel()
{
    if (m_tableView == nullptr)
        return;
    ++m_nRefreshes;
    std::map<std::string, int> counts;
    GlobalData::makeItemDict(counts);
    pickNonZeroItems(counts);
    // An item appears when its count goes from below 1 to above 0. A knife going from 0 to 1 needs
    // a new row and reloads the table; from 1 to 2 its row exists and the event is enough.
    bool appeared = false;
    for (const char* name : {"watermelon", "peach", "pear", "knife", "ambrosia", "gourd", "elixir"}) {
        auto last = m_lastCounts.find(name);
        const int before = last != m_lastCounts.end() ? last->second : 0;
        auto found = counts.find(name);
        const int now = found != counts.end() ? found->second : 0;
        if (now > 0 && before < 1)
            appeared = true;
        // Stored for each name even after one has appeared, so the loop must not stop early, or
        // the next refresh would compare with old counts.
        m_lastCounts[name] = now;
    }
    if (appeared)
        m_tableView->reloadData();
    else
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::UPDATE_ITEM_NUM);
}

ssize_t BagTableView::numberOfCellsInTableView(pf::TableView*)
{
    return static_cast<ssize_t>(m_ownedNames.size());
}

pf::Size BagTableView::tableCellSizeForIndex(pf::TableView*, ssize_t)
{
    return pf::Size(108.0f, 92.0f);
}

pf::TableViewCell* BagTableView::tableCellAtIndex(pf::TableView* table, ssize_t idx)
{
    return ScreenParts::nameCell<BagTableViewCell>(table, idx, m_ownedNames);
}

void BagTableView::scrollViewDidScroll(pf::TableView* table)
{
    if (m_scrollbar == nullptr || table == nullptr)
        return;
    m_scrollbar->setPositionY(ScreenParts::scrollbarY(table->getContentOffset().y, table->minContainerOffset().y,
                                                      table->maxContainerOffset().y, 320.0f, 266.0f, 54.0f));
}

void BagTableView::scrollViewDidZoom(pf::TableView*)
{
    pf::logDebug("BagTableView: zoom");
}

void BagTableView::tableCellTouched(pf::TableView*, pf::TableViewCell* cell)
{
    // A null cell is logged as row -1.
    pf::logDebug("BagTableView: row %zd touched", cell != nullptr ? cell->getIdx() : ssize_t(-1));
}
