/*
 * Scrolls a column of rows of varying height by moving one container node behind a clipped window,
 * with cells only for the rows that meet the window. reloadData asks the data source for the
 * heights and stores running row starts in m_positions, which layout, hit tests and the visible
 * range all read. Drags, animation steps and setContentOffset go through applyOffset, which moves
 * the container, refreshes the cells and tells the delegate. A cell's reference belongs to either
 * the used list or the free queue and moves between them as rows come and go.
 */
#include "platform/ui/TableView.h"

#include "platform/base/Log.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchListener.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/RenderBackend.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace pf {

namespace {

// Names the scheduled scroll step, so that stopAnimation can remove it without touching other
// schedules.
const char* const kScrollKey = "pf.TableView.scroll";

} // namespace

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container)
{
    TableView* table = new (std::nothrow) TableView();
    if (table && table->initWithViewSize(viewSize, container)) {
        table->setDataSource(dataSource);
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container)
{
    if (!Node::init()) return false;
    m_container = container ? container : Node::create();
    if (!m_container) return false;
    // With its anchor at the lower left corner, the container's position is the scroll offset
    // itself, and row positions can be used as container coordinates.
    m_container->setAnchorPoint(Vec2::ZERO);
    m_container->ignoreAnchorPointForPosition(false);
    m_container->setPosition(Vec2::ZERO);
    addChild(m_container);
    setViewSize(viewSize);

    m_touchListener = TouchListener::createForwarding(this, &TableView::onTouchBegan, &TableView::onTouchMoved,
                                                      &TableView::onTouchEnded, &TableView::onTouchCancelled);
    // The table holds its own reference, so the listener survives being dropped by the dispatcher
    // and onEnter can register it again.
    m_touchListener->retain();
    m_touchListener->setSwallowTouches(true);
    Engine::getInstance()->getEventDispatcher()->addNodeListener(m_touchListener, this);
    return true;
}

TableView::~TableView()
{
    // Each list owns one reference per cell, and a cell is in only one of the two lists.
    for (TableViewCell* cell : m_usedCells) cell->release();
    for (TableViewCell* cell : m_freeCells) cell->release();
    if (m_touchListener) {
        if (Engine* engine = Engine::peekInstance()) {
            engine->getEventDispatcher()->removeListener(m_touchListener);
        }
        m_touchListener->release();
    }
}

void TableView::pause()
{
    Node::pause();
    // Forgetting the touch makes later move and end events for it return early.
    m_touching = false;
    m_touchMoved = false;
    m_touchedIdx = TableViewCell::kInvalidIndex;
}

void TableView::onEnter()
{
    Node::onEnter();
    // A cleanup drops the node's listeners; a table added again must still scroll.
    if (m_touchListener && !m_touchListener->isRegistered()) {
        Engine::getInstance()->getEventDispatcher()->addNodeListener(m_touchListener, this);
    }
}

void TableView::setDirection(Direction direction)
{
    if (direction != Direction::VERTICAL) {
        logWarn("TableView: only vertical tables are supported; direction ignored");
    }
}

void TableView::setVerticalFillOrder(VerticalFillOrder order)
{
    if (order == m_fillOrder) return;
    m_fillOrder = order;
    // Before the first load there is nothing to lay out, so the order is only stored. Otherwise
    // the reload also jumps back to the start.
    if (!m_positions.empty()) reloadData();
}

void TableView::setViewSize(const Size& size)
{
    m_viewSize = size;
    setContentSize(size);
    if (!m_positions.empty()) {
        applyOffset(clampOffset(getContentOffset()));
        // applyOffset skips its refresh when the offset stays the same, yet a taller window can
        // show more rows at that offset.
        updateVisibleCells();
    }
}

Size TableView::getContainerSize() const
{
    return m_container->getContentSize();
}

// --- layout -----------------------------------------------------------------

void TableView::updateCellPositions()
{
    const ssize_t count = m_dataSource ? std::max<ssize_t>(0, m_dataSource->numberOfCellsInTableView(this)) : 0;
    // Holds one entry more than there are rows, the last being the total length. Heights of 40, 60
    // and 50 give 0, 40, 100, 150.
    m_positions.assign(static_cast<size_t>(count) + 1, 0.0f);
    float length = 0.0f;
    for (ssize_t i = 0; i < count; ++i) {
        m_positions[static_cast<size_t>(i)] = length;
        // Negative heights count as zero, so the starts never decrease; the binary searches below
        // need them sorted.
        length += std::max(0.0f, m_dataSource->tableCellSizeForIndex(this, i).height);
    }
    m_positions[static_cast<size_t>(count)] = length;
    m_container->setContentSize(Size(m_viewSize.width, length));
}

float TableView::rowOriginY(ssize_t idx) const
{
    const size_t i = static_cast<size_t>(idx);
    if (m_fillOrder == VerticalFillOrder::TOP_DOWN) {
        // Y grows upwards, so the first row has the highest origin. With positions 0, 40, 100,
        // 150, row 0 starts at 150 - 40 = 110 and row 2 at 0.
        return m_positions.back() - m_positions[i + 1];
    }
    return m_positions[i];
}

// The row at a container y, or kInvalidIndex outside the rows.
ssize_t TableView::indexAtContainerY(float y) const
{
    const ssize_t count = cellCount();
    if (count == 0) return TableViewCell::kInvalidIndex;
    const float length = m_positions.back();
    const float distance = m_fillOrder == VerticalFillOrder::TOP_DOWN ? length - y : y;
    if (distance < 0.0f || distance > length) return TableViewCell::kInvalidIndex;
    // The last row whose start is at or before the distance.
    auto it = std::upper_bound(m_positions.begin(), m_positions.end() - 1, distance);
    // With starts 0, 40, 100, a distance of 40 finds 100 as the first later start and so gives row
    // 1: a shared edge belongs to the later row. The total length is left out of the search, so a
    // distance of exactly 150 still gives the last row.
    const ssize_t idx = static_cast<ssize_t>(it - m_positions.begin()) - 1;
    return std::min(std::max<ssize_t>(idx, 0), count - 1);
}

// --- offsets ----------------------------------------------------------------

Vec2 TableView::getContentOffset() const
{
    return m_container->getPosition();
}

Vec2 TableView::minContainerOffset() const
{
    const Size content = m_container->getContentSize();
    // Rows 150 long in a view of 100 give a lower limit of -50, where their top meets the view's
    // top. Rows only 80 long give +20, which is above the upper limit of 0 and tells clampOffset
    // that there is no room to move.
    return Vec2(m_viewSize.width - content.width, m_viewSize.height - content.height);
}

Vec2 TableView::maxContainerOffset() const
{
    return Vec2::ZERO;
}

Vec2 TableView::startOffset() const
{
    return Vec2(0.0f, m_fillOrder == VerticalFillOrder::TOP_DOWN ? minContainerOffset().y : 0.0f);
}

Vec2 TableView::clampOffset(const Vec2& offset) const
{
    const Vec2 lo = minContainerOffset();
    const Vec2 hi = maxContainerOffset();
    Vec2 out = offset;
    // Rows narrower or shorter than the view leave no room to move: they stay at
    // their start.
    out.x = lo.x <= hi.x ? std::min(std::max(out.x, lo.x), hi.x) : hi.x;
    if (lo.y <= hi.y) {
        out.y = std::min(std::max(out.y, lo.y), hi.y);
    } else {
        // Rows 80 long in a view of 100 rest at +20 when filled from the top, so they hang from
        // the upper edge, and at 0 when filled from the bottom.
        out.y = startOffset().y;
    }
    return out;
}

void TableView::notifyDidScroll()
{
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void TableView::applyOffset(const Vec2& offset)
{
    // An unchanged offset ends here, so the delegate is not told of a scroll that moved nothing.
    if (offset == getContentOffset()) return;
    m_container->setPosition(offset);
    // The cells are refreshed first, so that the delegate finds those of the new offset.
    updateVisibleCells();
    notifyDidScroll();
}

void TableView::setContentOffset(const Vec2& offset, bool animated)
{
    const Vec2 target = clampOffset(offset);
    if (animated) {
        animateTo(target, kScrollAnimationDuration);
        return;
    }
    // A running animation would otherwise overwrite this offset at its next step.
    stopAnimation();
    applyOffset(target);
}

void TableView::animateTo(const Vec2& target, float duration)
{
    stopAnimation();
    if (target == getContentOffset()) return;
    m_animating = true;
    m_animFrom = getContentOffset();
    m_animTo = target;
    m_animElapsed = 0.0f;
    m_animDuration = duration;
    schedule(
        [this](float dt) {
            m_animElapsed += dt;
            // A duration of zero or less finishes on the first step instead of dividing by it.
            const float t = m_animDuration > 0.0f ? std::min(1.0f, m_animElapsed / m_animDuration) : 1.0f;
            const Vec2 to = m_animTo;
            // The last step takes the target itself, so that rounding cannot leave the container
            // slightly off it.
            const Vec2 next = t >= 1.0f ? to : m_animFrom + (to - m_animFrom) * t;
            // Stopped before the offset is applied, because the delegate may start a new animation
            // from its scroll call, and stopping afterwards would cancel that one.
            if (t >= 1.0f) stopAnimation();
            applyOffset(next);
        },
        kScrollKey);
}

void TableView::stopAnimation()
{
    if (!m_animating) return;
    m_animating = false;
    unschedule(kScrollKey);
}

void TableView::relocateContainer()
{
    // Drags are applied without limits, so the rows can be pulled past either end; this is where
    // they spring back.
    const Vec2 target = clampOffset(getContentOffset());
    if (target != getContentOffset()) animateTo(target, kBounceDuration);
}

// --- cells ------------------------------------------------------------------

TableViewCell* TableView::dequeueCell()
{
    if (m_freeCells.empty()) return nullptr;
    TableViewCell* cell = m_freeCells.front();
    m_freeCells.erase(m_freeCells.begin());
    // From here only the autorelease pool keeps the cell alive. updateVisibleCells retains it when
    // the data source returns it for a row.
    cell->autorelease(); // the queue's reference
    return cell;
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const
{
    for (TableViewCell* cell : m_usedCells) {
        if (cell->getIdx() == idx) return cell;
    }
    return nullptr;
}

void TableView::recycleCell(TableViewCell* cell)
{
    // The used list's reference moves to the queue.
    cell->reset();
    // A cell that has been moved to another parent is left there. The list's reference keeps the
    // cell alive while the container lets go of it.
    if (cell->getParent() == m_container) m_container->removeChild(cell, false);
    m_freeCells.push_back(cell);
}

void TableView::updateVisibleCells()
{
    // The data source may scroll the table from inside tableCellAtIndex; a nested pass would work
    // on half-built lists, so it is skipped.
    if (m_updatingCells) return;
    m_updatingCells = true;
    // Keeps the table alive until the end of the pass, even if the data source lets go of it.
    RefGuard self(this);

    const ssize_t count = cellCount();
    ssize_t first = 0;
    // Without rows the range stays empty, so every used cell is recycled and the data source is
    // not asked.
    ssize_t last = -1;
    if (count > 0) {
        const float length = m_positions.back();
        const float offsetY = getContentOffset().y;
        // The view's window as distances from the first row's edge.
        const float from = m_fillOrder == VerticalFillOrder::TOP_DOWN ? length + offsetY - m_viewSize.height
                                                                      : -offsetY;
        // Take a view of 100 over positions 0, 40, 100, 150, filled from the top. Offset -50 gives
        // the window 0 to 100 and rows 0 and 1, as row 2 only touches its edge. Offset -20 gives
        // 30 to 130 and all three rows.
        const float to = from + m_viewSize.height;
        // First row ending after `from`, last row starting before `to`.
        auto firstIt = std::upper_bound(m_positions.begin() + 1, m_positions.end(), from);
        first = static_cast<ssize_t>(firstIt - m_positions.begin()) - 1;
        auto lastIt = std::lower_bound(m_positions.begin(), m_positions.end() - 1, to);
        last = static_cast<ssize_t>(lastIt - m_positions.begin()) - 1;
        first = std::max<ssize_t>(first, 0);
        last = std::min(last, count - 1);
    }

    std::vector<TableViewCell*> keep;
    std::vector<TableViewCell*> leaving;
    for (TableViewCell* cell : m_usedCells) {
        (cell->getIdx() >= first && cell->getIdx() <= last ? keep : leaving).push_back(cell);
    }
    m_usedCells.swap(keep);
    // Recycled before new cells are requested, so the data source can dequeue these for the rows
    // coming into view.
    for (TableViewCell* cell : leaving) recycleCell(cell);

    // The source is tested on each turn because its own callback may have cleared it.
    for (ssize_t idx = first; idx <= last && m_dataSource; ++idx) {
        // A row that stays in view keeps its cell, so the source is asked only for rows that have
        // none.
        if (cellAtIndex(idx)) continue;
        TableViewCell* cell = m_dataSource->tableCellAtIndex(this, idx);
        // The row stays empty for now and is requested again on the next pass.
        if (!cell) continue;
        if (std::find(m_usedCells.begin(), m_usedCells.end(), cell) != m_usedCells.end()) {
            logWarn("TableView: the data source gave row %zd a cell that shows another row; row left empty", idx);
            continue;
        }
        // A cell still queued (taken without dequeueCell) leaves the queue.
        auto queued = std::find(m_freeCells.begin(), m_freeCells.end(), cell);
        // The used list ends up with one reference either way: the queue's passes over without a
        // release, or a new one is taken.
        if (queued != m_freeCells.end()) {
            m_freeCells.erase(queued);
        } else {
            cell->retain();
        }
        cell->setIdx(idx);
        cell->setAnchorPoint(Vec2::ZERO);
        cell->setPosition(Vec2(0.0f, rowOriginY(idx)));
        if (cell->getParent() != m_container) {
            if (cell->getParent()) cell->removeFromParentAndCleanup(false);
            m_container->addChild(cell);
        }
        // Keeps the used list sorted by row. The search compares indices, so setIdx has to come
        // before it.
        m_usedCells.insert(std::upper_bound(m_usedCells.begin(), m_usedCells.end(), cell,
                                            [](const TableViewCell* a, const TableViewCell* b) {
                                                return a->getIdx() < b->getIdx();
                                            }),
                           cell);
    }
    m_updatingCells = false;
}

void TableView::reloadData()
{
    // A reload at this point would swap out the used list and the row positions beneath the loop
    // that is still filling them.
    if (m_updatingCells) {
        logError("TableView: reloadData from inside tableCellAtIndex refused; reload after it returns");
        return;
    }
    RefGuard self(this);
    std::vector<TableViewCell*> shown;
    shown.swap(m_usedCells);
    for (TableViewCell* cell : shown) recycleCell(cell);
    // The index could mean a different row after the reload. The touch itself goes on and can
    // still drag, but it no longer counts as a tap.
    m_touchedIdx = TableViewCell::kInvalidIndex;

    stopAnimation();
    // The order matters: startOffset needs the container size set here, and the visible range
    // needs both the positions and the offset.
    updateCellPositions();
    // Set directly rather than through applyOffset, which would skip the refresh if the table was
    // already at its start.
    m_container->setPosition(startOffset());
    updateVisibleCells();
    notifyDidScroll();
}

// --- touches ----------------------------------------------------------------

bool TableView::containsWorldPoint(const Vec2& worldPoint) const
{
    const AffineTransform toWorld = getNodeToWorldTransform();
    // A table scaled to zero has no inverse transform and therefore contains no point.
    if (!toWorld.isInvertible()) return false;
    const Vec2 local = toWorld.invert().apply(worldPoint);
    return Rect(0.0f, 0.0f, m_viewSize.width, m_viewSize.height).containsPoint(local);
}

TableViewCell* TableView::cellAtWorldPoint(const Vec2& worldPoint) const
{
    // Rows scrolled out of the window still have a place in the container, so the window is tested
    // first.
    if (!containsWorldPoint(worldPoint)) return nullptr;
    const Vec2 inContainer = m_container->convertToNodeSpace(worldPoint);
    const ssize_t idx = indexAtContainerY(inContainer.y);
    return idx == TableViewCell::kInvalidIndex ? nullptr : cellAtIndex(idx);
}

bool TableView::onTouchBegan(Touch* touch, Event* /*event*/)
{
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    // A second finger is refused while the first is still down.
    if (m_touching || !containsWorldPoint(touch->getLocation())) return false;
    stopAnimation(); // a finger catches rows that are springing back
    m_touching = true;
    m_touchMoved = false;
    m_touchStart = touch->getLocation();
    m_touchPoint = m_touchStart;
    TableViewCell* cell = cellAtWorldPoint(m_touchStart);
    m_touchedIdx = cell ? cell->getIdx() : TableViewCell::kInvalidIndex;
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* /*event*/)
{
    if (!m_touching) return;
    const Vec2 location = touch->getLocation();
    // Below the threshold the touch may still become a tap. m_touchPoint stays at the start
    // meanwhile, so the first real move includes the distance covered so far.
    if (!m_touchMoved && location.distance(m_touchStart) < kTouchMoveThreshold) return;
    m_touchMoved = true;
    m_touchedIdx = TableViewCell::kInvalidIndex;
    // Both points are converted to the table's space so that rows keep up with the finger: at a
    // scale of 2, a move of 20 in the world shifts them by 10.
    const Vec2 delta = convertToNodeSpace(location) - convertToNodeSpace(m_touchPoint);
    m_touchPoint = location;
    if (!std::isfinite(delta.y)) return; // scaled to zero meanwhile
    applyOffset(getContentOffset() + Vec2(0.0f, delta.y));
}

void TableView::onTouchEnded(Touch* touch, Event* /*event*/)
{
    if (!m_touching) return;
    m_touching = false;
    // Copied and cleared before the delegate runs, since its code may reload or pause the table.
    const ssize_t touchedIdx = m_touchedIdx;
    m_touchedIdx = TableViewCell::kInvalidIndex;
    if (!m_touchMoved && touchedIdx != TableViewCell::kInvalidIndex && m_delegate &&
        containsWorldPoint(touch->getLocation())) {
        // Looked up by index at this point because the row's cell may have been recycled during
        // the touch.
        if (TableViewCell* cell = cellAtIndex(touchedIdx)) m_delegate->tableCellTouched(this, cell);
    }
    m_touchMoved = false;
    // Needed after a tap as well, since the touch may have stopped a spring-back halfway.
    relocateContainer();
}

void TableView::onTouchCancelled(Touch* /*touch*/, Event* /*event*/)
{
    if (!m_touching) return;
    m_touching = false;
    m_touchMoved = false;
    m_touchedIdx = TableViewCell::kInvalidIndex;
    // A cancelled touch selects nothing, but rows dragged past an end still have to return.
    relocateContainer();
}

// --- drawing ----------------------------------------------------------------

void TableView::visit(RenderBackend& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
                      const Color3B& parentColor)
{
    if (!isVisible()) return;
    const AffineTransform toWorld = getNodeToParentTransform().concat(parentToWorld);
    // The corners are transformed one by one because a rotated table's window is no longer an
    // upright rectangle in the world.
    const Vec2 window[4] = {
        toWorld.apply(Vec2(0.0f, 0.0f)), toWorld.apply(Vec2(m_viewSize.width, 0.0f)),
        toWorld.apply(Vec2(m_viewSize.width, m_viewSize.height)), toWorld.apply(Vec2(0.0f, m_viewSize.height))};
    renderer.beginClip(window, 4, false);
    Node::visit(renderer, parentToWorld, parentOpacity, parentColor);
    renderer.endClip();
}

} // namespace pf
