// The item shop: the counter rule, the count queue, the sale order and locks,
// purchases by tapping the rows, the bag refreshes and the back key.
#include "screens/MetaScreenTest.h"

#include "SceneWrapper.h"
#include "data/GlobalData.h"
#include "data/tagSHOP_CONFIG_ITEM.h"
#include "hud/QuitPanel.h"
#include "net/NetService.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/input/KeyCode.h"
#include "platform/io/Configuration.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TableView.h"
#include "screens/BagTableView.h"
#include "screens/BagTableViewCell.h"
#include "screens/BrakmoorShop.h"
#include "screens/BuyItemEffect.h"
#include "screens/ShopTableView.h"
#include "screens/ShopTableViewCell.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Buy buttons of the first two rows: panel origin (140, 50) + list (160, 80)
// + row origin (0, 220) or (0, 110) + the button's centre (353, 40).
const pf::Vec2 kBuyRow0(140.0f + 160.0f + 353.0f, 50.0f + 80.0f + 220.0f + 40.0f);
// One row height of 110 below kBuyRow0: both have x = 653, and y is 280 here against 390 there. In
// the tests that tap it, this row holds the elixir.
const pf::Vec2 kBuyRow1(140.0f + 160.0f + 353.0f, 50.0f + 80.0f + 110.0f + 40.0f);

// The size of the step is rounded up, while the target sets the limit. From 155 a step of 7 would
// give 148, so the result is held at 150. With a zero rate the counter still moves by one towards
// the target, so it cannot hang.
TEST(ShopRulesTest, CountersStepByTheCeilingOfRateTimesDtAndNeverPass)
{
    const struct {
        int shown, target;
        float rate, dt;
        int next;
    } rows[] = {
        {250, 150, -200.0f, 1.0f / 30, 243},  // ceil(6.67) = 7
        {0, 3, 6.0f, 1.0f / 30, 1},           // at least one unit
        {2, 3, 6.0f, 1.0f / 30, 3},
        {155, 150, -200.0f, 1.0f / 30, 150},  // never past the target
        {7, 7, 100.0f, 1.0f / 30, 7},
        {10, 20, 0.0f, 1.0f / 30, 11},        // a zero rate still moves
    };
    for (const auto& row : rows)
        EXPECT_EQ(BrakmoorShop::stepTowards(row.shown, row.target, row.rate, row.dt), row.next)
            << row.shown << "->" << row.target;
}

TEST(ShopRulesTest, TheSaleListPutsUnlockedItemsFirst)
{
    using Names = std::vector<std::string>;
    // The argument names the unlocked items. They come first and the locked ones follow, both
    // groups keeping the base order knife, peach, gourd, elixir. A name outside that list, such as
    // wing below, is dropped.
    EXPECT_EQ(ShopTableView::orderItems({"knife", "elixir"}), (Names{"knife", "elixir", "peach", "gourd"}));
    EXPECT_EQ(ShopTableView::orderItems({}), (Names{"knife", "peach", "gourd", "elixir"}));
    EXPECT_EQ(ShopTableView::orderItems({"gourd", "wing"}), (Names{"gourd", "knife", "peach", "elixir"}));
    // Arguments are the current, lowest and highest scroll offset. The lowest maps to 288 and the
    // highest to 32. When both limits are equal there is nothing to scroll, and the result is 32
    // rather than a division by zero.
    EXPECT_FLOAT_EQ(ShopTableView::scrollbarY(-110.0f, -110.0f, 0.0f), 288.0f);
    EXPECT_FLOAT_EQ(ShopTableView::scrollbarY(0.0f, -110.0f, 0.0f), 32.0f);
    EXPECT_FLOAT_EQ(ShopTableView::scrollbarY(0.0f, 0.0f, 0.0f), 32.0f);
}

// Starts each test from known balances, from which the expected figures follow: one knife at 100
// turns 250 coins into 150 and 2 leaves into 3. The knife's count is the one GlobalData keeps as
// leaves.
class ShopTest : public MetaScreenTest
{
protected:
    void SetUp() override
    {
        MetaScreenTest::SetUp();
        data = GlobalData::getInstance();
        data->setNumOfCoins(250);
        data->setNumOfLeaves(2);
        data->getShopConfigItemByName("knife")->price = 100;
    }
    BrakmoorShop* openShop()
    {
        BrakmoorShop* shop = BrakmoorShop::create();
        show(shop);
        return shop;
    }
    // Looks for a row by item name among the first eight indices. The cast turns an absent cell
    // into null, which is skipped, so a null result means that the bag does not list the item.
    static BagTableViewCell* bagCell(BrakmoorShop* shop, const std::string& name)
    {
        pf::TableView* table = shop->getBagList()->getTableView();
        for (ssize_t i = 0; i < 8; ++i)
            if (auto* cell = dynamic_cast<BagTableViewCell*>(table->cellAtIndex(i)))
                if (cell->getName() == name)
                    return cell;
        return nullptr;
    }
    static std::string bagCount(BrakmoorShop* shop, const std::string& name)
    {
        BagTableViewCell* cell = bagCell(shop, name);
        // The placeholder can never equal a number, so a missing row shows up in the failure text
        // instead of crashing the test.
        return cell != nullptr ? cell->getCountLabel()->getString() : "<none>";
    }
    // Only differences of this length are meaningful: tests take it after the shop is open and
    // compare again after the tap.
    static size_t statistics() { return NetService::getInstance()->getLogChannel()->getQueueSize(); }
    GlobalData* data = nullptr;
};

