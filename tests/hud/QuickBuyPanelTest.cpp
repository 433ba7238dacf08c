// The quick-buy offer: the side's candidates, the price by shop row, the freeze
// and the blink of its timer, the ends, the purchases with their statistics, and
// a run layer that removes the panel inside the closing event.
#include "hud/HudTest.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "hud/ProgressBar.h"
#include "hud/QuickBuyPanel.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Scene.h"
#include "platform/nodes/Sprite.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

// The tests open an offer, step it or press its buy button, and compare the recorded events with
// the balances and counters in GlobalData. The listeners set up here write down each closing event
// and each coin or jewel event, and the closing listener also takes the panel out of the scene
// while the panel is still sending. The shop rows and the side in GlobalData decide what can be
// offered, so a test sets them before it opens the panel.
class QuickBuyPanelTest : public HudTest
{
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        pf::EventDispatcher* d = pf::Engine::getInstance()->getEventDispatcher();
        d->addCustomListener(UserEvent::QUICK_BUY_HIDE, [this](pf::EventCustom* e) {
            auto* id = static_cast<int*>(e->getUserData());
            // An event without an id is recorded as -1, which is how a timeout, a super mode and a
            // failed purchase appear in the tests.
            hides.push_back(id != nullptr ? *id : -1);
            if (removeOnHide && panel != nullptr) {
                panel->removeFromParentAndCleanup(true);
                // Clearing the pointer keeps a later closing event from touching the removed
                // panel, and lets tests check that the removal happened.
                panel = nullptr;
            }
        });
        for (const std::string& name : {UserEvent::GET_COIN_ANIMATION, UserEvent::GET_JEWEL_ANIMATION})
            d->addCustomListener(name, [this, name](pf::EventCustom* e) {
                animations.push_back(name + " " + std::to_string(*static_cast<int*>(e->getUserData())));
            });
        // These flags are static and outlive a test, so they are put into a known state here and
        // two of them again in TearDown.
        GlobalData::sbWaitForFirstLanding = false;
        GlobalData::sbAttractive = false;
        GlobalData::setPauseFlags(0);
    }
    void TearDown() override
    {
        GlobalData::sbWaitForFirstLanding = false;
        GlobalData::sbAttractive = false;
        HudTest::TearDown();
    }

    // Shop rows of our own: "pear" for 30 jewels, "watermelon" for -25 coins.
    void useFixtureShop()
    {
        const std::string root = m_dir + "assets/";
        // An ofstream creates a file but no directories, so the path has to exist first.
        ASSERT_EQ(system(("mkdir -p " + root + "Configs").c_str()), 0);
        std::ofstream out(root + "Configs/store.plist");
        out << "<plist version=\"1.0\"><dict><key>numOfItems</key><integer>2</integer>"
               "<key>item_1_name</key><string>pear</string><key>item_1_price</key><integer>30</integer>"
               "<key>item_1_costType</key><integer>1</integer>"
               "<key>item_2_name</key><string>watermelon</string><key>item_2_price</key><integer>-25</integer>"
               "<key>item_2_costType</key><integer>0</integer></dict></plist>";
        // Closing flushes the text to disk; the shop is read from this file two statements later.
        out.close();
        pf::FileSystem::getInstance()->setAssetRoot(root);
        GlobalData::getInstance()->loadShopConfig();
        // Only the shop rows come from the fixture directory. With the root set back, a panel
        // opened later finds its images while the loaded rows stay in GlobalData.
        pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
    }

    // The returned pointer is good only until the closing event, because the listener removes the
    // panel then. Read what you need from it before that and check the panel member afterwards.
    QuickBuyPanel* open()
    {
        panel = QuickBuyPanel::create();
        m_scene->addChild(panel);
        return panel;
    }

    QuickBuyPanel* panel = nullptr;
    bool removeOnHide = true;
    std::vector<int> hides;
    std::vector<std::string> animations;
};

TEST_F(QuickBuyPanelTest, EachSideOffersItsOwnItemsThatTheShopKnows)
{
    GlobalData* data = GlobalData::getInstance();
    data->setWolfPlayer(true);
    EXPECT_EQ(QuickBuyPanel::pickItems(), std::vector<std::string>({"watermelon", "ambrosia"}));
    data->setWolfPlayer(false);
    EXPECT_EQ(QuickBuyPanel::pickItems(), std::vector<std::string>({"pear", "wing"}));
    useFixtureShop();
    // "wing" has no row in this shop and drops out of the candidates.
    EXPECT_EQ(QuickBuyPanel::pickItems(), std::vector<std::string>({"pear"}));
    data->setWolfPlayer(true);
    EXPECT_EQ(QuickBuyPanel::pickItems(), std::vector<std::string>({"watermelon"}));
    // With a single candidate left, the offer is certain to be the watermelon, which makes the id
    // and the cost below predictable.
    QuickBuyPanel* offer = open();
    EXPECT_EQ(offer->getItemId(), 8);
    EXPECT_EQ(offer->getCost(), 25);  // the price's absolute value
    EXPECT_EQ(static_cast<pf::BitmapLabel*>(offer->getChildByName("box")->getChildByName("price"))->getString(), "-25");
}

