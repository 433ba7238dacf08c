/*
 * Collects blocks and folds them into runs in one pass over the sorted list. The result borrows
 * pointers from the item list, so only that list is deleted.
 */
#include "SceneLogic/BlockSet.h"

#include <algorithm>

BlockSet::~BlockSet()
{
    for (BlockItem* item : m_items)
        delete item;
    m_items.clear();
    m_result.clear();
}

BlockItem* BlockSet::addItem(float x, float y, int type)
{
    BlockItem* item = new BlockItem();
    item->x = x;
    item->y = y;
    item->type = type;
    float half = 0.0f;
    float height = 0.0f;
    if (type == 5)
    {
        half = 53.0f;
        height = 172.0f;
    }
    else if (type == 15)
    {
        half = 42.0f;
        height = 84.0f;
    }
    if (half > 0.0f)
    {
        item->left = x - half;
        item->right = x + half;
        item->top = y + height;
        item->bottom = y;
    }
    m_items.push_back(item);
    return item;
}

bool BlockSet::compareItems(const BlockItem* a, const BlockItem* b)
{
    if (a->left != b->left)
        return a->left < b->left;
    return a->right < b->right;
}

void BlockSet::combineItems(int gap)
{
    m_result.clear();
    if (m_items.empty())
        return;
    // Sorting by left edge lets each item be compared with the current run alone.
    std::stable_sort(m_items.begin(), m_items.end(), compareItems);
    BlockItem* current = m_items.front();
    for (size_t i = 1; i < m_items.size(); ++i)
    {
        // The run's first item is widened in place: with gap 20, rocks at x 100 (58 to 142) and x
        // 200 (158 to 242) become one run from 58 to 242.
        if (!current->combine(*m_items[i], gap))
        {
            m_result.push_back(current);
            current = m_items[i];
        }
    }
    m_result.push_back(current);
}
