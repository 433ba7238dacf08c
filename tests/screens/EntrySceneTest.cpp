// Stage selection: the start page, locks, the selection that a cancelled touch
// still moves, the delayed start, the clickable band during a slide, the
// once-a-day shop, the badge and stored stars out of range.
#include "screens/MetaScreenTest.h"

#include "SceneWrapper.h"
#include "ZorvaneGame.h"
#include "data/DataClock.h"
#include "data/GlobalData.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/nodes/Sprite.h"
#include "screens/BrakmoorShop.h"
#include "screens/EntryScene.h"
#include "screens/StageLevelButton.h"
#include "screens/StageLevelCell.h"

#include <algorithm>
#include <vector>

namespace {

// Cell centres of the page shown: the window's origin (190, 85) + the cell's place.
pf::Vec2 cellOnScreen(int k)
{
    // Cells are 300 x 190, three to a row, with k from 0 to 8. Row 0 is at the top while y grows
    // upwards, hence 2 - k / 3. For k = 4 this gives x = 190 + 300 + 150 = 640 and y = 85 + 190 +
    // 95 = 370.
    return pf::Vec2(190.0f + (k % 3) * 300.0f + 150.0f, 85.0f + (2 - k / 3) * 190.0f + 95.0f);
}

TEST(EntrySceneRulesTest, TheStartPageShowsTheCurrentStage)
{
    // Nine stages share a page and stages count from 1, so 9 is the last of page 0 and 10 the
    // first of page 1. Zero and negative stages fall back to page 0.
    const int rows[][2] = {{0, 0}, {1, 0}, {9, 0}, {10, 1}, {45, 4}, {-3, 0}};
    for (const auto& row : rows)
        EXPECT_EQ(EntryScene::startPage(row[0]), row[1]) << row[0];
}

class EntrySceneTest : public MetaScreenTest
{
protected:
    void SetUp() override
    {
        MetaScreenTest::SetUp();
        data = GlobalData::getInstance();
        // Both stage scenes are replaced by empty ones that note their code and the stage level at
        // the moment they are built, so the level must be stored before the scene changes.
        for (int code : {int(SCENE_RABBIT_STAGE), int(SCENE_WOLF_STAGE)})
            ZorvaneGame::registerScene(code, [this, code] {
                m_built.push_back(code);
                levelAtStart = data->getStageLevel();
                return pf::Scene::create();
            });
        // Marks today's shop as already shown; otherwise it would be pushed over the screen under
        // test.
        data->setLastShopDay(DataClock::dayNumber());
    }
    EntryScene* open()
    {
        EntryScene* layer = EntryScene::create();
        show(layer);
        return layer;
    }
    // Collects the cells of all pages in child order, so index i belongs to stage i + 1. Other
    // children of the holder are passed over.
    std::vector<StageLevelCell*> cells(EntryScene* layer)
    {
        std::vector<StageLevelCell*> out;
        for (pf::Node* child : layer->getPageHolder()->getChildren())
            if (auto* cell = dynamic_cast<StageLevelCell*>(child))
                out.push_back(cell);
        return out;
    }
    // Counts the clicks in the whole list of played files, so a test compares it with a count
    // taken earlier.
    static int clicks()
    {
        const std::vector<std::string> files = playedFiles();
        return static_cast<int>(std::count(files.begin(), files.end(), "Audio/click.ogg"));
    }
    GlobalData* data = nullptr;
    int levelAtStart = 0;
};

TEST_F(EntrySceneTest, PagesAndPagingButtonsFollowTheCurrentStage)
{
    data->setUnlockedLevel(45);
    const struct {
        int level, page;
        bool prev, next;
    } rows[] = {{0, 0, false, true}, {1, 0, false, true}, {10, 1, true, true}, {45, 4, true, false}};
    for (const auto& row : rows) {
        data->setStageLevel(row.level);
        EntryScene* layer = open();
        EXPECT_EQ(layer->getPage(), row.page) << row.level;
        // The holder moves left by one window width per page: page 4 stands at -3600.
        EXPECT_FLOAT_EQ(layer->getPageHolder()->getPositionX(), row.page * -900.0f);
        EXPECT_EQ(layer->getPrevButton()->isVisible(), row.prev);
        EXPECT_EQ(layer->getPrevButton()->isEnabled(), row.prev);
        EXPECT_EQ(layer->getNextButton()->isVisible(), row.next);
        ASSERT_EQ(cells(layer).size(), 45u);
    }
}

TEST_F(EntrySceneTest, OnlyUnlockedCellsReactAndTheLockedCurrentStageSelectsNothing)
{
    data->setUnlockedLevel(1);
    // Stage 3 is current but just stage 1 is unlocked, so there is no cell that may start out
    // selected.
    data->setStageLevel(3);
    EntryScene* layer = open();
    EXPECT_EQ(StageLevelCell::s_pSelectedItem, nullptr);
    EXPECT_TRUE(cells(layer)[1]->isLocked());
    const int before = clicks();
    tap(cellOnScreen(1));
    stepFor(0.1f);
    EXPECT_EQ(clicks(), before) << "no click sound on a locked cell";
    EXPECT_TRUE(m_built.empty());
    tap(cellOnScreen(0));
    EXPECT_EQ(StageLevelCell::s_pSelectedItem, cells(layer)[0]);
    EXPECT_TRUE(m_built.empty()) << "the stage starts 0.02 s after the release";
    frames(1);
    EXPECT_EQ(m_built, std::vector<int>{SCENE_RABBIT_STAGE});
    EXPECT_EQ(levelAtStart, 1);
}

TEST_F(EntrySceneTest, ACancelledTouchStillMovesTheSelection)
{
    data->setWolfPlayer(true);
    data->setUnlockedLevel(45);
    data->setStageLevel(1);
    EntryScene* layer = open();
    const std::vector<StageLevelCell*> all = cells(layer);
    ASSERT_EQ(StageLevelCell::s_pSelectedItem, all[0]);
    EXPECT_FLOAT_EQ(all[0]->getFace()->getScaleX(), 1.3f);
    dispatcher()->dispatchTouch(pf::TouchPhase::BEGAN, 0, cellOnScreen(4));
    dispatcher()->dispatchTouch(pf::TouchPhase::CANCELLED, 0, cellOnScreen(4));
    // Longer than the 0.02 s start delay, so a start set off by the cancelled touch would show up
    // below.
    stepFor(0.1f);
    EXPECT_EQ(StageLevelCell::s_pSelectedItem, all[4]);
    EXPECT_FLOAT_EQ(all[4]->getFace()->getScaleX(), 1.3f);
    EXPECT_FLOAT_EQ(all[0]->getFace()->getScaleX(), 1.0f);
    EXPECT_TRUE(m_built.empty());
    tap(cellOnScreen(4));
    frames(1);
    EXPECT_EQ(m_built, std::vector<int>{SCENE_WOLF_STAGE});
    // Index 4 is stage 5; the level follows the tapped cell, not the stage 1 set before.
    EXPECT_EQ(levelAtStart, 5);
}

TEST_F(EntrySceneTest, DuringASlideOnlyCellsInsideTheBandCount)
{
    data->setUnlockedLevel(45);
    data->setStageLevel(1);
    EntryScene* layer = open();
    const std::vector<StageLevelCell*> all = cells(layer);
    tap(1140.0f, 360.0f);  // next page
    // Step until the third column of page 0 has left the band but the first of page 1 is in it.
    for (int i = 0; i < 30 && all[2]->convertToWorldSpace(pf::Vec2(0.0f, 0.0f)).x >= 230.0f; ++i)
        frames(1);
    const pf::Vec2 leaving = all[2]->convertToWorldSpace(pf::Vec2(0.0f, 0.0f));
    const pf::Vec2 coming = all[9]->convertToWorldSpace(pf::Vec2(0.0f, 0.0f));
    ASSERT_LT(leaving.x, 230.0f);
    ASSERT_GT(coming.x, 230.0f);
    ASSERT_LT(coming.x, 1050.0f);
    EXPECT_FALSE(all[2]->getClickable());
    // The tap lands on the cell itself, yet the selection stays on stage 1, because a cell outside
    // the band takes no touch.
    tap(leaving);
    EXPECT_EQ(StageLevelCell::s_pSelectedItem, all[0]);
    tap(coming);
    EXPECT_EQ(StageLevelCell::s_pSelectedItem, all[9]);
    frames(1);
    EXPECT_EQ(levelAtStart, 10);
}

TEST_F(EntrySceneTest, TheShopComesOnTheFirstEntryOfADayOnly)
{
    data->setLastShopDay(DataClock::dayNumber() - 1);
    open();
    // The shop is not pushed during the entry itself but in the frames that follow.
    EXPECT_EQ(pf::Engine::getInstance()->getSceneCount(), 1u);
    stepFor(0.1f);
    ASSERT_EQ(pf::Engine::getInstance()->getSceneCount(), 2u);
    EXPECT_NE(find<BrakmoorShop>(running()), nullptr);
    EXPECT_EQ(data->getLastShopDay(), DataClock::dayNumber());
    // Closing the shop brings the selection screen back on stage. The day was stored when the shop
    // came up, so this return does not count as a new first entry.
    pf::Engine::getInstance()->popScene();
    stepFor(0.5f);
    EXPECT_EQ(pf::Engine::getInstance()->getSceneCount(), 1u) << "the return from the shop pushes nothing";
    open();
    stepFor(0.5f);
    EXPECT_EQ(pf::Engine::getInstance()->getSceneCount(), 1u);
}

TEST_F(EntrySceneTest, TheBadgeIsTouchableAnywhereAndOpensTheStageSelection)
{
    pf::Engine::getInstance()->runWithScene(pf::Scene::create());
    frames(1);
    StageLevelButton* badge = StageLevelButton::create();
    badge->setPosition(60.0f, 60.0f);
    badge->setData(0);
    running()->addChild(badge);
    frames(1);
    // At x = 60 the badge lies left of the band that starts at 230, where a cell of the selection
    // screen would not react.
    EXPECT_TRUE(badge->getClickable());
    tap(60.0f, 60.0f);
    // Unlike a selected cell, whose face grows to 1.3, the badge keeps its size when tapped.
    EXPECT_FLOAT_EQ(badge->getFace()->getScaleX(), 1.0f);
    frames(2);
    EXPECT_NE(find<EntryScene>(running()), nullptr);
}

TEST_F(EntrySceneTest, StoredStarsBeyondThreeShowThree)
{
    data->setUnlockedLevel(45);
    // Seven is more than the three places a cell has; getStar is asked for 0 to 2 and gives null
    // where no star is shown.
    data->setLevelStars(1, 7);
    data->setLevelStars(2, 2);
    EntryScene* layer = open();
    const std::vector<StageLevelCell*> all = cells(layer);
    for (int j = 0; j < 3; ++j)
        EXPECT_NE(all[0]->getStar(j), nullptr) << j;
    EXPECT_NE(all[1]->getStar(1), nullptr);
    EXPECT_EQ(all[1]->getStar(2), nullptr);
    EXPECT_EQ(all[2]->getStar(0), nullptr);
}

} // namespace
