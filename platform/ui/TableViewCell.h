// One row of a TableView. The table places it by its index (origin at the row's
// bottom-left corner) and, once the row scrolls out of view, keeps it in its queue
// of reusable cells for the data source to take back with TableView::dequeueCell.
#pragma once

#include "platform/scene/Node.h"

#include <sys/types.h>

namespace pf {

class TableViewCell : public Node {
public:
    static constexpr ssize_t kInvalidIndex = -1;

    PF_CREATE(TableViewCell)

    // The row the cell shows; kInvalidIndex while it waits in the reuse queue.
    ssize_t getIdx() const { return m_idx; }
    void setIdx(ssize_t idx) { m_idx = idx; }
    // Called by the table when the cell goes into the reuse queue.
    virtual void reset();

protected:
    TableViewCell() = default;

private:
    ssize_t m_idx = kInvalidIndex;
};

} // namespace pf
