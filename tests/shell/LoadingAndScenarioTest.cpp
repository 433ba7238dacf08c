// The loading overlay and the scenario screen with its routing.
#include "shell/ScreenTest.h"

#include "ScenarioScene.h"
#include "SceneWrapper.h"
#include "UserEvent.h"
#include "WaitForLoading.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "foundation/SpinePool.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/TextureCache.h"
#include "platform/skeleton/SkeletonNode.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Runs the overlay on an empty scene and counts its end events, so a test can tell one
// announcement from none or two.
class LoadingTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The overlay is added to the running scene, so there must be one; the frame after it lets
        // the engine take the scene up.
        pf::Engine::getInstance()->runWithScene(pf::Scene::create());
        frames(1);
        dispatcher()->addCustomListener(UserEvent::LOADING_COMPLETE, [this](pf::EventCustom* e) {
            ++completes;
            // The event must carry no data.
            EXPECT_EQ(e->getUserData(), nullptr);
        });
    }
    WaitForLoading* addOverlay()
    {
        WaitForLoading* overlay = WaitForLoading::create();
        pf::Engine::getInstance()->getRunningScene()->addChild(overlay, 999);
        return overlay;
    }
    // Adds up the nodes of the pools the overlay sets up. A pool that does not exist yet counts as
    // none, so this can be called before a loading.
    static size_t poolNodes()
    {
        size_t n = 0;
        for (const auto& pool : WaitForLoading::getPoolSetups())
            if (SpineItemPool* p = SpinePool::getInstance()->getSubPool(pool.name))
                n += p->getAllCount();
        return n;
    }
    int completes = 0;
};

TEST_F(LoadingTest, ThePreloadListHoldsItsPathsInOrder)
{
    const std::vector<std::string>& list = WaitForLoading::getPreloadList();
    ASSERT_EQ(list.size(), 245u);
    // A set drops repeated entries, so equal sizes show that no path is listed twice.
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), 245u);
    EXPECT_EQ(list.front(), "Images/watermelon.png");
    EXPECT_EQ(list[32], "Images/ui/btnCancel_down.png");
    EXPECT_EQ(list.back(), "plant6.png");
    const std::vector<WaitForLoading::tagPOOL_SETUP>& pools = WaitForLoading::getPoolSetups();
    ASSERT_EQ(pools.size(), 5u);
    // Together these make 25 nodes, the total that the loading test expects from poolNodes().
    const std::vector<int> counts = {5, 1, 9, 9, 1};
    for (size_t i = 0; i < pools.size(); ++i)
        EXPECT_EQ(pools[i].count, counts[i]) << pools[i].name;
}

TEST_F(LoadingTest, LoadsAfterAFifthOfASecondThenAnnouncesTheEnd)
{
    WaitForLoading* overlay = addOverlay();
    ASSERT_NE(overlay, nullptr);
    // A full-screen button under the loading text takes every touch.
    auto* backdrop = dynamic_cast<pf::Button*>(overlay->getChildren()[0]);
    ASSERT_NE(backdrop, nullptr);
    // 204 of 255 is an opacity of 80 percent, so the scene behind still shows faintly.
    EXPECT_EQ(backdrop->getOpacity(), 204);
    EXPECT_FLOAT_EQ(backdrop->getScaleX(), 1280.0f / 64.0f);
    EXPECT_EQ(backdrop->getPosition(), pf::Vec2(640.0f, 360.0f));
    ASSERT_EQ(overlay->getChildrenCount(), 2u);
    EXPECT_EQ(overlay->getChildren()[1]->getPosition(), pf::Vec2(1240.0f, 40.0f));

    // Five frames are about 0.17 s, short of the fifth of a second, so nothing may be loaded yet.
    // Two more make about 0.23 s and the whole loading must be done.
    frames(5);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(pf::TextureCache::getInstance()->getTextureForKey("Images/watermelon.png"), nullptr);
    frames(2);
    EXPECT_EQ(completes, 1);
    EXPECT_NE(pf::TextureCache::getInstance()->getTextureForKey("Images/watermelon.png"), nullptr);
    EXPECT_NE(pf::TextureCache::getInstance()->getTextureForKey("gameItem_atlas.png"), nullptr);
    const size_t nodes = poolNodes();
    EXPECT_EQ(nodes, 25u);
    // Another second passes to show that the end is announced once and not on each later frame.
    frames(30);
    EXPECT_EQ(completes, 1);

    // A second loading finds everything made: no pool node more, the event all the same.
    addOverlay();
    frames(7);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(poolNodes(), nodes);
}