TEST_F(QuickBuyPanelTest, TheOfferFreezesWhileTheRunWaitsAndBlinksInItsLastTwoSeconds)
{
    QuickBuyPanel* offer = open();
    // The two reasons to freeze are tried one at a time, so each has to stop the clock alone.
    // Sixty frames would otherwise take 2 s off the 5.
    GlobalData::sbWaitForFirstLanding = true;
    frames(60);
    EXPECT_FLOAT_EQ(offer->getSecondsLeft(), 5.0f);
    GlobalData::sbWaitForFirstLanding = false;
    GlobalData::setPauseFlags(1);
    frames(60);
    EXPECT_FLOAT_EQ(offer->getSecondsLeft(), 5.0f);
    GlobalData::setPauseFlags(0);

    frames(1, 3.1f);  // 1.9 s left
    ProgressBar* bar = offer->getTimerBar();
    // The blink is judged by the time left before the frame is taken off. That was 5 s for this
    // long frame, so the bar is still shown although 1.9 s remain.
    EXPECT_TRUE(bar->isVisible());
    // From here the bar shows exactly when the milliseconds mod 286 are below 164.
    for (int i = 0; i < 40; ++i) {
        // The time is read before the step for the same reason. With 1870 ms left, 1870 - 6 * 286
        // = 154 is below 164 and the bar shows; with 1890 ms the rest is 174 and it is hidden.
        // Forty steps of 10 ms cover more than one period, so both states occur.
        const int ms = static_cast<int>(offer->getSecondsLeft() * 1000.0f);
        frames(1, 0.01f);
        EXPECT_EQ(bar->isVisible(), ms % 286 < 164) << ms;
    }
    // Frozen while blinking: the bar keeps its state.
    GlobalData::setPauseFlags(1);
    const bool shown = bar->isVisible();
    frames(30);
    EXPECT_EQ(bar->isVisible(), shown);
    GlobalData::setPauseFlags(0);
    EXPECT_TRUE(hides.empty());
    // About 1.5 s are left and 60 frames last 2 s, so the offer runs out here and has to close
    // exactly once.
    frames(60);
    EXPECT_EQ(hides, std::vector<int>({-1}));
    EXPECT_EQ(panel, nullptr);
}

TEST_F(QuickBuyPanelTest, ASuperModeEndsTheOfferOnTheNextUnfrozenFrame)
{
    open();
    GlobalData::sbAttractive = true;
    // The pause wins over the super mode: the offer stays open until the flags are cleared, then
    // closes on the first frame.
    GlobalData::setPauseFlags(1);
    frames(3);
    EXPECT_TRUE(hides.empty());
    GlobalData::setPauseFlags(0);
    frames(1);
    EXPECT_EQ(hides, std::vector<int>({-1}));
}

TEST_F(QuickBuyPanelTest, APurchasePaysByTheRowsCurrencyAndCountsEvenWhenItFails)
{
    useFixtureShop();
    GlobalData* data = GlobalData::getInstance();
    data->setWolfPlayer(false);  // only "pear", 30 jewels
    struct Row
    {
        int jewels;
        bool bought;
    };
    // One jewel too few and exactly enough: a balance equal to the price must buy.
    const Row rows[] = {{29, false}, {30, true}};
    for (const Row& row : rows) {
        // Adding the difference sets the balance to the row's number whatever it was before.
        data->incrNumOfJewels(row.jewels - data->getNumOfJewels());
        const int coins = data->getNumOfCoins();
        const int spent = data->getCostOfJewels();
        const int carrotUse = data->getStatCarrotUse();
        hides.clear();
        animations.clear();
        QuickBuyPanel* offer = open();
        ASSERT_EQ(offer->getItemId(), 10);
        ASSERT_NE(offer->getCostType(), 0);
        // The offer is gone once this returns, so the checks below look at the recorded events and
        // at GlobalData, not at the offer.
        offer->onClickBuyCallback(nullptr);
        EXPECT_EQ(panel, nullptr) << row.jewels;  // removed inside the event
        EXPECT_EQ(data->getNumOfJewels(), row.bought ? 0 : row.jewels);
        EXPECT_EQ(data->getCostOfJewels(), spent + (row.bought ? 30 : 0));
        EXPECT_EQ(data->getNumOfCoins(), coins);
        // The pear is counted under the carrot statistic, and the count goes up in both rows.
        EXPECT_EQ(data->getStatCarrotUse(), carrotUse + 1);
        EXPECT_EQ(hides, std::vector<int>({row.bought ? 10 : -1}));
        // A successful purchase reports its price as a negative amount in the event of the
        // currency it used; a failed one reports nothing.
        EXPECT_EQ(animations, row.bought ? std::vector<std::string>({UserEvent::GET_JEWEL_ANIMATION + " -30"})
                                         : std::vector<std::string>());
        frames(1);
    }

    // Coins on the stock shop: wing or pear on the rabbit side.
    GlobalData::getInstance()->loadShopConfig();
    data->incrNumOfCoins(1000 - data->getNumOfCoins());
    const int wingUse = data->getStatWingUse();
    animations.clear();
    QuickBuyPanel* offer = open();
    // The id and cost are read before the click, which removes the panel.
    const int id = offer->getItemId();
    const int cost = offer->getCost();
    offer->onClickBuyCallback(nullptr);
    EXPECT_EQ(data->getNumOfCoins(), 1000 - cost);
    EXPECT_EQ(animations, std::vector<std::string>({UserEvent::GET_COIN_ANIMATION + " " + std::to_string(-cost)}));
    // Either item may have been offered. Only id 17 raises the wing counter, so for the pear it
    // must stay as it was.
    EXPECT_EQ(data->getStatWingUse(), wingUse + (id == 17 ? 1 : 0));
}

} // namespace
