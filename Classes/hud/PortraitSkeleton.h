// The role portraits of the result panel, the ranking panel and the role
// upgrade carousel: a looping "IDLE" skeleton for categories 1 to 3, a still
// preview picture for the category beyond.
#pragma once

#include <string>

namespace pf {
class SkeletonNode;
}

class PortraitSkeleton
{
public:
    static constexpr int kSkeletonCategories = 3;

    // "Spines/portrait/pvdj%d/pvdj%d.json" (wolf) or ".../skdj%d/skdj%d.json" (rabbit).
    static std::string skeletonFile(bool wolf, int category);
    static std::string atlasFile(bool wolf, int category);
    // "Images/ui/stage/pelvor%d.png" (wolf) or "Images/ui/stage/skarrow%d.png".
    static std::string previewImage(bool wolf, int category);
    // The skeleton of category 1..3 at the scale, "IDLE" looping on track 0;
    // autoreleased; null outside 1..3 or when its files are missing.
    static pf::SkeletonNode* create(bool wolf, int category, float scale);
};
