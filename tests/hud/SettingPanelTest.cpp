// The dormant item selection panel: its column of owned items, the one-time
// hand, and a choice that flies an icon and closes the panel 0.6 s later.
#include "hud/HudTest.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "hud/BagItem.h"
#include "hud/SettingPanel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"

namespace {

// Sets the player's item counts, builds the panel from them and checks what it lists, what it
// selects and when it asks to be closed. own() runs before create(), because the item list is
// ready as soon as the panel is made. The selection is the static BagItem::s_pCurrentSelected, and
// the guide flags remember that the hand was shown.
class SettingPanelTest : public HudTest
{
protected:
    static void own(int peaches, int knives, int gourds, int pears)
    {
        GlobalData* data = GlobalData::getInstance();
        data->setWolfPlayer(false);
        // Each call adds to a count, so the difference to the present value is passed: with 3 held
        // and 1 wanted, -2 is added.
        data->incrNumOfBananas(peaches - data->getNumOfBananas());
        data->incrNumOfLeaves(knives - data->getNumOfLeaves());
        data->incrNumOfStones(gourds - data->getNumOfStones());
        data->incrNumOfCarrots(pears - data->getNumOfCarrots());
    }
};

TEST_F(SettingPanelTest, OnlyOwnedItemsAreListedAndTheHandShowsOnce)
{
    own(0, 0, 0, 0);
    // 0xFF leaves bit 0x200 clear, so the hand is still to be shown, and a panel without items
    // must not use that up.
    GlobalData::setGuideFlags(0xFF);
    SettingPanel* empty = SettingPanel::create();
    EXPECT_TRUE(empty->getItems().empty());
    EXPECT_EQ(empty->getGuideHand(), nullptr);
    EXPECT_EQ(GlobalData::getGuideFlags(), 0xFFu);

    own(2, 1, 0, 3);
    SettingPanel* panel = SettingPanel::create();
    ASSERT_EQ(panel->getItems().size(), 3u);
    // The gourds, with a count of 0, get no entry, and the order is not that of the type numbers.
    EXPECT_EQ(panel->getItems()[0]->getType(), 9);
    EXPECT_EQ(panel->getItems()[1]->getType(), 11);
    EXPECT_EQ(panel->getItems()[2]->getType(), 10);
    EXPECT_EQ(BagItem::s_pCurrentSelected, panel->getItems()[1]);  // the HUD's knife
    ASSERT_NE(panel->getGuideHand(), nullptr);
    EXPECT_FLOAT_EQ(panel->getGuideHand()->getPositionY(), 200.0f);
    EXPECT_EQ(GlobalData::getGuideFlags() & 0x200u, 0x200u);
    // The panel before has set 0x200, so this one brings no hand.
    EXPECT_EQ(SettingPanel::create()->getGuideHand(), nullptr);
}

TEST_F(SettingPanelTest, ChoosingAnotherItemClosesThePanelAfterItsIconFlew)
{
    int hides = 0;
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(UserEvent::HIDE_SETTING_PANEL,
                                                                      [&hides](pf::EventCustom*) { ++hides; });
    own(1, 1, 0, 0);
    SettingPanel* panel = SettingPanel::create();
    m_scene->addChild(panel);
    BagItem* knife = panel->getItems()[1];
    BagItem* peach = panel->getItems()[0];
    knife->onClickBtnHandler(nullptr);  // already selected: nothing
    EXPECT_EQ(knife->getFlyIconCount(), 0u);
    peach->onClickBtnHandler(nullptr);
    EXPECT_EQ(BagItem::s_pCurrentSelected, peach);
    EXPECT_EQ(peach->getFlyIconCount(), 1u);
    frames(17);  // 0.57 s
    EXPECT_EQ(hides, 0);
    // 19 frames are 0.63 s, just past the 0.6 s.
    frames(2);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(peach->getFlyIconCount(), 0u);
    frames(30);
    EXPECT_EQ(hides, 1);
    panel->removeFromParentAndCleanup(true);
    frames(1);
    // The pointer is static and could outlive the items, so it has to be null once their panel is
    // gone.
    EXPECT_EQ(BagItem::s_pCurrentSelected, nullptr);
}

} // namespace
