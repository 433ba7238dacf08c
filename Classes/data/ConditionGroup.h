// The three star tiers of one stage level of one side. Owned by ConditionSet;
// it owns its tiers.
#pragma once

#include <cstdint>

#include "data/ConditionItem.h"

namespace tinyxml2 {
class XMLElement;
}

class ConditionGroup
{
public:
    static constexpr int kMaxStageLevel = 100000;

    ConditionGroup();
    virtual ~ConditionGroup();
    ConditionGroup(const ConditionGroup&) = delete;
    ConditionGroup& operator=(const ConditionGroup&) = delete;

    // Reads one stage level element: the level from its first attribute, the
    // tiers 1..3 from its first three child elements. All three tiers exist
    // afterwards; one without an element is a tier that no run meets. False
    // (and nothing read) when the level is not a whole number 0..kMaxStageLevel.
    bool initWidthXml(const tinyxml2::XMLElement* element);

    // Tier 1, 2 or 3; null for any other tier or before initWidthXml.
    ConditionItem* getItemByLv(int tier) const;
    int getLevel() const { return m_nLevel; }

private:
    ConditionItem* m_items[3] = {nullptr, nullptr, nullptr};
    int32_t m_nLevel = 0;
};
