// One star tier on the stage condition panel: its stars, then one column per
// condition the tier sets (kills, deaths, coins, jewels, perfects), or the pass
// picture when it sets none. Children are named after their column ("kills",
// "killsNum", "deaths", "lessEqual", "deathsNum", ...; stars "star1" to "star3").
#pragma once

#include "platform/nodes/Sprite.h"

class ConditionItem;

class ConditionLine : public pf::Sprite
{
public:
    static constexpr float kFirstColumnX = 420.0f;

    // Builds the line for the tier at once; autoreleased, null when the sprite
    // cannot initialise. The tier is not owned and is read only here.
    static ConditionLine* create(const ConditionItem* item);
    int getLayoutWidth() const { return m_nLayoutWidth; }

protected:
    explicit ConditionLine(const ConditionItem* item) : m_item(item) {}
    ~ConditionLine() override = default;
    bool init() override;

private:
    void addColumn(const char* name, const char* icon, int value, float labelOffset, float advance, float& x);

    const ConditionItem* m_item = nullptr;
    int m_nLayoutWidth = 0;
};