TEST_F(ShopTest, OpensOnTheCurrentCountsWithLockedRowsWithoutPrice)
{
    BrakmoorShop* shop = openShop();
    EXPECT_EQ(shop->getCoinLabel()->getString(), "250");
    EXPECT_EQ(shop->getShownCoins(), 250);
    const std::vector<std::string> order = {"knife", "elixir", "peach", "gourd"};
    EXPECT_EQ(shop->getShopList()->getItemNames(), order);
    pf::TableView* table = shop->getShopList()->getTableView();
    for (ssize_t i = 0; i < 3; ++i) {
        auto* cell = dynamic_cast<ShopTableViewCell*>(table->cellAtIndex(i));
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->getName(), order[i]);
        // knife and elixir are unlocked and fill rows 0 and 1; row 2, the peach, is the first
        // locked one.
        EXPECT_EQ(cell->isUnlocked(), i < 2);
        EXPECT_EQ(cell->getBuyButton()->isVisible(), i < 2);
        EXPECT_EQ(cell->getPriceLabel()->isVisible(), i < 2);
        EXPECT_EQ(cell->getLockPrompt() != nullptr, i >= 2);
    }
    EXPECT_EQ(bagCount(shop, "knife"), "2");
    EXPECT_EQ(bagCell(shop, "peach"), nullptr);
}

TEST_F(ShopTest, APurchaseCountsTheCoinsDownWithinHalfASecondAndFliesToTheBag)
{
    BrakmoorShop* shop = openShop();
    const size_t before = statistics();
    tap(kBuyRow0);
    EXPECT_EQ(data->getNumOfCoins(), 150);
    EXPECT_EQ(data->getNumOfLeaves(), 3);
    // A refused purchase also queues two entries, so this number alone does not show that the sale
    // went through; the coins and leaves do.
    EXPECT_EQ(statistics(), before + 2);
    ASSERT_EQ(shop->getRefreshTimerCount(), 1u);
    EXPECT_NE(find<BuyItemEffect>(shop->getPanel()), nullptr);
    int lastShown = 250;
    // At 200 coins a second a frame takes off 7: fourteen frames reach 152 and the fifteenth stops
    // at 150. The loop must end there, since the strict comparison would fail on a counter that
    // has arrived.
    for (int i = 0; i < 15; ++i) {
        frames(1);
        EXPECT_LT(shop->getShownCoins(), lastShown) << "at least one unit a frame";
        lastShown = shop->getShownCoins();
        if (lastShown == 150)
            break;
    }
    EXPECT_EQ(shop->getCoinLabel()->getString(), "150");
    EXPECT_EQ(bagCount(shop, "knife"), "2") << "the bag waits for the icon";
    stepFor(0.6f);
    EXPECT_EQ(bagCount(shop, "knife"), "3");
    EXPECT_EQ(find<BuyItemEffect>(shop->getPanel()), nullptr);
}

TEST_F(ShopTest, TwoKnivesApartShowThreeThenFour)
{
    data->setNumOfCoins(1000);
    BrakmoorShop* shop = openShop();
    tap(kBuyRow0);
    stepFor(0.3f);
    tap(kBuyRow0);
    EXPECT_EQ(data->getNumOfLeaves(), 4);
    stepFor(0.75f);
    // The stock is already 4, yet the bag shows 3: each refresh uses the number queued by its own
    // purchase. The first is 1.05 s old here and the second only 0.75 s.
    EXPECT_EQ(bagCount(shop, "knife"), "3");
    stepFor(0.3f);
    EXPECT_EQ(bagCount(shop, "knife"), "4");
    // With nothing queued, popNumOfItem falls back to the number owned, and to 0 for wing.
    EXPECT_EQ(BrakmoorShop::popNumOfItem("knife"), 4) << "the queue is empty again";
    EXPECT_EQ(BrakmoorShop::popNumOfItem("wing"), 0);
}

