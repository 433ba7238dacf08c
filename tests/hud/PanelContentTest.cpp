// Every picture, skeleton and particle file the run panels, the ranking screens
// and the portrait pages name resolves among the assets.
#include "hud/HudTest.h"

#include "hud/PortraitSkeleton.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/nodes/TextureCache.h"

#include <string>
#include <vector>

namespace {

using PanelContentTest = HudTest;

// Loads each file by the name the panels use, so a missing one is reported here by its path rather
// than showing up as a gap on a screen. The list is kept by hand: a picture newly named by a panel
// is covered only once it is added here.
TEST_F(PanelContentTest, EveryNamedFileResolves)
{
    // Names that follow a numbered pattern are not written out but appended by the loops below,
    // which is why the vector is not const.
    std::vector<std::string> images = {
        "Images/ambrosia.png",
        "Images/effect/flawless.png",
        "Images/elixir.png",
        "Images/gem.png",
        "Images/gourd.png",
        "Images/knife.png",
        "Images/peach.png",
        "Images/pear.png",
        "Images/plumage.png",
        "Images/snail.png",
        "Images/specie.png",
        "Images/ui/bgBuyBtn.png",
        "Images/ui/bgMainBt.png",
        "Images/ui/black.png",
        "Images/ui/btnBuy.png",
        "Images/ui/btnClose.png",
        "Images/ui/btnGuide.png",
        "Images/ui/btnNext.png",
        "Images/ui/btnReplay.png",
        "Images/ui/btnRevive.png",
        "Images/ui/btnSelect.png",
        "Images/ui/btnSelected01.png",
        "Images/ui/btnSelected02.png",
        "Images/ui/btnStart_down.png",
        "Images/ui/btnStart_normal.png",
        "Images/ui/home/bgd.jpg",
        "Images/ui/imgPower.png",
        "Images/ui/mall/cellBgd.png",
        "Images/ui/mall/scrollbar.png",
        "Images/ui/mall/title.png",
        "Images/ui/pelvor.png",
        "Images/ui/rank/champion.png",
        "Images/ui/rank/itemPanel.png",
        "Images/ui/rank/panel.png",
        "Images/ui/rank/rankTitle.png",
        "Images/ui/rank/result.png",
        "Images/ui/rank/second.png",
        "Images/ui/rank/selected.png",
        "Images/ui/rank/star2.png",
        "Images/ui/rank/third.png",
        "Images/ui/rank/titleOrder.png",
        "Images/ui/rank/titlePlayer.png",
        "Images/ui/rank/titleSide.png",
        "Images/ui/rank/titleTitle.png",
        "Images/ui/skarrow.png",
        "Images/ui/stage/arachnid.png",
        "Images/ui/stage/bigFrog.png",
        "Images/ui/stage/blueSkull.png",
        "Images/ui/stage/btnInfinityNormal.png",
        "Images/ui/stage/nightOwl.png",
        "Images/ui/stage/redSkull.png",
        "Images/ui/stage/star.png",
        "Images/ui/stage/starBgd1.png",
        "Images/ui/stage/starBgd2.png",
        "Images/ui/stage/swamm.png",
        "Images/ui/stage/textFailed.png",
        "Images/ui/stage/textLessEqual.png",
        "Images/ui/stage/textNotYet.png",
        "Images/ui/stage/textPass.png",
        "Images/ui/stage/tortoise.png",
        "Images/ui/stage/unlock/stars.png",
        "Images/ui/stage/unlock/unlock.png",
        "Images/ui/stage/versusBtnDown.png",
        "Images/ui/stage/versusBtnNormal.png",
        "Images/ui/stage/wellDone.png",
        "Images/ui/store/blackWnd.png",
        "Images/ui/task/reward1.png",
        "Images/ui/task/reward2.png",
        "Images/ui/task/task.png",
        "Images/ui/textMyOrder.png",
        "Images/ui/textMyScore.png",
        "Images/ui/textMyTitle.png",
        "Images/ui/textRevive.png",
        "Images/ui/textRevive1.png",
        "Images/ui/textSpiritPrompt.png",
        "Images/ui/textWaitRank.png",
        "Images/ui/textWaiting.png",
        "Images/watermelon.png",
        "Scenarios/straw.png",
    };
    // Adds wolf2, wolf3, rabbit2 and rabbit3. The numbering starts at 2, so a request for number 1
    // would name a file this test does not vouch for.
    for (int n = 2; n <= 3; ++n) {
        images.push_back("Images/ui/stage/wolf" + std::to_string(n) + ".png");
        images.push_back("Images/ui/stage/rabbit" + std::to_string(n) + ".png");
    }
    // The preview paths come from PortraitSkeleton itself, so the check follows any change to its
    // naming. Two sides with four categories give eight paths.
    for (bool wolf : {true, false})
        for (int c = 1; c <= 4; ++c)
            images.push_back(PortraitSkeleton::previewImage(wolf, c));
    // Covers the honour pictures 1.png to 18.png; both ends are included, and a further title
    // would need the upper bound raised.
    for (int title = 1; title <= 18; ++title)
        images.push_back("Images/ui/honour/" + std::to_string(title) + ".png");
    // addImage returns null for a file it cannot load. EXPECT rather than ASSERT lets the loop run
    // to its end, so one run names every missing picture.
    for (const std::string& image : images)
        EXPECT_NE(pf::TextureCache::getInstance()->addImage(image), nullptr) << image;

    // Skeletons are made for three categories a side, six in all, although previews exist for
    // four. A fourth category has a picture to show but no skeleton checked here.
    for (bool wolf : {true, false})
        for (int c = 1; c <= 3; ++c)
            EXPECT_NE(PortraitSkeleton::create(wolf, c, 0.3f), nullptr) << wolf << " " << c;
    pf::ParticleSystem* skulls = pf::ParticleSystem::create("Particles/scalewing.plist");
    // The pointer is used on the next line, so a failed load has to stop the test here.
    ASSERT_NE(skulls, nullptr);
    // A duration of -1 is the usual mark of an emitter that runs until it is stopped. With a
    // positive one, the particles would dry up while the panel is still open.
    EXPECT_EQ(skulls->getDuration(), -1.0f);
    // The loop above only proves that this picture loads; a replacement of another size would pass
    // there and fail here.
    EXPECT_EQ(pf::TextureCache::getInstance()->addImage("Images/ui/store/blackWnd.png")->getContentSize(),
              pf::Size(592.0f, 384.0f));
}

} // namespace
