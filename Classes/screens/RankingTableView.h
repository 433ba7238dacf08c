// The scrollable ranking list on the ranking panel's board. It asks the game
// server for pages of rows around the player's place, merges them by place,
// sorts them by score, keeps the visible rows still when a page arrives above or
// below, pages on a pull at the top or a push at the bottom, and moves a scroll
// bar. It tells the panel of a new ranking period ("rank_id_change"), of the
// seconds to the next recompute ("rank_left_time") and of its own-row fallback
// ("rank_my_order"). Replies are peer input and are bounded (see the .cpp).
#pragma once

#include "SpriteBase.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <map>
#include <string>
#include <vector>

class CustomTableView;
class RecordItem;
namespace pf {
class EventCustom;
class Json;
class Sprite;
}

class RankingTableView : public SpriteBase, public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    static constexpr int kMaxRank = 100000000;
    static constexpr int kMaxRowsPerReply = 10;
    static constexpr size_t kMaxNameBytes = 64;
    static constexpr int kMaxLeftSeconds = 30 * 86400;
    static constexpr float kFallbackSeconds = 1.0f;
    static constexpr float kScrollBarTop = 398.0f;
    static constexpr float kScrollBarBottom = 64.0f;
    static constexpr float kScrollBarLowest = 32.0f;

    // Autoreleased; null when init fails.
    static RankingTableView* create();
    bool init() override;

    // Asks the server for `size` rows from place `index`. The first distance
    // page asked after a clear arms the own-row fallback; paging does not.
    void requestRange(int index, int size);
    virtual void resetList();
    void clearRankingList();
    // Per frame, from the panel: runs the own-row fallback. The next page with
    // data drops the stand-in row and gives the panel the order back (the page's
    // own row, else the last own-order reply's).
    void refresh(float dt);
    virtual void onGetRankingListHandler(pf::EventCustom* event);
    // The reply handling itself, given the reply's JSON root (may be null).
    void handleReply(const pf::Json* root);

    // Data source and delegate.
    pf::Size tableCellSizeForIndex(pf::TableView* table, ssize_t idx) override;
    pf::TableViewCell* tableCellAtIndex(pf::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(pf::TableView* table) override;
    void scrollViewDidScroll(pf::TableView* table) override;
    virtual void scrollViewDidZoom(pf::TableView* table);
    void tableCellTouched(pf::TableView* table, pf::TableViewCell* cell) override;

    // True when a comes before b: the larger score first, then the smaller place.
    static bool compareItems(const RecordItem* a, const RecordItem* b);
    // The name cut to kMaxNameBytes at a character boundary, control bytes dropped.
    static std::string cleanName(const std::string& name);

    CustomTableView* getTable() const { return m_table; }
    pf::Sprite* getScrollBar() const { return m_scrollBar; }
    const std::vector<RecordItem*>& getRows() const { return m_rows; }
    int getNextIndex() const { return m_nNextIndex; }
    int getHighestRank() const { return m_nHighestRank; }
    int getLowestRank() const { return m_nLowestRank; }
    bool isReady() const { return m_bReady; }
    bool isFallbackPending() const { return m_bFallbackPending; }

protected:
    RankingTableView() = default;
    ~RankingTableView() override;

private:
    // Takes or deletes the record by the mode's rule, replacing a row of its place.
    void keepRecord(RecordItem* record);
    // Deletes the own row the fallback stood in, when it is still listed.
    void dropFallbackRow();
    void reloadKeepingPosition(bool firstLoadStep);
    static void send(const std::string& name, void* data);

    CustomTableView* m_table = nullptr;
    pf::Sprite* m_scrollBar = nullptr;
    std::vector<RecordItem*> m_rows;  // owned
    std::map<int, RecordItem*> m_byRank;
    int m_nRowCount = 0;
    int m_nNextIndex = 1;
    int m_nHighestRank = 0;
    int m_nLowestRank = kMaxRank;
    bool m_bReady = false;
    bool m_bLoadingAbove = false;
    bool m_bFirstLoad = true;
    float m_fFallbackTimer = 0.0f;
    bool m_bFallbackPending = false;
    // No page asked since the last clear: the next request arms the fallback.
    bool m_bFirstPageAfterClear = true;
    RecordItem* m_pFallbackRow = nullptr;  // one of the rows, or null
    // The fallback set the panel's order to 1; the order it replaced.
    bool m_bOrderFromFallback = false;
    int m_nOrderBeforeFallback = 1;
    // A period change clears and re-asks once; a later one adopts the list's period.
    bool m_bPeriodReloadSent = false;
};
