/*
 * Builds the three star tiers of one stage level from an XML element and hands them out by number.
 * The level is settled before any tier is made, because each tier takes it over and names it in
 * its own warnings.
 */
#include "data/ConditionGroup.h"

#include <tinyxml2.h>

#include "data/ConfigAttr.h"
#include "platform/base/Log.h"

ConditionGroup::ConditionGroup() = default;

ConditionGroup::~ConditionGroup()
{
    for (ConditionItem*& item : m_items)
    {
        delete item;
        item = nullptr;
    }
}

bool ConditionGroup::initWidthXml(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    int level = 0;
    const tinyxml2::XMLAttribute* first = element->FirstAttribute();
    // Only the first attribute counts, whatever its name; an element without attributes gets level
    // 0.
    if (first && !parseIntInRange(first->Value(), 0, kMaxStageLevel, level))
    {
        pf::logWarn("star conditions: stage level \"%s\" ignored (a whole number from 0 to %d is expected)",
                    first->Value(), kMaxStageLevel);
        return false;
    }
    m_nLevel = level;

    const tinyxml2::XMLElement* tierElement = element->FirstChildElement();
    for (int tier = 0; tier < 3; ++tier)
    {
        // Frees the tier of an earlier read, so the group can be read again.
        delete m_items[tier];
        auto* item = new ConditionItem();
        item->setStageLevel(m_nLevel);
        m_items[tier] = item;
        if (tierElement)
        {
            // The result can be dropped: a tier with refused figures has already marked itself
            // unattainable.
            item->initWidthXml(tierElement);
            tierElement = tierElement->NextSiblingElement();
        }
        else
        {
            // Read as all zeros it would be met by any run without a revive.
            pf::logWarn("star conditions: stage %d has no tier %d; that tier cannot be met", m_nLevel, tier + 1);
            item->setUnattainable();
        }
    }
    return true;
}

ConditionItem* ConditionGroup::getItemByLv(int tier) const
{
    if (tier < 1 || tier > 3)
        return nullptr;
    return m_items[tier - 1];
}
