// Checks the shipped skeletons, pictures and particles against what the unit
// classes name.
#include "units/UnitAssets.h"

#include "UnitsFixture.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/SkeletonData.h"

#include <fstream>
#include <set>
#include <sstream>

namespace {

// A file that cannot be opened gives an empty string and no error, which is what the atlas check
// below relies on.
std::string readResource(const std::string& name)
{
    std::ifstream in(std::string(ZORVANE_RESOURCES) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(UnitContentTest, SkeletonsCarryEveryNamedAnimationAndSkinWithinItsBuff)
{
    for (const tagUNIT_SKELETON_NEED& need : UnitAssets::skeletons()) {
        SCOPED_TRACE(need.skeleton);
        std::string error;
        std::unique_ptr<pf::SkeletonData> data =
            pf::SkeletonData::parse(readResource(std::string(need.skeleton) + ".json"), &error);
        // ASSERT leaves the whole test, since data is dereferenced below; skeletons later in the
        // list then go unchecked.
        ASSERT_NE(data, nullptr) << error;
        EXPECT_FALSE(readResource(std::string(need.skeleton) + ".atlas").empty());
        for (const tagUNIT_ANIMATION_NEED& anim : need.animations) {
            const pf::SkeletonAnimation* found = data->findAnimation(anim.name);
            ASSERT_NE(found, nullptr) << anim.name;
            EXPECT_GT(found->duration, 0.0f) << anim.name;
            // A limit of zero or less means no upper bound: such an animation only has to last
            // longer than zero. The 1e-4 absorbs float rounding.
            if (anim.maxSeconds > 0.0f) {
                EXPECT_LE(found->duration, anim.maxSeconds + 1e-4f) << anim.name;
            }
        }
        for (const std::string& skin : need.skins)
            EXPECT_TRUE(data->hasSkin(skin)) << skin;
    }
}

TEST(UnitContentTest, EveryNamedPictureIsInTheManifest)
{
    std::set<std::string> listed;
    std::istringstream manifest(readResource("image_manifest.txt"));
    std::string line;
    while (std::getline(manifest, line)) {
        // The name is the text before the first space; a line without a space is kept whole,
        // because find then returns npos.
        if (!line.empty() && line[0] != '#')
            listed.insert(line.substr(0, line.find(' ')));
    }
    for (const std::string& picture : UnitAssets::pictures())
        EXPECT_EQ(listed.count(picture), 1u) << picture;
}

TEST(UnitContentTest, SkinNamesHoldTheCategoryToTheThreeSkins)
{
    EXPECT_EQ(UnitAssets::skinName(false, 2), "sk2");
    EXPECT_EQ(UnitAssets::skinName(true, 3), "pv3");
    // Numbers outside 1 to 3 go to the nearer end: 0 gives 1, and 9 gives 3.
    EXPECT_EQ(UnitAssets::skinName(true, 0), "pv1");
    EXPECT_EQ(UnitAssets::skinName(false, 9), "sk3");
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // it is negated.
    EXPECT_EQ(UnitAssets::skinName(false, -2147483647 - 1), "sk1");
}

using UnitContentEngineTest = UnitsFixture;

TEST_F(UnitContentEngineTest, FormBurstIsAOneShotOverWithinHalfASecond)
{
    pf::ParticleSystem* burst = pf::ParticleSystem::create(UnitAssets::kFormBurst);
    ASSERT_NE(burst, nullptr);
    EXPECT_GT(burst->getDuration(), 0.0f);
    // A particle emitted at the very end can still live for life plus its variance, so the sum of
    // the three bounds the whole effect.
    EXPECT_LE(burst->getDuration() + burst->getLife() + burst->getLifeVar(), 0.5f);
    m_scene->addChild(burst);
    burst->resetSystem();
    stepFrames(3);
    EXPECT_GT(burst->getParticleCount(), 0);
    stepFrames(12); // 0.5 s in all
    EXPECT_EQ(burst->getParticleCount(), 0);
    EXPECT_FALSE(burst->isActive());
}

} // namespace
