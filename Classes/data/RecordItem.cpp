/*
 * Builds a record with zero numbers, empty texts and false flags.
 */
#include "data/RecordItem.h"

RecordItem::RecordItem() = default;
