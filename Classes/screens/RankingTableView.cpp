/*
 * Holds the ranking rows and feeds them to a scrolling table. requestRange posts a request, and
 * the reply comes back through handleReply, which checks the ranking period, merges the page into
 * the rows, sorts them and reloads the table. Dragging near either end asks for the neighbouring
 * page, with m_bReady letting one such request out at a time. If the first page of the distance
 * ranking stays away, refresh puts the player's own row in at place 1 until a real page arrives.
 * The place and period are shared with RankingPanel through its statics, and changes are announced
 * by events.
 */
#include "screens/RankingTableView.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "data/RecordItem.h"
#include "data/VersusData.h"
#include "foundation/ParamEvent.h"
#include "net/NetMsgBase.h"
#include "net/NetService.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/io/Json.h"
#include "platform/base/Log.h"
#include "platform/nodes/Sprite.h"
#include "screens/CustomTableView.h"
#include "screens/RankingPanel.h"
#include "screens/RankingTableViewCell.h"

#include <algorithm>
#include <new>

namespace {
bool isBattle()
{
    return GlobalData::getInstance()->getGameMode() == GlobalData::GAME_MODE_VERSUS;
}

bool validRank(int rank)
{
    return rank >= 1 && rank <= RankingTableView::kMaxRank;
}
} // namespace

