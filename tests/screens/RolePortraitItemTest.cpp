// The carousel page: skeletons for categories 1 to 3, the preview beyond, and
// the rabbit side's one pulse per level-up.
#include "screens/ScreensTest.h"

#include "UserEvent.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonNode.h"
#include "screens/RolePortraitItem.h"

namespace {

using RolePortraitItemTest = ScreensTest;

// setData alone decides which of the two nodes exists, so the items need no scene here. Categories
// 1 to 3 have a skeleton at a place of their own for each side and no preview; category 4 has it
// the other way round.
TEST_F(RolePortraitItemTest, SkeletonsForTheFirstThreePreviewForTheFourth)
{
    const struct
    {
        bool wolf;
        int category;
        float x;
        float y;
    } rows[] = {{true, 1, 225.0f, 160.0f}, {true, 2, 247.5f, 160.0f}, {true, 3, 180.0f, 100.0f},
                {false, 1, 202.5f, 260.0f}, {false, 2, 225.0f, 160.0f}, {false, 3, 225.0f, 100.0f}};
    for (const auto& row : rows) {
        RolePortraitItem* item = RolePortraitItem::create();
        item->setData(row.category, row.wolf);
        ASSERT_NE(item->getPortrait(), nullptr) << row.wolf << row.category;
        EXPECT_EQ(item->getPortrait()->getPosition(), pf::Vec2(row.x, row.y));
        EXPECT_EQ(item->getPreview(), nullptr);
    }
    // Unlike the skeletons, the preview stands at the same place on both sides.
    for (bool wolf : {true, false}) {
        RolePortraitItem* item = RolePortraitItem::create();
        item->setData(4, wolf);
        EXPECT_EQ(item->getPortrait(), nullptr);
        ASSERT_NE(item->getPreview(), nullptr);
        EXPECT_EQ(item->getPreview()->getPosition(), pf::Vec2(225.0f, 320.0f));
    }
}

TEST_F(RolePortraitItemTest, OnlyTheRabbitPreviewPulsesOnALevelUp)
{
    RolePortraitItem* rabbit = RolePortraitItem::create();
    rabbit->setData(4, false);
    RolePortraitItem* wolf = RolePortraitItem::create();
    wolf->setData(4, true);
    // Both items are put in the running scene so that they get the event and their actions
    // advance.
    m_scene->addChild(rabbit);
    m_scene->addChild(wolf);
    frames(15);  // the first pulse is over
    EXPECT_NEAR(rabbit->getPreview()->getScale(), 1.0f, 1e-4f);
    // One event reaches both items, so the wolf's unchanged scale shows that the side decides, not
    // the category.
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::ROLE_CAT_LEVEL);
    frames(6);  // 0.2 s
    // The top of the pulse. Eight frames later, about 0.47 s after the event, the scale is back at
    // 1.
    EXPECT_NEAR(rabbit->getPreview()->getScale(), 1.25f, 0.02f);
    EXPECT_FLOAT_EQ(wolf->getPreview()->getScale(), 1.0f);
    frames(8);
    EXPECT_NEAR(rabbit->getPreview()->getScale(), 1.0f, 1e-4f);
}

} // namespace
