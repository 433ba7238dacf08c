/*
 * Checks a vertically scrolling table by its content offset: which offsets it keeps, which rows
 * then have cells, and what it reports. Rows feeds the table and records its callbacks, and
 * WatchingTable adds a record of the touches it sees. The fixture loads ten rows and clears the
 * scroll log, so a test starts at the top with no notices pending. The offset is the content's
 * bottom-left corner relative to the view, so the top of a long list has the lowest value and
 * scrolling down raises it towards 0. Springs and animations move only when a test steps the
 * engine's time.
 */
#include "platform/ui/TableView.h"

#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/HeadlessBackend.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using pf::Engine;
using pf::Size;
using pf::TableView;
using pf::TableViewCell;
using pf::TouchPhase;
using pf::Vec2;

namespace {

// Rows of a fixed height (or the given heights); cells come from the reuse queue
// when it has one.
class Rows : public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    // One entry per row: the length is also the row count, so changing this vector changes both
    // answers the table gets. The table shows the change after a reload.
    std::vector<float> heights;
    int created = 0;
    int reused = 0;
    std::vector<float> scrolls;          // content offset y at every did-scroll
    std::vector<ssize_t> touched;        // rows tapped

    Size tableCellSizeForIndex(TableView*, ssize_t idx) override { return Size(100, heights[idx]); }
    // An empty queue gives null, and only then is a cell made, so created counts the distinct
    // cells handed out. The row number is not set here; tableCellTouched later reads it from the
    // cell, so the table has to assign it.
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t) override
    {
        TableViewCell* cell = table->dequeueCell();
        if (cell) {
            ++reused;
        } else {
            cell = TableViewCell::create();
            ++created;
        }
        return cell;
    }
    ssize_t numberOfCellsInTableView(TableView*) override { return static_cast<ssize_t>(heights.size()); }
    // The offset is read back from the table inside the callback, so the log holds values already
    // in force, after any clamping.
    void scrollViewDidScroll(TableView* table) override { scrolls.push_back(table->getContentOffset().y); }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
};

// A subclass that watches its touches, as a game list does.
class WatchingTable : public TableView {
public:
    // Leaves the table without cells: neither the init nor the data source call loads any, so the
    // caller must still use reloadData. The result is autoreleased and needs a parent or a retain
    // to stay alive.
    static WatchingTable* create(Rows* rows, const Size& size)
    {
        auto* table = new WatchingTable();
        table->initWithViewSize(size);
        table->setDataSource(rows);
        table->autorelease();
        return table;
    }
    bool onTouchBegan(pf::Touch* touch, pf::Event* event) override
    {
        // The base class decides whether the touch is claimed, so it has to run first. The start
        // offset is stored even for an unclaimed touch.
        const bool claimed = TableView::onTouchBegan(touch, event);
        touching = claimed;
        startOffsetY = getContentOffset().y;
        return claimed;
    }
    void onTouchEnded(pf::Touch* touch, pf::Event* event) override
    {
        touching = false;
        TableView::onTouchEnded(touch, event);
    }
    bool touching = false;
    float startOffsetY = 0.0f;
};

// The table stands at (100, 100) with a 100 x 200 view; 10 rows of 50 make 500.
class TableViewTest : public EngineFixture {
protected:
    void SetUp() override
    {
        m_scene = runScene();
        // The rows must exist before reloadData below, which asks for their number and sizes.
        m_rows.heights.assign(10, 50.0f);
        m_table = WatchingTable::create(&m_rows, Size(100, 200));
        m_table->setDelegate(&m_rows);
        m_table->setPosition(100, 100);
        m_scene->addChild(m_table);
        m_table->reloadData();
        // A reload reports its offset too; dropping that notice lets tests compare the whole log
        // with their own moves.
        m_rows.scrolls.clear();
    }

    // Takes screen coordinates. The view covers x 100 to 200 and y 100 to 300, so (150, 200) is
    // its middle.
    void touch(TouchPhase phase, float x, float y)
    {
        Engine::getInstance()->getEventDispatcher()->dispatchTouch(phase, 1, Vec2(x, y));
    }
    // A row counts as shown when the table holds a cell for it. Rows 0 to 9 are asked for even
    // when fewer exist, so cellAtIndex must give null past the end; a test with more than ten rows
    // would need a higher bound.
    std::vector<ssize_t> shownRows() const
    {
        std::vector<ssize_t> rows;
        for (ssize_t i = 0; i < 10; ++i) {
            if (m_table->cellAtIndex(i)) rows.push_back(i);
        }
        return rows;
    }

