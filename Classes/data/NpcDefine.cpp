/*
 * Decides which object types may be spawned and draws one at random by weight. updateUnlockedTypes
 * filters the fixed table into a shared list, map and rate total, and RandomType reads the list
 * and total. The filter must therefore run before the first draw and again after the unlocked
 * items or the side change.
 */
#include "data/NpcDefine.h"

#include <algorithm>
#include <set>
#include <string>

#include "data/GlobalData.h"
#include "platform/Random.h"

namespace
{
// Rates are relative weights: all nine add up to 86, so a stump at 32 comes up in about 37 percent
// of draws when everything is allowed.
NpcDefine s_configs[] = {
    {NpcDefine::NPC_TYPE_COIN, 10},  {NpcDefine::NPC_TYPE_RED_MUSHROOM, 2}, {NpcDefine::NPC_TYPE_BANANA, 4},
    {NpcDefine::NPC_TYPE_LEAF, 4},   {NpcDefine::NPC_TYPE_MEAT, 2},         {NpcDefine::NPC_TYPE_STONE, 2},
    {NpcDefine::NPC_TYPE_CROW, 20},  {NpcDefine::NPC_TYPE_SNAIL, 10},       {NpcDefine::NPC_TYPE_STUMP, 32},
};

const std::pair<const char*, int> kItemTypes[] = {
    {"peach", 9}, {"pear", 10}, {"specie", 1}, {"crow", 13}, {"knife", 11},
    {"ambrosia", 12}, {"snail", 6}, {"gourd", 7}, {"stump", 5},
};
}  // namespace

// The null entry ends the loop in updateUnlockedTypes, so it has to stay last.
NpcDefine* NpcDefine::sNpcConfigs[10] = {&s_configs[0], &s_configs[1], &s_configs[2], &s_configs[3], &s_configs[4],
                                         &s_configs[5], &s_configs[6], &s_configs[7], &s_configs[8], nullptr};
std::vector<NpcDefine*> NpcDefine::s_vecUnlockedTypes;
std::map<int, NpcDefine*> NpcDefine::s_mapType2Info;
int NpcDefine::sTotalRate = 0;

void NpcDefine::updateUnlockedTypes()
{
    GlobalData* data = GlobalData::getInstance();
    std::vector<std::string> names = data->getUnlockedItems();
    // The rabbit side loses ambrosia, which is type 12, NPC_TYPE_MEAT.
    const char* dropped = data->getWolfPlayer() ? "pear" : "ambrosia";
    auto first = std::find(names.begin(), names.end(), dropped);
    if (first != names.end())
        names.erase(first);

    // These five are allowed without any unlock and weigh 74 together; knife adds leaf for 78.
    std::set<int> allowed = {NPC_TYPE_COIN, NPC_TYPE_CROW, NPC_TYPE_RED_MUSHROOM, NPC_TYPE_SNAIL, NPC_TYPE_STUMP};
    for (const std::string& name : names)
    {
        for (const auto& item : kItemTypes)
        {
            if (name == item.first)
                allowed.insert(item.second);
        }
    }

    s_vecUnlockedTypes.clear();
    s_mapType2Info.clear();
    sTotalRate = 0;
    for (int i = 0; sNpcConfigs[i]; ++i)
    {
        NpcDefine* entry = sNpcConfigs[i];
        if (!allowed.count(entry->type))
            continue;
        s_vecUnlockedTypes.push_back(entry);
        s_mapType2Info[entry->type] = entry;
        // The total must match the list exactly, or a draw could run past the last entry.
        sTotalRate += entry->rate;
    }
}

int NpcDefine::RandomType(int excluded)
{
    if (sTotalRate <= 0)
        return 0;
    int type = 0;
    // The limit keeps this from looping forever when the excluded type is the only one allowed.
    // The fifth draw stands even if it is excluded.
    for (int draw = 0; draw < 5; ++draw)
    {
        int r = pf::Random::nextInt(0, sTotalRate - 1);
        for (NpcDefine* entry : s_vecUnlockedTypes)
        {
            // With coin 10, mushroom 2 and leaf 4 at the front, r = 13 drops to 3, then to 1,
            // which is below 4 and picks leaf.
            if (r < entry->rate)
            {
                type = entry->type;
                break;
            }
            r -= entry->rate;
        }
        if (excluded == 0 || type != excluded)
            break;
    }
    return type;
}

void NpcDefine::resetForTests()
{
    s_vecUnlockedTypes.clear();
    s_mapType2Info.clear();
    sTotalRate = 0;
}
