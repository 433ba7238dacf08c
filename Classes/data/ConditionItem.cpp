/*
 * Reads a star tier from XML, takes the figures of a run from GlobalData and compares the two. A
 * run is measured by subtracting an earlier snapshot from a later one with operator-, and satisfy
 * is then called on that difference with the tier as its argument. The attainable flag of the tier
 * overrides its figures, so a badly written tier is refused whatever the run achieved.
 */
#include "data/ConditionItem.h"

#include <tinyxml2.h>

#include <vector>

#include "data/ConfigAttr.h"
#include "data/CounterMath.h"
#include "data/GlobalData.h"
#include "foundation/Utils.h"
#include "platform/base/Log.h"

ConditionItem::ConditionItem() = default;

ConditionItem::ConditionItem(const ConditionItem& other)
    : m_nStageLevel(other.m_nStageLevel),
      m_nStars(other.m_nStars),
      m_nDeaths(other.m_nDeaths),
      m_nCoins(other.m_nCoins),
      m_nKills(other.m_nKills),
      m_nJewels(other.m_nJewels),
      m_nPerfects(other.m_nPerfects),
      m_nMushrooms(other.m_nMushrooms),
      m_bAttainable(other.m_bAttainable)
{
}

ConditionItem::~ConditionItem() = default;

bool ConditionItem::initWidthXml(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const std::string what = "star condition of stage " + std::to_string(m_nStageLevel);
    bool valid = true;
    int stars = 0;
    // Without "lv" the tier stays valid and grants 0 stars; with it, a value outside 1 to 3 spoils
    // the whole tier.
    if (element->Attribute("lv"))
        valid = readIntAttribute(element, "lv", 1, 3, stars, what) && valid;
    // The read stands left of && so that it runs even after an earlier failure, and every bad
    // attribute gets its own warning. An absent "deaths" leaves 0 in a new item, which means that
    // no death is allowed.
    valid = readIntAttribute(element, "deaths", 0, kMaxFigure, m_nDeaths, what) && valid;
    valid = readIntAttribute(element, "coins", 0, kMaxFigure, m_nCoins, what) && valid;
    valid = readIntAttribute(element, "kills", 0, kMaxFigure, m_nKills, what) && valid;
    valid = readIntAttribute(element, "jewels", 0, kMaxFigure, m_nJewels, what) && valid;
    valid = readIntAttribute(element, "perfects", 0, kMaxFigure, m_nPerfects, what) && valid;
    valid = readIntAttribute(element, "mushrooms", 0, kMaxFigure, m_nMushrooms, what) && valid;
    m_nStars = stars;

    const char* rewards = element->Attribute("rewards");
    m_strRewards = rewards ? rewards : "";
    parseRewards(m_strRewards, m_rewards);

    if (!valid)
    {
        // A figure read as 0 would make the tier easier than written: no run meets it instead.
        pf::logWarn("%s: tier %d cannot be met until its figures are fixed", what.c_str(), stars);
        setUnattainable();
    }
    return valid;
}

// Adds to the map without clearing it, so names already there stay unless the text gives them
// again. "a:1;b;a:2" leaves the single entry a = 2.
void ConditionItem::parseRewards(const std::string& text, std::map<std::string, std::string>& rewards)
{
    std::vector<std::string> pairs;
    splitString(pairs, text, ";", true);
    for (const std::string& pair : pairs)
    {
        std::vector<std::string> parts;
        splitString(parts, pair, ":", true);
        if (parts.size() >= 2)
            rewards[parts[0]] = parts[1];
    }
}

void ConditionItem::snapshot()
{
    GlobalData* data = GlobalData::getInstance();
    // Adding the spending back keeps purchases from lowering the result: with 100 coins at the
    // start and 30 of them spent, 70 + 30 gives 100 again, a difference of 0 and not -30.
    m_nCoins = addClamped(data->getNumOfCoins(), data->getCostOfCoins());
    m_nDeaths = data->getNumOfDeaths();
    m_nJewels = addClamped(data->getNumOfJewels(), data->getCostOfJewels());
    m_nKills = data->getNumOfKills();
    m_nPerfects = data->getNumOfPerfects();
    m_nMushrooms = data->getNumOfMushrooms();
}

bool ConditionItem::satisfy(const ConditionItem* condition) const
{
    if (!condition)
        return true;
    // Must come before the figures: an unattainable tier may hold zeros that nearly any run would
    // reach.
    if (!condition->isAttainable())
        return false;
    // Deaths are an upper limit, the other figures lower limits, and equality passes on both. A
    // run with 1 death and 50 coins meets a tier of 1 death and 50 coins; a second death fails it.
    return m_nDeaths <= condition->m_nDeaths && m_nCoins >= condition->m_nCoins && m_nKills >= condition->m_nKills &&
           m_nJewels >= condition->m_nJewels && m_nPerfects >= condition->m_nPerfects &&
           m_nMushrooms >= condition->m_nMushrooms;
}

// The order matters: the later snapshot is a, the earlier one b. Deaths of 5 and then 7 give 2 for
// the run.
ConditionItem operator-(const ConditionItem& a, const ConditionItem& b)
{
    // A counter set back between the snapshots could make a - b overflow; the
    // difference stops at the ends of the range.
    auto minus = [](int x, int y) { return subClamped(x, y); };
    ConditionItem result;
    result.setStageLevel(0);
    result.setStars(b.getStars());
    result.setDeaths(minus(a.getDeaths(), b.getDeaths()));
    result.setCoins(minus(a.getCoins(), b.getCoins()));
    result.setKills(minus(a.getKills(), b.getKills()));
    result.setJewels(minus(a.getJewels(), b.getJewels()));
    result.setPerfects(minus(a.getPerfects(), b.getPerfects()));
    result.setMushrooms(minus(a.getMushrooms(), b.getMushrooms()));
    return result;
}
