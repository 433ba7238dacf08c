/*
 * Builds a level row with all its figures at 0.
 */
#include "data/LevelConfigDataItem.h"

LevelConfigDataItem::LevelConfigDataItem() = default;
