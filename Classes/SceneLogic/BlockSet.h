// Merges obstacle blocks standing close together on the same ground into runs:
// addItem, combineItems(gap), then getResult() holds one widened item per run
// (the first item of each run; the set owns every item).
#pragma once

#include <vector>

#include "SceneLogic/BlockItem.h"

class BlockSet
{
public:
    BlockSet() = default;
    virtual ~BlockSet();
    BlockSet(const BlockSet&) = delete;
    BlockSet& operator=(const BlockSet&) = delete;

    // A stump (type 5) is 106 x 172 px, a rock (15) 84 x 84 px; other types
    // keep only x, y and type.
    BlockItem* addItem(float x, float y, int type);
    void combineItems(int gap);
    const std::vector<BlockItem*>& getResult() const { return m_result; }
    const std::vector<BlockItem*>& getItems() const { return m_items; }
    // Order by left, then by right.
    static bool compareItems(const BlockItem* a, const BlockItem* b);

private:
    std::vector<BlockItem*> m_items;
    std::vector<BlockItem*> m_result;
};
