// Parallax strips and the tree layer.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "SceneLogic/BgdLayerBase.h"
#include "SceneLogic/BgdLayerScale.h"
#include "SceneLogic/BgdTreeItem.h"
#include "SceneLogic/NearBgd.h"
#include "WorldTestFixture.h"
#include "data/GlobalData.h"
#include "platform/Random.h"

// Adds nothing to WorldTest; the class only gives these tests a suite name of their own.
class BackgroundTest : public WorldTest
{
};

// The expected x is minus the remainder of distance times rate over the strip width. At rate 0.1,
// distance 6400 gives -640, 12800 gives exactly one width of 1280 and so 0 again, and 38500 gives
// 3850, which is three widths and 10 over, so -10.
TEST_F(BackgroundTest, AStripWrapsAtOneWidthAndFollowsTheCameraByItsRate)
{
    BgdLayerBase* strip = BgdLayerBase::create("mountainBgd.png", 0.1f, pf::Size(0, 0));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getStripSize(), pf::Size(1280, 600)) << "the picture's own size";
    // Two copies stand side by side, so the second fills the view while the first slides out to
    // the left by up to one width.
    ASSERT_EQ(strip->getChildrenCount(), 2u);
    EXPECT_EQ(strip->getChildren()[1]->getPositionX(), 1280.0f);

    GlobalData* data = GlobalData::getInstance();
    struct Case
    {
        float distance;
        float x;
    };
    for (const Case c : {Case{0, 0}, Case{6400, -640}, Case{12800, 0}, Case{12801, -0.1f}, Case{38400 + 100, -10}})
    {
        data->setDistance(c.distance);
        strip->update(1.0f / 30.0f);
        EXPECT_NEAR(strip->getPositionX(), c.x, 0.01f) << c.distance;
    }
    // The height set here stays the base. Each update takes a tenth of the vertical position off
    // 50 and not off the last result: 100 gives 40, then 200 gives 30, where a running subtraction
    // would give 20.
    strip->setPositionY(50);
    data->setPlayerPosY(400);  // vertical position 100
    strip->update(0);
    EXPECT_NEAR(strip->getPositionY(), 50 - 10, 0.01f);
    data->setPlayerPosY(800);  // 200
    strip->update(0);
    EXPECT_NEAR(strip->getPositionY(), 50 - 20, 0.01f);

    // A change of picture has to replace both copies; a count above 2 would mean the old ones were
    // left in.
    strip->changeScene("cityBgd.png", pf::Size(1280, 522));
    EXPECT_EQ(strip->getPictureName(), "cityBgd.png");
    EXPECT_EQ(strip->getChildrenCount(), 2u);
}

TEST_F(BackgroundTest, CloudsScrollWithTheBonusDistance)
{
    BgdLayerScale* clouds = BgdLayerScale::create("yun.png", 0.3f, pf::Size(10, 10));
    ASSERT_NE(clouds, nullptr);
    EXPECT_EQ(clouds->getStripSize(), pf::Size(1280, 720));
    ASSERT_EQ(clouds->getChildrenCount(), 2u);
    EXPECT_EQ(clouds->getChildren()[1]->getPosition(), pf::Vec2(1920, 620));
    GlobalData::getInstance()->setDistance(5000);
    GlobalData::bRainbowMode = true;
    GlobalData::rainbowDistance = 1000;
    // In bonus mode only the bonus distance counts: 1000 times 0.3 is 300. The run's 5000 would
    // give 1500 before any wrap, and the sum of both 1800.
    clouds->scrollManually(0);
    EXPECT_NEAR(clouds->getPositionX(), -300.0f, 0.01f);
}

TEST_F(BackgroundTest, TreeSlotsAreNeverBothEmptyAndKindsComeThreeFourOne)
{
    pf::Random::seed(99);
    NearBgd* trees = NearBgd::create();
    // No parent holds this node, so the test keeps its own reference until the release at its end.
    trees->retain();
    GlobalData* data = GlobalData::getInstance();
    std::map<std::string, int> kinds;
    int lastX = -1;
    bool firstSlot = true;
    size_t seen = 0;
    // Big frames (80 px of layer a frame) to see many trees; at most one tree goes a frame.
    for (float d = 0; d < 4000000; d += 200.0f)
    {
        data->setDistance(d);
        trees->update(1.0f / 30.0f);
        EXPECT_LE(trees->getTrees().size(), 12u);
        for (size_t i = 0; i < trees->getTrees().size(); ++i)
        {
            BgdTreeItem* tree = trees->getTrees()[i];
            const int x = int(tree->getPositionX());
            // A tree stays in the list for many frames. Taking only those further right than the
            // last one counted counts each tree once, which relies on the list running from left
            // to right.
            if (x <= lastX)
                continue;
            if (firstSlot)
            {
                EXPECT_EQ(x, 0) << "the first slot always gets a tree";
                firstSlot = false;
            }
            // Slots are 512 px apart, so one empty slot between two trees makes a gap of 1024 and
            // two would make 1536.
            EXPECT_LE(x - lastX, 1024) << "two empty slots in a row at " << x;
            lastX = x;
            ++kinds[tree->getPictureName()];
            ++seen;
        }
    }
    ASSERT_GT(seen, 1500u);
    // The weights 3, 4 and 1 add up to 8, so a unit is an eighth of the trees seen: of 1600 trees,
    // about 600, 800 and 200 are expected.
    const double unit = double(seen) / 8.0;
    EXPECT_NEAR(kinds["plant1.png"] / unit, 3.0, 0.3);
    EXPECT_NEAR(kinds["plant2.png"] / unit, 4.0, 0.3);
    EXPECT_NEAR(kinds["plant3.png"] / unit, 1.0, 0.15);
    EXPECT_EQ(NearBgd::tagTREE_NAME_RATE::sTotalRate, 8u);
    trees->release();
}

TEST_F(BackgroundTest, TreesSwapWithThePictureSetAndBack)
{
    NearBgd* trees = NearBgd::create();
    trees->retain();
    trees->update(0);
    ASSERT_FALSE(trees->getTrees().empty());
    const std::string mountain = trees->getTrees()[0]->getPictureName();
    GlobalData::sbGobi = true;
    // The flag is read during this call, so it must be set first. The trees keep their places in
    // the list and only change pictures.
    trees->onChangeScene();
    EXPECT_EQ(trees->getTrees()[0]->getPictureName(), NearBgd::getTreeName(mountain, true));
    EXPECT_NE(trees->getTrees()[0]->getPictureName(), mountain);
    GlobalData::sbGobi = false;
    trees->onChangeScene();
    EXPECT_EQ(trees->getTrees()[0]->getPictureName(), mountain);
    EXPECT_EQ(NearBgd::getTreeName("other.png", true), "other.png");
    trees->resetNow();
    EXPECT_TRUE(trees->getTrees().empty());
    EXPECT_EQ(trees->getBlockStart(), NearBgd::kEmpty);
    trees->release();
}
