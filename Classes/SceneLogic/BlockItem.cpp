/*
 * Tests and merges extents; with gap 10, an item ending at 100 still meets one starting at 110, as
 * both bounds are inclusive.
 */
#include "SceneLogic/BlockItem.h"

#include <algorithm>

bool BlockItem::intersect(const BlockItem& other, int gap) const
{
    if (&other == this)
        return true;
    return other.top == top && other.y == y && other.left - float(gap) <= right && other.right + float(gap) >= left;
}

bool BlockItem::combine(const BlockItem& other, int gap)
{
    if (!intersect(other, gap))
        return false;
    left = std::min(left, other.left);
    right = std::max(right, other.right);
    return true;
}