TEST_F(ShopTest, ThreeQuickBuysRefreshTheBagThreeTimes)
{
    data->setNumOfCoins(1000);
    BrakmoorShop* shop = openShop();
    // Taken after opening, as building the list may already have counted refreshes.
    const int refreshes = shop->getBagList()->getRefreshCount();
    for (int i = 0; i < 3; ++i) {
        tap(kBuyRow0);
        frames(1);
    }
    // Each purchase has its own timer; quick ones are not merged.
    EXPECT_EQ(shop->getRefreshTimerCount(), 3u);
    stepFor(0.8f);
    // The first purchase is about 0.9 s old at this point. After the next 0.2 s even the last one
    // has passed 1 s, so all three refreshes fall between the two checks.
    EXPECT_EQ(shop->getBagList()->getRefreshCount(), refreshes);
    stepFor(0.2f);
    EXPECT_EQ(shop->getBagList()->getRefreshCount(), refreshes + 3);
    EXPECT_EQ(shop->getRefreshTimerCount(), 0u);
}

TEST_F(ShopTest, AFirstElixirAppearsInTheBagWhenItsIconArrives)
{
    data->setNumOfCoins(800);
    // Without revives the elixir has no bag row, so the row can only come from the purchase.
    data->setNumOfRevives(0);
    BrakmoorShop* shop = openShop();
    ASSERT_EQ(bagCell(shop, "elixir"), nullptr);
    tap(kBuyRow1);
    EXPECT_EQ(data->getNumOfCoins(), 0) << "exactly the price";
    stepFor(0.9f);
    EXPECT_EQ(bagCell(shop, "elixir"), nullptr);
    stepFor(0.2f);
    EXPECT_EQ(bagCount(shop, "elixir"), std::to_string(data->getNumOfRevives()));
}

TEST_F(ShopTest, AHugeStoreRowCountListsOnlyTheOwnedRowsTheFileHolds)
{
    const std::string path = m_dir + "store.plist";
    ASSERT_TRUE(pf::FileSystem::getInstance()->writeStringToFile(
        "<plist><dict><key>numOfItems</key><integer>2147483647</integer>"
        "<key>item_1_name</key><string>peach</string><key>item_2_price</key><integer>7</integer>"
        "<key>item_3_name</key><string>knife</string><key>item_4_name</key><string>gourd</string>"
        "<key>item_007_name</key><string>elixir</string></dict></plist>",
        path));
    // The earlier configuration has to go before the load, or its item keys could mix with those
    // of the small file.
    pf::Configuration::getInstance()->resetForTests();
    ASSERT_TRUE(pf::Configuration::getInstance()->loadConfigFile(path));
    data->setNumOfBananas(1);
    data->setNumOfStones(0);
    data->setNumOfRevives(3);
    BagTableView* bag = BagTableView::create();
    ASSERT_NE(bag, nullptr);
    // The bag is not added to any node, so the test holds its own reference until the release
    // below.
    bag->retain();
    // The missing name of item 2 does not end the list. The gourd is left out because its count,
    // the stones, is 0; the elixir is owned, but item_007 is not the key of row 7. The knife
    // counts through the 2 leaves from SetUp.
    EXPECT_EQ(bag->getOwnedNames(), (std::vector<std::string>{"peach", "knife"}));
    bag->release();
}

TEST_F(ShopTest, ARefusedBuySendsOnlyTheTwoStatistics)
{
    // One coin short of the knife's price.
    data->setNumOfCoins(99);
    BrakmoorShop* shop = openShop();
    const size_t before = statistics();
    tap(kBuyRow0);
    EXPECT_EQ(statistics(), before + 2);
    EXPECT_EQ(data->getNumOfCoins(), 99);
    EXPECT_EQ(data->getNumOfLeaves(), 2);
    EXPECT_EQ(shop->getRefreshTimerCount(), 0u);
    EXPECT_EQ(find<BuyItemEffect>(shop->getPanel()), nullptr);
}

TEST_F(ShopTest, TheBackKeyOpensOnlyTheExitConfirmationAndCloseIsOnePop)
{
    // A plain scene lies underneath, so that closing the shop has something to return to and the
    // count can fall from 2 to 1.
    pf::Engine::getInstance()->runWithScene(pf::Scene::create());
    frames(1);
    pf::Engine::getInstance()->pushScene(BrakmoorShop::createScene());
    frames(1);
    auto* shop = find<BrakmoorShop>(running());
    ASSERT_NE(shop, nullptr);
    shop->onKeyboardReleasedHandler(pf::KeyCode::KEY_BACK, nullptr);
    EXPECT_NE(shop->getQuitPanel(), nullptr);
    EXPECT_EQ(shop->getPausePanel(), nullptr);
    // The confirmation has to be gone before the next tap can reach the row.
    QuitPanel::popQuitPanel();
    tap(kBuyRow0);  // leaves a flying icon and a queued count behind
    tap(140.0f + 810.0f, 50.0f + 480.0f);
    frames(1);
    EXPECT_EQ(pf::Engine::getInstance()->getSceneCount(), 1u);
    // The map is static and outlives the shop; a count left in it would be shown by the next
    // shop's first refresh.
    EXPECT_TRUE(BrakmoorShop::s_mapName2Num.empty());
}

} // namespace
