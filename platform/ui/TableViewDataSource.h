// What a TableView shows: the number of rows, the size of each and the cell of a
// row. The table does not own its data source; it must outlive the table's use.
#pragma once

#include "platform/base/Types.h"

#include <sys/types.h>

namespace pf {

class TableView;
class TableViewCell;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    // By default every row has cellSizeForTable's size.
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx)
    {
        (void)idx;
        return cellSizeForTable(table);
    }
    virtual Size cellSizeForTable(TableView* table)
    {
        (void)table;
        return Size::ZERO;
    }
    // A cell from table->dequeueCell() or a new autoreleased one, filled for the
    // row. Must not reload the table. Null shows nothing for that row.
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

} // namespace pf
