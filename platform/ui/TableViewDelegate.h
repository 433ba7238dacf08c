// What a TableView tells its owner: every change of its content offset and every
// tap on a cell. Not owned by the table; it must outlive the table's use.
#pragma once

namespace pf {

class TableView;
class TableViewCell;

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;

    // After every change of the content offset (drag, spring back, animated or
    // direct set) and after every reload.
    virtual void scrollViewDidScroll(TableView* table) { (void)table; }
    // The table does not zoom; kept for delegates that answer it.
    virtual void scrollViewDidZoom(TableView* table) { (void)table; }
    // A touch that began and ended on the cell without dragging the table.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell)
    {
        (void)table;
        (void)cell;
    }
};

} // namespace pf
