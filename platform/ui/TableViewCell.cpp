/*
 * Unties a cell from its row by clearing its index.
 */
#include "platform/ui/TableViewCell.h"

namespace pf {

void TableViewCell::reset()
{
    m_idx = kInvalidIndex;
}

} // namespace pf
