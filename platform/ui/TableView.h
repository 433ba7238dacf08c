// A vertical scrolling list of cells over a data source. The rows sit in a container
// node whose position is the content offset; only rows inside the view have cells,
// and cells that scroll out wait in a reuse queue (dequeueCell).
//
// Offsets: the minimum is view size - content size, the maximum (0, 0). A drag moves
// the rows with the finger and may pull them past either end; after the touch ends
// they spring back within kBounceDuration of stepped time. Outside a drag, offsets
// stay within the limits (content shorter than the view stays at its first row).
// Reloading goes back to the first row: the top for TOP_DOWN (offset = minimum),
// the bottom for BOTTOM_UP (offset 0).
#pragma once

#include "platform/scene/Node.h"
#include "platform/ui/TableViewCell.h"

#include <sys/types.h>
#include <vector>

namespace pf {

class Event;
class Touch;
class TouchListener;
class TableViewDataSource;
class TableViewDelegate;

class TableView : public Node {
public:
    enum class Direction { HORIZONTAL, VERTICAL };
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    static constexpr float kBounceDuration = 0.15f;
    static constexpr float kScrollAnimationDuration = 0.15f;
    // A touch must travel this far (design pixels) before it drags the rows; a
    // shorter one is a tap on a cell.
    static constexpr float kTouchMoveThreshold = 7.0f;

    // Autoreleased; the data source (not owned) is asked at the first reloadData.
    // The container, when given, becomes the node that holds the cells.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);
    ~TableView() override;

    // Neither is owned.
    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    TableViewDataSource* getDataSource() const { return m_dataSource; }
    void setDelegate(TableViewDelegate* delegate) { m_delegate = delegate; }
    TableViewDelegate* getDelegate() const { return m_delegate; }

    // Only VERTICAL is supported; HORIZONTAL is logged and ignored.
    void setDirection(Direction direction);
    Direction getDirection() const { return Direction::VERTICAL; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return m_fillOrder; }

    // The visible window; also the node's content size and touch area.
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return m_viewSize; }
    Node* getContainer() const { return m_container; }
    // The size of all rows together.
    Size getContainerSize() const;

    // Asks the data source again for everything, puts every shown cell into the
    // reuse queue, goes back to the first row and tells the delegate. Not allowed
    // from inside the data source's tableCellAtIndex (refused, logged).
    void reloadData();
    // A cell from the reuse queue (autoreleased, alive until the frame ends unless
    // added somewhere), or null when the queue is empty.
    TableViewCell* dequeueCell();
    // The cell shown for a row, or null.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    size_t getReusableCellCount() const { return m_freeCells.size(); }

    Vec2 getContentOffset() const;
    // Kept within the limits; animated moves take kScrollAnimationDuration.
    void setContentOffset(const Vec2& offset, bool animated = false);
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    bool isDragging() const { return m_touching; }
    bool isTouchMoved() const { return m_touchMoved; }

    // The touch listener's slots; a subclass may override them and call these.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void onEnter() override;
    // Off stage or paused, the table hears no more of its drag: it lets go of it
    // where it is.
    void pause() override;
    // Clips what the rows draw to the view.
    void visit(RenderBackend& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
               const Color3B& parentColor) override;

protected:
    TableView() = default;

    // Lays out the rows (their positions and the container's size) from the data
    // source without asking it for cells or moving the rows; reloadData does this
    // itself. For subclasses that size themselves before their first reload.
    void updateCellPositions();

private:
    Vec2 clampOffset(const Vec2& offset) const;
    Vec2 startOffset() const;
    // Moves the rows, refreshes the shown cells and tells the delegate (only when
    // the offset changes).
    void applyOffset(const Vec2& offset);
    void animateTo(const Vec2& target, float duration);
    void stopAnimation();
    void relocateContainer();
    void updateVisibleCells();
    void recycleCell(TableViewCell* cell);
    ssize_t indexAtContainerY(float y) const;
    float rowOriginY(ssize_t idx) const;
    TableViewCell* cellAtWorldPoint(const Vec2& worldPoint) const;
    bool containsWorldPoint(const Vec2& worldPoint) const;
    void notifyDidScroll();
    ssize_t cellCount() const { return static_cast<ssize_t>(m_positions.empty() ? 0 : m_positions.size() - 1); }

    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_delegate = nullptr;
    VerticalFillOrder m_fillOrder = VerticalFillOrder::TOP_DOWN;
    Size m_viewSize;
    Node* m_container = nullptr;              // child, retained by the tree
    TouchListener* m_touchListener = nullptr; // retained
    // m_positions[i] is the distance of row i from the first row's edge;
    // m_positions[n] the length of all rows.
    std::vector<float> m_positions;
    std::vector<TableViewCell*> m_usedCells;  // shown, sorted by index, retained
    std::vector<TableViewCell*> m_freeCells;  // reuse queue, oldest first, retained
    bool m_updatingCells = false;

    bool m_touching = false;
    bool m_touchMoved = false;
    Vec2 m_touchStart;   // world
    Vec2 m_touchPoint;   // world, last point that moved the rows
    ssize_t m_touchedIdx = TableViewCell::kInvalidIndex; // row under a touch that has not dragged

    bool m_animating = false;
    Vec2 m_animFrom;
    Vec2 m_animTo;
    float m_animElapsed = 0.0f;
    float m_animDuration = 0.0f;
};

} // namespace pf
