/*
 * Builds the asset paths of a role portrait from the role and category, and starts the looping
 * skeleton made from them.
 */
#include "hud/PortraitSkeleton.h"

#include "platform/skeleton/SkeletonNode.h"

namespace {
std::string portraitBase(bool wolf, int category)
{
    // Folder and files share one name: wolf with category 2 gives "Spines/portrait/pvdj2/pvdj2",
    // to which the callers add the extension.
    const std::string name = std::string(wolf ? "pvdj" : "skdj") + std::to_string(category);
    return "Spines/portrait/" + name + "/" + name;
}
} // namespace

std::string PortraitSkeleton::skeletonFile(bool wolf, int category)
{
    return portraitBase(wolf, category) + ".json";
}

std::string PortraitSkeleton::atlasFile(bool wolf, int category)
{
    return portraitBase(wolf, category) + ".atlas";
}

std::string PortraitSkeleton::previewImage(bool wolf, int category)
{
    return std::string("Images/ui/stage/") + (wolf ? "pelvor" : "skarrow") + std::to_string(category) + ".png";
}

pf::SkeletonNode* PortraitSkeleton::create(bool wolf, int category, float scale)
{
    // Checked before a path is built, so category 4 loads nothing; previewImage has no such limit
    // and names a file for any number.
    if (category < 1 || category > kSkeletonCategories)
        return nullptr;
    pf::SkeletonNode* node =
        pf::SkeletonNode::createWithFiles(skeletonFile(wolf, category), atlasFile(wolf, category), scale);
    if (node != nullptr)
        node->setAnimation(0, "IDLE", true);
    return node;
}