// The mix time belongs to a pair of animations in one direction. The table takes pairs with
// different times from the same skeleton, so a single default for all would fail.
TEST_F(LoadingTest, PoolsAreDressedAsTheRunDressesThem)
{
    addOverlay();
    frames(7);
    ASSERT_EQ(completes, 1);
    // The run layer asks for the same pools afterwards and finds them made.
    struct Case
    {
        const char* pool;
        const char* from;
        const char* to;
        float mix;
    };
    const Case cases[] = {
        {"Spines/skarrow/sk", "run", "jump", 0.2f},
        {"Spines/skarrow/sk", "fall", "rush", 0.2f},
        {"Spines/pelvor/pv", "run", "jump", 0.1f},
        {"Spines/pelvor/pv", "jump", "fall", 0.2f},
        {"Spines/qingwa/skeleton", "idle", "jump", 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pool << " " << c.from << " > " << c.to);
        pf::SkeletonNode* ready = SpinePool::getInstance()->createInstance(c.pool);
        ASSERT_NE(ready, nullptr);
        EXPECT_FLOAT_EQ(ready->getMixDuration(c.from, c.to), c.mix);
        // Given back at once, because two cases can draw from the same pool.
        SpinePool::getInstance()->releaseInstance(ready);
    }
}

// Replaces the two screens the scenario can lead to with empty scenes and records which code was
// built.
class ScenarioTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        for (int code : {int(SCENE_SELECT_ROLE), int(SCENE_RABBIT_STAGE)}) {
            ZorvaneGame::registerScene(code, [this, code] {
                built.push_back(code);
                return pf::Scene::create();
            });
        }
        pf::Engine::getInstance()->runWithScene(pf::Scene::create());
        frames(1);
    }
    // Counts log lines, which add up over a test. Callers compare the counts before and after a
    // step.
    size_t analytics() { return logLinesStartingWith("jni:").size(); }
    std::vector<int> built;
};

TEST_F(ScenarioTest, RoutingAfterTheLoading)
{
    struct Row
    {
        const char* name;
        unsigned guide;
        int mode;
        int expected;
    };
    // Only the row with no guide flags and mode 0 leads to the stage; either a flag or another
    // mode sends the player to the role choice.
    for (const Row& row : {Row{"first start, stage mode", 0, 0, SCENE_RABBIT_STAGE},
                           Row{"first start, endless", 0, 1, SCENE_SELECT_ROLE},
                           Row{"first start, versus", 0, 2, SCENE_SELECT_ROLE},
                           Row{"later start, stage mode", 0x11, 0, SCENE_SELECT_ROLE},
                           Row{"later start, versus", 0x1, 2, SCENE_SELECT_ROLE}}) {
        built.clear();
        GlobalData::setGuideFlags(row.guide);
        GlobalData::getInstance()->setGameMode(row.mode);
        // The wolf is chosen in each row, yet the first row must still open the rabbit's stage:
        // the tutorial does not follow the chosen side.
        GlobalData::getInstance()->setWolfPlayer(true);
        const size_t calls = analytics();
        ScenarioScene::nextScene();
        // The scene change is carried out by the next frame, so the builder has not run before it.
        frames(1);
        EXPECT_EQ(built, std::vector<int>({row.expected})) << row.name;
        // Event 105 only for the tutorial (each analytics call logs one line without a host).
        EXPECT_EQ(analytics() - calls, row.expected == SCENE_RABBIT_STAGE ? 1u : 0u) << row.name;
    }
}