    pf::Scene* m_scene = nullptr;
    Rows m_rows;
    WatchingTable* m_table = nullptr;
};

TEST_F(TableViewTest, LimitsAndTheTopAfterReload)
{
    // View height less content height: 200 - 500 = -300. At that offset the view shows content y
    // 300 to 500, which is exactly rows 0 to 3.
    EXPECT_EQ(m_table->minContainerOffset(), Vec2(0, -300));
    EXPECT_EQ(m_table->maxContainerOffset(), Vec2(0, 0));
    EXPECT_EQ(m_table->getContentOffset(), Vec2(0, -300));
    EXPECT_EQ(m_table->getContainerSize(), Size(100, 500));
    EXPECT_EQ(shownRows(), (std::vector<ssize_t>{0, 1, 2, 3}));
    // Top-down: row 0 at the top of the content, origin at its bottom-left.
    EXPECT_EQ(m_table->cellAtIndex(0)->getPosition(), Vec2(0, 450));
    EXPECT_EQ(m_table->cellAtIndex(3)->getPosition(), Vec2(0, 300));
}

TEST_F(TableViewTest, SetOffsetClampsAndReportsEveryChange)
{
    struct Case {
        Vec2 asked;
        Vec2 kept;
    };
    // The content is as wide as the view, so the last case loses its x of 30. The two before it
    // overshoot the limits and are held at -300 and 0.
    const Case cases[] = {
        {{0, -100}, {0, -100}}, {{0, -1000}, {0, -300}}, {{0, 50}, {0, 0}}, {{30, -120}, {0, -120}},
    };
    for (const Case& c : cases) {
        m_table->setContentOffset(c.asked);
        EXPECT_EQ(m_table->getContentOffset(), c.kept);
    }
    EXPECT_EQ(m_rows.scrolls, (std::vector<float>{-100, -300, 0, -120}));
    m_table->setContentOffset(Vec2(0, -120)); // no change, no notice
    EXPECT_EQ(m_rows.scrolls.size(), 4u);
    // At the bottom the last rows show.
    m_table->setContentOffset(Vec2(0, 0));
    // With offset 0 the view shows content y 0 to 200. Row 6 spans 150 to 200 and row 9 spans 0 to
    // 50.
    EXPECT_EQ(shownRows(), (std::vector<ssize_t>{6, 7, 8, 9}));
}

