// The art the unit classes name: every skeleton with the animations and skins
// they play (with the longest a one-shot may last so that it ends within its
// buff) and the pictures they show. The content check of the shipped files reads
// this table; the classes themselves use the same names.
#pragma once

#include <string>
#include <vector>

struct tagUNIT_ANIMATION_NEED
{
    const char* name;
    // Longest allowed length in seconds for a one-shot; 0 for a looping animation.
    float maxSeconds;
};

struct tagUNIT_SKELETON_NEED
{
    const char* skeleton; // path without extension
    std::vector<tagUNIT_ANIMATION_NEED> animations;
    std::vector<std::string> skins;
};

class UnitAssets
{
public:
    UnitAssets() = delete;

    static constexpr const char* kRabbitSkeleton = "Spines/skarrow/sk";
    static constexpr const char* kWolfSkeleton = "Spines/pelvor/pv";
    static constexpr const char* kShieldSkeleton = "Spines/shield/skeleton";
    static constexpr const char* kFormBurst = "Particles/BombRing.plist";
    static constexpr const char* kStarPicture = "Images/ui/stage/unlock/stars.png";
    static constexpr const char* kGearPicture = "Images/effect/gear.png";
    static constexpr const char* kWarningPicture = "Images/effect/help.png";
    // Formatted with the title number.
    static constexpr const char* kTitlePicture = "Images/ui/honour/%d.png";
    static constexpr int kTitleCount = 18;
    // The versus rivals' rank marks.
    static constexpr const char* kRankSecondPicture = "Images/ui/rank/second.png";
    static constexpr const char* kRankThirdPicture = "Images/ui/rank/third.png";
    static constexpr const char* kRankChampionPicture = "Images/ui/rank/champion.png";

    static const std::vector<tagUNIT_SKELETON_NEED>& skeletons();
    // Every picture file named, the title pictures spelled out.
    static std::vector<std::string> pictures();
    // The skin of a role category, the category held to 1..3: "sk2", "pv3".
    static std::string skinName(bool wolfSide, int category);
};