RankingTableView* RankingTableView::create()
{
    auto* list = new (std::nothrow) RankingTableView();
    if (list != nullptr && list->init()) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

RankingTableView::~RankingTableView()
{
    clearRankingList();
}

bool RankingTableView::init()
{
    if (!SpriteBase::init())
        return false;
    // Made before the table, whose scroll callback moves it.
    m_scrollBar = pf::Sprite::create("Images/ui/mall/scrollbar.png");
    if (m_scrollBar == nullptr)
        m_scrollBar = pf::Sprite::create();
    m_scrollBar->setPosition(497.0f, kScrollBarTop);
    addChild(m_scrollBar);
    m_table = CustomTableView::create(this, pf::Size(520.0f, 400.0f));
    if (m_table == nullptr)
        return false;
    m_table->setDirection(pf::TableView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(pf::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setDelegate(this);
    addChild(m_table);
    m_table->reloadData();
    m_fFallbackTimer = 0.0f;
    m_bFallbackPending = false;
    listenToCustomEvent(UserEvent::QUERY_RANKING_LIST, [this](pf::EventCustom* e) { onGetRankingListHandler(e); });
    return true;
}

// Passes a bare pointer through an event that lives on this stack frame, so data must outlive the
// dispatch and listeners must copy what they need.
void RankingTableView::send(const std::string& name, void* data)
{
    ParamEvent event(name, data, nullptr);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void RankingTableView::requestRange(int index, int size)
{
    const bool battle = isBattle();
    NetMsgBase* msg = NetMsgBase::create(battle ? "/api/showbattlerank" : "/api/showdistancerank",
                                         UserEvent::QUERY_RANKING_LIST, 5);
    msg->addProp("index", index);
    msg->addProp("size", size);
    msg->addProp("animalType", GlobalData::getInstance()->getWolfPlayer() ? 2 : 1);
    NetService::getInstance()->postMsg(msg);
    // Only the first page after a clear may stand the own row in: a late page
    // while paging must not put the player at place 1.
    if (!battle && m_bFirstPageAfterClear) {
        m_bFallbackPending = true;
        m_fFallbackTimer = kFallbackSeconds;
    }
    m_bFirstPageAfterClear = false;
}

// m_rows owns the records and m_byRank only points at the same ones, so they are deleted once and
// both are emptied together. Lowest and highest start at opposite extremes so that the first page
// sets both. Apart from the destructor, callers reload the table straight afterwards, as its cells
// were filled from the deleted rows.
void RankingTableView::clearRankingList()
{
    for (RecordItem* row : m_rows)
        delete row;
    m_rows.clear();
    m_byRank.clear();
    m_nRowCount = 0;
    m_nNextIndex = 1;
    m_nHighestRank = 0;
    m_nLowestRank = kMaxRank;
    m_bReady = false;
    m_bFirstLoad = true;
    m_bFirstPageAfterClear = true;
    m_pFallbackRow = nullptr;
    m_bOrderFromFallback = false;
}

// Must run before a page's rows are kept. keepRecord deletes the row whose place is taken again,
// and a place 1 in the page would leave m_pFallbackRow pointing at a deleted record.
void RankingTableView::dropFallbackRow()
{
    if (m_pFallbackRow == nullptr)
        return;
    auto found = m_byRank.find(m_pFallbackRow->rank);
    if (found != m_byRank.end() && found->second == m_pFallbackRow)
        m_byRank.erase(found);
    m_rows.erase(std::remove(m_rows.begin(), m_rows.end(), m_pFallbackRow), m_rows.end());
    delete m_pFallbackRow;
    m_pFallbackRow = nullptr;
}

void RankingTableView::resetList()
{
    clearRankingList();
    if (m_table != nullptr)
        m_table->reloadData();
}

// Drops control bytes and cuts long names at a UTF-8 character boundary. With a limit of 10 and a
// three-byte character in bytes 8 to 10, the cut moves from 10 back to 8 and the whole character
// goes.
std::string RankingTableView::cleanName(const std::string& name)
{
    std::string kept;
    for (unsigned char c : name)
        if (c >= 0x20 && c != 0x7F)
            kept.push_back(static_cast<char>(c));
    if (kept.size() <= kMaxNameBytes)
        return kept;
    size_t cut = kMaxNameBytes;
    // Back off continuation bytes so that no character is split.
    while (cut > 0 && (static_cast<unsigned char>(kept[cut]) & 0xC0) == 0x80)
        --cut;
    return kept.substr(0, cut);
}

// Higher score first, and on equal scores the better place. Since keepRecord allows one row per
// place, the order of the rows is fully determined.
bool RankingTableView::compareItems(const RecordItem* a, const RecordItem* b)
{
    const int scoreA = isBattle() ? a->kills : a->distance;
    const int scoreB = isBattle() ? b->kills : b->distance;
    if (scoreA != scoreB)
        return scoreA > scoreB;
    return a->rank < b->rank;
}

// Takes ownership of the record and may delete it at once: an endless run needs a distance above
// 0, and modes other than endless and versus keep nothing. A row already holding the same place is
// replaced, so each place appears once.
void RankingTableView::keepRecord(RecordItem* record)
{
    const int mode = GlobalData::getInstance()->getGameMode();
    const bool keep = (mode == GlobalData::GAME_MODE_INFINITY && record->distance > 0) ||
                      mode == GlobalData::GAME_MODE_VERSUS;
    if (!keep) {
        delete record;
        return;
    }
    auto found = m_byRank.find(record->rank);
    if (found != m_byRank.end()) {
        RecordItem* old = found->second;
        m_byRank.erase(found);
        m_rows.erase(std::remove(m_rows.begin(), m_rows.end(), old), m_rows.end());
        delete old;
    }
    m_rows.push_back(record);
    m_byRank[record->rank] = record;
}

void RankingTableView::onGetRankingListHandler(pf::EventCustom* event)
{
    auto* reply = dynamic_cast<ParamEvent*>(event);
    handleReply(reply != nullptr ? static_cast<const pf::Json*>(reply->getParam2()) : nullptr);
}

// A null root or one without a data object skips to the end: the list becomes ready for another
// request, no time left is sent, and a pending fallback stays armed.
void RankingTableView::handleReply(const pf::Json* root)
{
    int seconds = -1;
    int pageLow = kMaxRank;
    int pageHigh = 0;
    const pf::Json* data = root != nullptr ? root->getItem("data") : nullptr;
    if (data != nullptr && data->type == pf::Json::Type::Object) {
        m_bFallbackPending = false;
        seconds = std::min(data->getInt("rankDiffTime", 0), kMaxLeftSeconds);
        const int period = data->getInt("rankId", 0);
        if (period != RankingPanel::s_nLastRankId) {
            // The first mismatch empties the list and makes the panel fetch the own order again,
            // which in turn restarts the list. m_bPeriodReloadSent survives the clear, so a second
            // mismatch takes the other way.
            if (!m_bPeriodReloadSent) {
                m_bPeriodReloadSent = true;
                clearRankingList();
                m_table->reloadData();
                send(UserEvent::RANK_ID_CHANGE, nullptr);
                return;
            }
            // The own order did not bring the new period (its endpoint fails):
            // take the list's period instead of asking again without end, and
            // drop the rows of the old one.
            pf::logInfo("RankingTableView: ranking period %d taken from the list", period);
            RankingPanel::s_nLastRankId = period;
            clearRankingList();
            m_table->reloadData();
        }
        m_bFirstPageAfterClear = false;
        // A page has come: the stand-in own row goes (a place 1 of the page would
        // have replaced it anyway).
        dropFallbackRow();
        int ownRank = 0;
        const pf::Json* ranks = data->getItem("ranks");
        int taken = 0;
        for (const pf::Json* entry = ranks != nullptr && ranks->type == pf::Json::Type::Array ? ranks->child : nullptr;
             entry != nullptr && taken < kMaxRowsPerReply; entry = entry->next) {
            // Counts skipped entries too, so the limit bounds the work done on a reply and not
            // just the rows kept.
            ++taken;
            if (entry->type != pf::Json::Type::Object)
                continue;
            const int rank = entry->getInt("rank", 0);
            if (!validRank(rank))
                continue;
            auto* record = new RecordItem();
            record->name = cleanName(entry->getString("name", ""));
            record->rank = rank;
            record->title = entry->getInt("title", 0);
            record->distance = entry->getInt("nDist", 0);
            record->kills = entry->getInt("killed", 0);
            // Packs the category into the high byte and the level into the low one: category 3
            // with level 7 gives 775. A level above 255 loses its upper bits.
            record->categoryLevel =
                ((entry->getInt("category", 1) * 256) + (entry->getInt("roleLevel", 1) & 0xFF)) & 0xFFFF;
            record->wolfSide = entry->getInt("animal", 1) > 1;
            record->ownEntry = entry->getInt("me", 0) != 0;
            if (record->ownEntry)
                ownRank = rank;
            // Taken from the places the page covers, even if keepRecord then discards the row,
            // because paging goes by place. It must stay ahead of keepRecord only in meaning, as
            // it uses the local rank and not the record.
            pageHigh = std::max(pageHigh, rank);
            pageLow = std::min(pageLow, rank);
            keepRecord(record);
        }
        m_nRowCount = static_cast<int>(m_rows.size());
        std::stable_sort(m_rows.begin(), m_rows.end(), compareItems);
        reloadKeepingPosition(true);
        if (m_bOrderFromFallback) {
            // The fallback claimed place 1: show the page's own row, else the
            // order of the last own-order reply.
            m_bOrderFromFallback = false;
            RankingPanel::m_nMyOrder = ownRank > 0 ? ownRank : m_nOrderBeforeFallback;
            send(UserEvent::RANK_MY_ORDER, nullptr);
        }
    }
    m_nLowestRank = std::min(m_nLowestRank, pageLow);
    m_nHighestRank = std::max(m_nHighestRank, pageHigh);
    // A page starting at place 11 makes 21 the next index; a reply without a valid row sets it
    // back to 1.
    m_nNextIndex = pageLow > kMaxRank - 1 ? 1 : pageLow + 10;
    m_bReady = true;
    if (seconds >= 0)
        send(UserEvent::RANK_LEFT_TIME, &seconds);
}

// Reloads without letting the visible rows jump. The smallest offset is the top of the list, so
// rows added below keep the distance from the minimum, and rows added above keep the distance from
// the maximum. With limits of -650 and 0 and an offset of -200, a new minimum of -1700 gives -1250
// after loading below and -200 after loading above. The old limits must be read before the reload;
// the first load after a clear keeps the position the table chooses.
void RankingTableView::reloadKeepingPosition(bool firstLoadStep)
{
    const pf::Vec2 offset = m_table->getContentOffset();
    const float min0 = m_table->minContainerOffset().y;
    const float max0 = m_table->maxContainerOffset().y;
    m_table->reloadData();
    if (firstLoadStep && m_bFirstLoad) {
        m_bFirstLoad = false;
        return;
    }
    const float min1 = m_table->minContainerOffset().y;
    const float max1 = m_table->maxContainerOffset().y;
    if (max1 <= min1)
        return;
    float y = m_bLoadingAbove ? max1 - (max0 - offset.y) : min1 + (offset.y - min0);
    y = std::min(std::max(y, min1), max1);
    m_table->setContentOffset(pf::Vec2(offset.x, y), false);
}

void RankingTableView::refresh(float dt)
{
    m_fFallbackTimer -= dt;
    if (m_fFallbackTimer > 0.0f || !m_bFallbackPending)
        return;
    m_bFallbackPending = false;
    // Saved before the claim of place 1, so that handleReply can restore it if the page has no own
    // row.
    m_nOrderBeforeFallback = RankingPanel::m_nMyOrder;
    m_bOrderFromFallback = true;
    RankingPanel::m_nMyOrder = 1;
    GlobalData* data = GlobalData::getInstance();
    const bool wolf = data->getWolfPlayer();
    const int category = wolf ? data->getWolfCategory() : data->getRabbitCategory();
    auto* record = new RecordItem();
    record->name = VersusData::getInstance()->getPlayerRecord().name;
    record->rank = 1;
    record->wolfSide = wolf;
    record->title = 0;
    // Both scores get the same figure, so compareItems finds it whichever one it reads.
    record->distance = RankingPanel::m_nMyScore;
    record->kills = RankingPanel::m_nMyScore;
    record->categoryLevel = (category * 256 + (data->getRoleCategoryLevel(category, wolf) & 0xFF)) & 0xFFFF;
    record->ownEntry = true;
    send(UserEvent::RANK_MY_ORDER, nullptr);
    keepRecord(record);
    auto kept = m_byRank.find(1);
    m_pFallbackRow = kept != m_byRank.end() && kept->second == record ? record : nullptr;
    m_nRowCount = static_cast<int>(m_rows.size());
    reloadKeepingPosition(false);
}

pf::Size RankingTableView::tableCellSizeForIndex(pf::TableView*, ssize_t idx)
{
    const bool own = idx >= 0 && static_cast<size_t>(idx) < m_rows.size() && m_rows[static_cast<size_t>(idx)]->ownEntry;
    return pf::Size(450.0f, own ? 110.0f : 105.0f);
}

pf::TableViewCell* RankingTableView::tableCellAtIndex(pf::TableView* table, ssize_t idx)
{
    auto* cell = dynamic_cast<RankingTableViewCell*>(table->dequeueCell());
    if (cell == nullptr)
        cell = RankingTableViewCell::create();
    // A reused cell still carries another row's content, so the data is set every time.
    if (cell != nullptr && idx >= 0 && static_cast<size_t>(idx) < m_rows.size())
        cell->setData(m_rows[static_cast<size_t>(idx)]);
    return cell;
}

ssize_t RankingTableView::numberOfCellsInTableView(pf::TableView*)
{
    // The smaller of the two figures, because m_rows can shrink before m_nRowCount is brought up
    // to date, as in dropFallbackRow.
    return std::min<ssize_t>(m_nRowCount, static_cast<ssize_t>(m_rows.size()));
}

void RankingTableView::scrollViewDidScroll(pf::TableView*)
{
    if (m_table == nullptr || m_scrollBar == nullptr)
        return;
    const float offset = m_table->getContentOffset().y;
    const float min = m_table->minContainerOffset().y;
    const float max = m_table->maxContainerOffset().y;
    // With a maximum of 0 the ratio is 0 at the top of the list and 1 at the bottom, moving the
    // bar down by up to 334. The divisor is at least 1, so a list that does not scroll causes no
    // division by zero.
    const float ratio = offset / std::max(1.0f, max - min) + 1.0f;
    float y = ratio > 1.0f ? kScrollBarBottom : kScrollBarTop - 334.0f * ratio;
    y = std::min(std::max(y, kScrollBarLowest), kScrollBarTop);
    m_scrollBar->setPositionY(y);

    if (!m_bReady || !m_table->isTouching())
        return;
    const float drag = offset - m_table->getTouchOffsetY();
    // Needs a drag of more than 10 towards the top, and a page already loaded, as m_nLowestRank is
    // kMaxRank until then. A lowest place of 57 asks for 47 to 56, 5 asks for 1 to 4, and 1 asks
    // for nothing.
    if ((offset < min - 3.0f || ratio < 0.2f) && drag < -10.0f && m_nLowestRank <= kMaxRank - 1) {
        const int start = std::max(1, m_nLowestRank - 10);
        const int count = m_nLowestRank - start;
        if (count > 0) {
            m_bReady = false;
            m_bLoadingAbove = true;
            requestRange(start, count);
        }
    }
    // Stops at the end of the ranking: after places 11 to 20 the next index 21 is below 22 and is
    // asked for, but after a short page of 21 to 25 it is 31, not below 27. m_bReady is tested
    // again because the branch above may just have sent a request.
    if (ratio > 0.8f && drag > 10.0f && m_nNextIndex < m_nHighestRank + 2 && m_bReady) {
        m_bReady = false;
        m_bLoadingAbove = false;
        requestRange(m_nNextIndex, 10);
    }
}

void RankingTableView::scrollViewDidZoom(pf::TableView*)
{
    pf::logDebug("RankingTableView: zoom");
}

void RankingTableView::tableCellTouched(pf::TableView*, pf::TableViewCell* cell)
{
    pf::logDebug("RankingTableView: row %d touched", cell != nullptr ? static_cast<int>(cell->getIdx()) : -1);
}