TEST_F(TableViewTest, DragPastEitherEndSpringsBackAfterRelease)
{
    struct Case {
        const char* what;
        float startOffset;
        float dragBy;      // finger movement in y
        float whileHeld;   // offset with the finger still down
        float afterward;   // offset once it has sprung back
    };
    // The held offset is the start plus the whole drag: -300 - 40 = -340 and -300 + 400 = 100,
    // both past a limit and free to stay there until release. The third, -300 + 120 = -180, is in
    // range and must not glide on.
    const Case cases[] = {
        {"pull past the top", -300, -40, -340, -300},
        {"push past the bottom", -300, 400, 100, 0},
        {"inside the limits", -300, 120, -180, -180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_table->setContentOffset(Vec2(0, c.startOffset));
        m_rows.scrolls.clear();
        touch(TouchPhase::BEGAN, 150, 200);
        touch(TouchPhase::MOVED, 150, 203); // below the drag threshold: nothing moves
        EXPECT_TRUE(m_rows.scrolls.empty());
        // The distance counts from where the finger went down, not from the small move to 203.
        // Otherwise the first case would end at -343 instead of -340.
        touch(TouchPhase::MOVED, 150, 200 + c.dragBy);
        EXPECT_TRUE(m_table->isDragging());
        EXPECT_FLOAT_EQ(m_table->getContentOffset().y, c.whileHeld);
        touch(TouchPhase::ENDED, 150, 200 + c.dragBy);
        // Letting go does not snap the offset back; the spring needs time to pass.
        EXPECT_FLOAT_EQ(m_table->getContentOffset().y, c.whileHeld);
        steps(6); // 0.2 s > the bounce time
        EXPECT_FLOAT_EQ(m_table->getContentOffset().y, c.afterward);
        // Every offset the rows went through was reported, the last one included.
        ASSERT_FALSE(m_rows.scrolls.empty());
        EXPECT_FLOAT_EQ(m_rows.scrolls.back(), c.afterward);
        // One notice comes from the drag itself, so more than two means that the way back was
        // reported in several steps.
        if (c.whileHeld != c.afterward) {
            EXPECT_GT(m_rows.scrolls.size(), 2u);
        }
    }
}

TEST_F(TableViewTest, SubclassSeesItsTouches)
{
    touch(TouchPhase::BEGAN, 150, 200);
    EXPECT_TRUE(m_table->touching);
    EXPECT_FLOAT_EQ(m_table->startOffsetY, -300);
    touch(TouchPhase::ENDED, 150, 200);
    EXPECT_FALSE(m_table->touching);
    // Outside the view the table claims nothing.
    touch(TouchPhase::BEGAN, 150, 320);
    // The view ends at y 300, so a touch at 320 lies above it.
    EXPECT_FALSE(m_table->touching);
    touch(TouchPhase::ENDED, 150, 320);
}

TEST_F(TableViewTest, TapTouchesACellAndDragDoesNot)
{
    // The view's top row (row 0) covers y 250..300 on screen.
    touch(TouchPhase::BEGAN, 150, 280);
    touch(TouchPhase::ENDED, 152, 281);
    // Screen y 110 is 10 above the view's bottom, which is content y 310 at offset -300; row 3
    // spans 300 to 350.
    touch(TouchPhase::BEGAN, 150, 110); // row 3
    touch(TouchPhase::ENDED, 150, 110);
    // A drag of 30 must not count as a tap. It comes last because it moves the content, and the
    // taps above rely on offset -300.
    touch(TouchPhase::BEGAN, 150, 200);
    touch(TouchPhase::MOVED, 150, 230);
    touch(TouchPhase::ENDED, 150, 230);
    EXPECT_EQ(m_rows.touched, (std::vector<ssize_t>{0, 3}));
}

TEST_F(TableViewTest, CellsAreReusedWhileScrollingAndOnReload)
{
    EXPECT_EQ(m_rows.created, 4);
    // Steps of 10 stop between row edges as well: at -290 the view shows content y 290 to 490,
    // which touches rows 0 to 4.
    for (int i = 0; i <= 30; ++i) m_table->setContentOffset(Vec2(0, -300 + 10.0f * i));
    EXPECT_EQ(shownRows(), (std::vector<ssize_t>{6, 7, 8, 9}));
    // At most five rows are ever partly in view, so at most five cells exist.
    EXPECT_LE(m_rows.created, 5);
    EXPECT_GT(m_rows.reused, 0);

    const int createdBefore = m_rows.created;
    m_rows.scrolls.clear();
    m_table->reloadData();
    EXPECT_EQ(m_table->getContentOffset(), Vec2(0, -300)); // back at the top
    EXPECT_EQ(shownRows(), (std::vector<ssize_t>{0, 1, 2, 3}));
    // The reload must fill the top rows from cells that already exist.
    EXPECT_EQ(m_rows.created, createdBefore);
    EXPECT_EQ(m_rows.scrolls, (std::vector<float>{-300}));
    // Cells in the queue wait without a row.
    EXPECT_EQ(m_table->getReusableCellCount(), static_cast<size_t>(createdBefore - 4));
}

TEST_F(TableViewTest, ReloadFollowsNewRows)
{
    m_rows.heights.assign(3, 110.0f); // 330 in a 200 view
    m_table->reloadData();
    // 200 - 330 = -130, so content y 130 to 330 is in view. Row 2 spans 0 to 110 and gets no cell.
    EXPECT_EQ(m_table->minContainerOffset(), Vec2(0, -130));
    EXPECT_EQ(m_table->getContentOffset(), Vec2(0, -130));
    EXPECT_EQ(shownRows(), (std::vector<ssize_t>{0, 1}));

    m_rows.heights.assign(2, 50.0f); // shorter than the view: stays at the top
    m_table->reloadData();
    // Short content turns the limit positive: 200 - 100 = 100 lifts it to the top of the view. The
    // request for 0 below is therefore pushed back to 100.
    EXPECT_EQ(m_table->minContainerOffset(), Vec2(0, 100));
    EXPECT_EQ(m_table->getContentOffset(), Vec2(0, 100));
    m_table->setContentOffset(Vec2(0, 0));
    EXPECT_EQ(m_table->getContentOffset(), Vec2(0, 100));
    EXPECT_EQ(m_table->cellAtIndex(0)->getPosition(), Vec2(0, 50));

    m_rows.heights.clear();
    m_table->reloadData();
    EXPECT_TRUE(shownRows().empty());
}

TEST_F(TableViewTest, BottomUpFillStartsAtTheBottom)
{
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
    // The new fill order takes effect without a reloadData call here. Row 0 now lies at the bottom
    // of the content, so the list starts at offset 0.
    EXPECT_EQ(m_table->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(m_table->cellAtIndex(0)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(shownRows(), (std::vector<ssize_t>{0, 1, 2, 3}));
}

TEST_F(TableViewTest, AnimatedOffsetArrivesUnderSteppedTime)
{
    m_table->setContentOffset(Vec2(0, -150), true);
    // The call only starts the move; the offset changes as time is stepped.
    EXPECT_FLOAT_EQ(m_table->getContentOffset().y, -300);
    steps(6);
    EXPECT_FLOAT_EQ(m_table->getContentOffset().y, -150);
    EXPECT_GE(m_rows.scrolls.size(), 4u);
    EXPECT_FLOAT_EQ(m_rows.scrolls.back(), -150);
}

TEST_F(TableViewTest, SubclassMayLayOutBeforeItsFirstReload)
{
    // As a game list does in its create: sized by the data source, no cells yet.
    struct SizedTable : TableView {
        static SizedTable* create(Rows* rows, const Size& size)
        {
            auto* table = new SizedTable();
            table->initWithViewSize(size);
            table->setDataSource(rows);
            // Works out the content size from the row sizes alone. The checks below need it to
            // create no cells.
            table->updateCellPositions();
            table->autorelease();
            return table;
        }
    };
    Rows rows;
    rows.heights.assign(3, 110.0f);
    SizedTable* table = SizedTable::create(&rows, Size(100, 200));
    EXPECT_EQ(table->getContainerSize(), Size(100, 330));
    EXPECT_EQ(table->minContainerOffset(), Vec2(0, -130));
    EXPECT_EQ(rows.created, 0);
    table->reloadData();
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -130));
    EXPECT_EQ(rows.created, 2);
}

TEST_F(TableViewTest, DrawClipsToTheView)
{
    Engine::getInstance()->step(0.0f);
    EXPECT_EQ(Engine::getInstance()->getHeadlessBackend()->getClipCount(), 1u);
}

} // namespace

