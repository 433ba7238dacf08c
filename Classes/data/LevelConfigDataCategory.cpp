/*
 * Builds a category with default figures and frees its rows with it.
 */
#include "data/LevelConfigDataCategory.h"

LevelConfigDataCategory::LevelConfigDataCategory() = default;

LevelConfigDataCategory::~LevelConfigDataCategory()
{
    for (LevelConfigDataItem* row : rows)
        delete row;
}
