// The spawn table of the objects the endless and versus planner may place: NPC
// types with relative rates, filtered by the unlocked items and the side.
#pragma once

#include <map>
#include <vector>

class NpcDefine
{
public:
    enum tagNPC_TYPE_ENUM
    {
        NPC_TYPE_NONE = 0,
        NPC_TYPE_COIN = 1,
        NPC_TYPE_JEWEL = 2,
        NPC_TYPE_RED_MUSHROOM = 3,
        NPC_TYPE_STUMP = 5,
        NPC_TYPE_SNAIL = 6,
        NPC_TYPE_STONE = 7,
        NPC_TYPE_APPLE = 8,
        NPC_TYPE_BANANA = 9,
        NPC_TYPE_CARROT = 10,
        NPC_TYPE_LEAF = 11,
        NPC_TYPE_MEAT = 12,
        NPC_TYPE_CROW = 13,
        NPC_TYPE_SHIT = 14,
        NPC_TYPE_ROCK = 15,
        NPC_TYPE_FROG = 16,
        NPC_TYPE_WING = 17,
        NPC_TYPE_GOLD = 18,
        NPC_TYPE_MORPH2 = 19,
        NPC_TYPE_MORPH3 = 20,
        NPC_TYPE_BOSS = 21,
        NPC_TYPE_BOMB = 22,
        NPC_TYPE_BOMB_LEAF = 24,
        NPC_TYPE_BOMB_BANANA = 25,
        NPC_TYPE_BOMB_STONE = 26,
    };

    NpcDefine(tagNPC_TYPE_ENUM type, int rate) : type(type), rate(rate) {}

    // Rebuilds the allowed list from the unlocked items and the side played.
    static void updateUnlockedTypes();
    // A type drawn by rate, redrawn (five draws at most) while it is `excluded`;
    // 0 when the total rate is not positive.
    static int RandomType(int excluded);
    // Tests only: empties the allowed list.
    static void resetForTests();

    tagNPC_TYPE_ENUM type;
    int rate;

    // Ten entries, the tenth null.
    static NpcDefine* sNpcConfigs[10];
    static std::vector<NpcDefine*> s_vecUnlockedTypes;
    static std::map<int, NpcDefine*> s_mapType2Info;
    static int sTotalRate;
};
