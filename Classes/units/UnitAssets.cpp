/*
 * Builds the lists of art names that the unit classes use: the skeleton table is a local static
 * made on first use and shared by reference, while the picture list is built anew for each call.
 * The rabbit and wolf rows take the same animation list and differ in path and skins.
 */
#include "units/UnitAssets.h"

#include <algorithm>
#include <cstdio>

namespace {

std::vector<tagUNIT_ANIMATION_NEED> heroAnimations()
{
    return {
        {"run", 0},       {"rush", 0},       {"jump", 0},      {"roll", 0},      {"fall", 0},
        {"impact", 0},    {"idle", 0},       {"happy", 0},     {"laugh", 0},     {"caster", 0},
        {"fly", 0},       {"scare", 0.3f},   {"tumble", 0.6f}, {"hit", 30.5f},   {"turnhead", 0.56f},
        {"throw", 0.171f}, {"catch", 0.56f},
    };
}

} // namespace

const std::vector<tagUNIT_SKELETON_NEED>& UnitAssets::skeletons()
{
    static const std::vector<tagUNIT_SKELETON_NEED> table = {
        {kRabbitSkeleton, heroAnimations(), {"sk1", "sk2", "sk3"}},
        {kWolfSkeleton, heroAnimations(), {"pv1", "pv2", "pv3"}},
        {kShieldSkeleton, {{"shieldNormal", 0}, {"shieldCrash", 0.5f}}, {}},
    };
    return table;
}

std::vector<std::string> UnitAssets::pictures()
{
    std::vector<std::string> out = {
        kStarPicture,
        kGearPicture,
        kWarningPicture,
        "Images/effect/pang.png",
        "Images/effect/flawless.png",
        "Images/effect/hateful.png",
        "Images/effect/cheer.png",
        kRankSecondPicture,
        kRankThirdPicture,
        kRankChampionPicture,
    };
    // Titles count from 1, so the names run from Images/ui/honour/1.png to 18.png.
    for (int title = 1; title <= kTitleCount; ++title) {
        char name[64];
        std::snprintf(name, sizeof(name), kTitlePicture, title);
        out.push_back(name);
    }
    return out;
}

std::string UnitAssets::skinName(bool wolfSide, int category)
{
    // Clamping first keeps the number to one digit, well inside name: category 7 on the wolf side
    // gives pv3, and 0 gives pv1.
    const int c = std::max(1, std::min(3, category));
    char name[8];
    std::snprintf(name, sizeof(name), wolfSide ? "pv%d" : "sk%d", c);
    return name;
}