// A table taken off the stage, or paused, during a drag lets go of it and
// scrolls again afterwards.
TEST_F(TableViewTest, ADragCutShortByRemovalOrPauseDoesNotStick)
{
    const std::vector<std::pair<const char*, std::function<void(TableView*)>>> cuts = {
        {"removed", [](TableView* t) { t->removeFromParentAndCleanup(false); }},
        {"removed with cleanup", [](TableView* t) { t->removeFromParent(); }},
        {"paused", [](TableView* t) { t->pause(); }},
    };
    for (const auto& [name, cut] : cuts) {
        SCOPED_TRACE(name);
        m_table->setContentOffset(Vec2(0, -300));
        touch(TouchPhase::BEGAN, 150, 150);
        touch(TouchPhase::MOVED, 150, 180);
        ASSERT_TRUE(m_table->isDragging());
        // Removal drops the scene's reference, and m_table is a plain pointer, so this extra one
        // keeps the table alive until it is back in the scene.
        m_table->retain();
        cut(m_table);
        EXPECT_FALSE(m_table->isDragging());
        // The finger still lifts after the cut, and this late end must not upset the table.
        touch(TouchPhase::ENDED, 150, 180);
        // A paused table never left its parent, so only the removed ones are added again. This has
        // to come before the release below.
        if (!m_table->getParent()) m_scene->addChild(m_table);
        m_table->resume();
        m_table->release();
        const float before = m_table->getContentOffset().y;
        touch(TouchPhase::BEGAN, 150, 150);
        touch(TouchPhase::MOVED, 150, 190);
        touch(TouchPhase::ENDED, 150, 190);
        // A table still stuck in the old drag would not follow this new one upwards from its
        // resting offset.
        EXPECT_GT(m_table->getContentOffset().y, before);
    }
}