TEST_F(ScenarioTest, TheComicEndsAfterSixPointFourSeconds)
{
    GlobalData::setGuideFlags(0);
    GlobalData::getInstance()->setGameMode(1);
    ZorvaneGame::getInstance();
    ZorvaneGame::changeScene(SCENE_SCENARIO);
    frames(1);
    auto* scene = pf::Engine::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* comic = dynamic_cast<ScenarioScene*>(scene->getChildren()[0]);
    ASSERT_NE(comic, nullptr);
    // The list is a copy but its nodes belong to the comic. They may be read only until the
    // routing replaces the scene, which is why the last look at them comes before the final 13
    // frames.
    const std::vector<pf::Node*> parts = comic->getContentNode()->getChildren();
    ASSERT_EQ(parts.size(), 5u) << "no skip button on a first start";
    // The band is the third panel's height, centred: 80 to 640.
    EXPECT_EQ(parts[0]->getPosition(), pf::Vec2(155.0f, 340.0f));
    EXPECT_EQ(parts[0]->getOpacity(), 0);
    EXPECT_EQ(parts[1]->getPosition(), pf::Vec2(520.0f, 900.0f));
    EXPECT_EQ(parts[2]->getPosition(), pf::Vec2(1520.0f, 360.0f));
    EXPECT_EQ(parts[3]->getPosition(), pf::Vec2(515.0f, 170.0f));
    EXPECT_NEAR(parts[4]->getPositionX(), 448.0f, 2.0f) << "crawling since the first frame";
    EXPECT_FLOAT_EQ(parts[4]->getPositionY(), 104.0f);
    // Once in place the panels tile the band from x 50 to 1260.
    frames(6 * 30 - 1);
    // With the first frame this makes 180, or 6.0 s: the panels have arrived but the comic has not
    // ended.
    EXPECT_TRUE(built.empty());
    // The second panel has dropped from y 900 to 460 and the third has slid from x 1520 to 1020.
    EXPECT_EQ(parts[1]->getPosition(), pf::Vec2(520.0f, 460.0f));
    EXPECT_NEAR(parts[2]->getPositionX(), 1020.0f, 0.01f);
    EXPECT_EQ(parts[0]->getOpacity(), 255);
    // 193 frames in all are about 6.43 s, just past the 6.4 s at which the comic ends.
    frames(13);
    EXPECT_EQ(built, std::vector<int>({SCENE_SELECT_ROLE}));
    const std::vector<std::string> played = playedFiles();
    for (const char* sound : {"Audio/tangguo.ogg", "Audio/pelvorSuccess.ogg", "Audio/go.ogg"})
        EXPECT_NE(std::find(played.begin(), played.end(), sound), played.end()) << sound;
}

TEST_F(ScenarioTest, ALaterStartCanSkipTheComic)
{
    // The same flags as the later start in the routing table. With them the content node has a
    // child named "skip", which the first start lacks.
    GlobalData::setGuideFlags(0x11);
    ZorvaneGame::getInstance();
    ZorvaneGame::changeScene(SCENE_SCENARIO);
    frames(1);
    auto* comic = dynamic_cast<ScenarioScene*>(pf::Engine::getInstance()->getRunningScene()->getChildren()[0]);
    ASSERT_NE(comic, nullptr);
    auto* skip = dynamic_cast<pf::Button*>(comic->getContentNode()->getChildByName("skip"));
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->getPosition(), pf::Vec2(1120.0f, 64.0f));
    // The handler is called directly, without a touch. Skipping must lead to the same screen as
    // watching to the end, and one frame is enough to build it.
    comic->onClickSkipBtn1Callback(skip);
    frames(1);
    EXPECT_EQ(built, std::vector<int>({SCENE_SELECT_ROLE}));
}

} // namespace
