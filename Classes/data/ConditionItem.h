// One star tier of a stage level (what a run must reach, the stars and the
// rewards it grants) and, with the same fields, the figures of a run: a
// snapshot of the inventory's counters or the difference of two snapshots.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tinyxml2 {
class XMLElement;
}

class ConditionItem
{
public:
    static constexpr int kMaxFigure = 1000000;  // bound of every figure in a condition file

    ConditionItem();
    // Copies the eight numbers and whether the tier can be met; not the rewards.
    ConditionItem(const ConditionItem& other);
    ConditionItem& operator=(const ConditionItem&) = delete;
    virtual ~ConditionItem();

    // Reads one condition element: "lv" (1..3), "deaths", "coins", "kills",
    // "jewels", "perfects", "mushrooms" (0..kMaxFigure, 0 when absent) and
    // "rewards". A figure that is not a whole number in range makes the tier one
    // that no run meets (logged); false then.
    bool initWidthXml(const tinyxml2::XMLElement* element);

    // The run figures now: coins and jewels with this run's spending added back,
    // deaths, kills, perfects, mushrooms. Stage level and stars are kept.
    void snapshot();

    // Called on run figures: true when `condition` is null, false when it is a
    // tier that cannot be met, else when deaths are at most the condition's and
    // every other figure at least the condition's.
    bool satisfy(const ConditionItem* condition) const;

    // A tier that no run meets: one missing from its stage level, or one whose
    // figures were refused.
    bool isAttainable() const { return m_bAttainable; }
    void setUnattainable() { m_bAttainable = false; }

    int getStageLevel() const { return m_nStageLevel; }
    void setStageLevel(int level) { m_nStageLevel = level; }
    int getStars() const { return m_nStars; }
    void setStars(int stars) { m_nStars = stars; }
    int getDeaths() const { return m_nDeaths; }
    void setDeaths(int value) { m_nDeaths = value; }
    int getCoins() const { return m_nCoins; }
    void setCoins(int value) { m_nCoins = value; }
    int getKills() const { return m_nKills; }
    void setKills(int value) { m_nKills = value; }
    int getJewels() const { return m_nJewels; }
    void setJewels(int value) { m_nJewels = value; }
    int getPerfects() const { return m_nPerfects; }
    void setPerfects(int value) { m_nPerfects = value; }
    int getMushrooms() const { return m_nMushrooms; }
    void setMushrooms(int value) { m_nMushrooms = value; }
    // Reward name to value text, ordered by name.
    const std::map<std::string, std::string>& getRewards() const { return m_rewards; }
    const std::string& getRewardsText() const { return m_strRewards; }

    // Splits "name:value;name:value" into `rewards`: empty pieces dropped, a
    // piece with fewer than two parts ignored, parts past the second ignored,
    // a later name replacing an earlier one.
    static void parseRewards(const std::string& text, std::map<std::string, std::string>& rewards);

private:
    int32_t m_nStageLevel = 0;
    int32_t m_nStars = 0;
    int32_t m_nDeaths = 0;
    int32_t m_nCoins = 0;
    int32_t m_nKills = 0;
    int32_t m_nJewels = 0;
    int32_t m_nPerfects = 0;
    int32_t m_nMushrooms = 0;
    std::map<std::string, std::string> m_rewards;
    std::string m_strRewards;
    bool m_bAttainable = true;
};

// Stage level 0, the stars of `b`, every figure a - b.
ConditionItem operator-(const ConditionItem& a, const ConditionItem& b);
