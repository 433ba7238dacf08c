// One obstacle block (a stump or a rock) with its extent, for merging
// neighbouring obstacles into runs (BlockSet).
#pragma once

struct BlockItem
{
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float x = 0.0f;
    float y = 0.0f;  // the obstacle's base
    int type = 0;    // NPC type

    // Same item, or same top and base with at most `gap` px between the extents.
    bool intersect(const BlockItem& other, int gap) const;
    // Widens this item over `other` when they intersect.
    bool combine(const BlockItem& other, int gap);
};
