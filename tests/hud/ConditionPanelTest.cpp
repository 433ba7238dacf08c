// The stage condition panel: the columns of one tier line, the lines centred on
// the widest, a stage without a group or a tier, and the start button.
#include "hud/HudTest.h"

#include "UserEvent.h"
#include "data/ConditionItem.h"
#include "data/ConditionSet.h"
#include "data/GlobalData.h"
#include "hud/ConditionLine.h"
#include "hud/ConditionPanel.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Scene.h"
#include "platform/nodes/Sprite.h"

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

class ConditionPanelTest : public HudTest
{
protected:
    // The arguments are all ints, so their order matters: tier(1, 5, 999, 0, 0, 0) is one star,
    // five kills and a deaths value of 999, which stands for no limit on deaths.
    static ConditionItem tier(int stars, int kills, int deaths, int coins, int jewels, int perfects)
    {
        ConditionItem item;
        item.setStars(stars);
        item.setKills(kills);
        item.setDeaths(deaths);
        item.setCoins(coins);
        item.setJewels(jewels);
        item.setPerfects(perfects);
        return item;
    }
};

TEST_F(ConditionPanelTest, EachSetConditionGetsAColumn)
{
    struct Row
    {
        const char* name;
        bool wolf;
        ConditionItem item;
        // Children left out of this map are not checked by position; "pass", "deaths" and the
        // stars get their own checks for presence in the loop.
        std::map<std::string, float> at;  // child name -> x
        int width;
    };
    // Columns start at x 420 and take 170 each, except perfects, which takes 340. The width is
    // where the next column would start: kills and deaths give 420 + 2 * 170 = 760, perfects alone
    // gives 420 + 340 = 760, and all five give 420 + 4 * 170 + 340 = 1440. A condition that is not
    // set takes no room, so jewels directly follow coins at 590 when the others are missing.
    const std::vector<Row> rows = {
        {"kills and no death, wolf", true, tier(1, 5, 0, 0, 0, 0),
         {{"kills", 420.0f}, {"killsNum", 536.0f}, {"deaths", 590.0f}, {"lessEqual", 670.0f}, {"deathsNum", 695.0f}},
         760},
        {"kills, rabbit", false, tier(1, 5, 999, 0, 0, 0), {{"kills", 420.0f}, {"killsNum", 510.0f}}, 590},
        {"deaths 999 alone", true, tier(1, 0, 999, 0, 0, 0), {{"pass", 420.0f}}, 590},
        {"perfects", true, tier(1, 0, 999, 0, 0, 1), {{"perfects", 420.0f}, {"perfectsNum", 680.0f}}, 760},
        {"coins then jewels", true, tier(2, 0, -1, 30, 2, 0),
         {{"coins", 420.0f}, {"coinsNum", 510.0f}, {"jewels", 590.0f}, {"jewelsNum", 680.0f}}, 760},
        {"everything", true, tier(3, 1, 2, 3, 4, 5),
         {{"kills", 420.0f}, {"deaths", 590.0f}, {"coins", 760.0f}, {"jewels", 930.0f}, {"perfects", 1100.0f}}, 1440},
    };
    for (const Row& row : rows) {
        // The side is not an argument of create, yet it moves the kill number (536 for the wolf,
        // 510 for the rabbit), so it has to be set before the line is built.
        GlobalData::getInstance()->setWolfPlayer(row.wolf);
        ConditionLine* line = ConditionLine::create(&row.item);
        ASSERT_NE(line, nullptr) << row.name;
        EXPECT_EQ(line->getLayoutWidth(), row.width) << row.name;
        for (const auto& column : row.at) {
            pf::Node* node = line->getChildByName(column.first);
            ASSERT_NE(node, nullptr) << row.name << " " << column.first;
            EXPECT_FLOAT_EQ(node->getPositionX(), column.second) << row.name << " " << column.first;
        }
        // "pass" stands in when no other column is shown, as with deaths 999 and zeros elsewhere.
        EXPECT_EQ(line->getChildByName("pass") != nullptr, row.at.count("pass") == 1) << row.name;
        // Zero deaths is a real condition and gets a column, unlike zero kills or coins. Both -1
        // and 999 fall outside 0 to 998 and give none.
        EXPECT_EQ(line->getChildByName("deaths") != nullptr, row.item.getDeaths() >= 0 && row.item.getDeaths() <= 998)
            << row.name;
        for (int k = 1; k <= 3; ++k) {
            pf::Node* star = line->getChildByName("star" + std::to_string(k));
            EXPECT_EQ(star != nullptr, k <= row.item.getStars()) << row.name << " star " << k;
            if (star != nullptr) {
                // Stars run from right to left in steps of 110: 280, 170, 60.
                EXPECT_FLOAT_EQ(star->getPositionX(), 280.0f - 110.0f * (k - 1)) << row.name;
            }
        }
    }
    const ConditionItem killer = tier(1, 5, 0, 0, 0, 0);
    GlobalData::getInstance()->setWolfPlayer(true);
    ConditionLine* wolf = ConditionLine::create(&killer);
    EXPECT_EQ(static_cast<pf::BitmapLabel*>(wolf->getChildByName("killsNum"))->getString(), "5");
    EXPECT_EQ(static_cast<pf::BitmapLabel*>(wolf->getChildByName("deathsNum"))->getString(), "0");
}

TEST_F(ConditionPanelTest, LinesStandByTierAndCentreOnTheWidest)
{
    GlobalData* data = GlobalData::getInstance();
    data->setWolfPlayer(true);
    std::map<int, std::vector<int>> widths;
    for (int level : {0, 1, 2}) {
        // The panel takes the stage from GlobalData, so the level is set before create.
        data->setStageLevel(level);
        ConditionPanel* panel = ConditionPanel::create();
        ASSERT_NE(panel, nullptr);
        pf::Node* lines = panel->getChildByName("lines");
        ASSERT_NE(lines, nullptr);
        // Each tier has a fixed height, 150 below the one before it, whatever the widths of the
        // lines.
        const float ys[] = {620.0f, 470.0f, 320.0f};
        int widest = 0;
        for (int i = 0; i < 3; ++i) {
            auto* line = static_cast<ConditionLine*>(lines->getChildByName("tier" + std::to_string(i + 1)));
            ASSERT_NE(line, nullptr) << level << " " << i;
            EXPECT_FLOAT_EQ(line->getPositionY(), ys[i]);
            widest = std::max(widest, line->getLayoutWidth());
            widths[level].push_back(line->getLayoutWidth());
        }
        // The shared parent is moved, not the single lines, so all tiers keep a common left edge.
        // With a widest line of 760 the parent stands at (1280 - 760) / 2 = 260.
        EXPECT_FLOAT_EQ(lines->getPositionX(), (1280.0f - static_cast<float>(widest)) / 2.0f) << level;
    }
    // Stage 0 shows the conditions of stage 1; stage 2's differ.
    EXPECT_EQ(widths[0], widths[1]);
    EXPECT_NE(widths[1], widths[2]);
}

TEST_F(ConditionPanelTest, AMissingGroupOrTierLeavesItsLineOut)
{
    // Condition files of our own: stage 1 has two tiers, stage 2 none.
    const std::string root = m_dir + "assets/";
    pf::FileSystem::getInstance()->setAssetRoot(root);
    const std::string xmls = root + "Xmls";
    ASSERT_EQ(system(("mkdir -p " + xmls).c_str()), 0);
    const char* body = "<conditions><stage level=\"1\">"
                       "<condition lv=\"1\" deaths=\"999\" coins=\"0\" kills=\"0\" jewels=\"0\" perfects=\"0\"/>"
                       "<condition lv=\"2\" deaths=\"0\" coins=\"10\" kills=\"0\" jewels=\"0\" perfects=\"0\"/>"
                       "</stage></conditions>";
    // Both sides get the same conditions, so the result does not depend on which player is set.
    for (const char* name : {ConditionSet::kRabbitFile, ConditionSet::kWolfFile}) {
        std::ofstream out(root + name);
        out << body;
    }
    // This has to come after the files are written and before the panel is created, so that
    // conditions loaded earlier do not stand in for these.
    ConditionSet::resetForTests();
    GlobalData* data = GlobalData::getInstance();
    data->setStageLevel(1);
    ConditionPanel* panel = ConditionPanel::create();
    ASSERT_NE(panel, nullptr);
    pf::Node* lines = panel->getChildByName("lines");
    EXPECT_NE(lines->getChildByName("tier1"), nullptr);
    EXPECT_NE(lines->getChildByName("tier2"), nullptr);
    EXPECT_EQ(lines->getChildByName("tier3"), nullptr);
    // Tier 1 has nothing but deaths 999, so it shows "pass" and is 590 wide. Tier 2 has deaths 0
    // and coins 10, two columns and 760 wide, and so sets the position.
    EXPECT_FLOAT_EQ(lines->getPositionX(), (1280.0f - 760.0f) / 2.0f);

    // None of these levels has a group in the files. The panel is still created, with an empty
    // "lines" node and a start button, so the player can begin such a stage.
    for (int level : {2, 46, 100000}) {
        data->setStageLevel(level);
        panel = ConditionPanel::create();
        ASSERT_NE(panel, nullptr) << level;
        EXPECT_EQ(panel->getChildByName("lines")->getChildrenCount(), 0u) << level;
        EXPECT_NE(panel->getChildByName("start"), nullptr) << level;
    }
    // Drops the conditions read from the temporary files, so that later tests do not get them.
    ConditionSet::resetForTests();
}

TEST_F(ConditionPanelTest, StartClearsTheStartFlagsAndBeginsTheStageOncePerPress)
{
    int begins = 0;
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(UserEvent::STAGE_BEGIN,
                                                                      [&begins](pf::EventCustom*) { ++begins; });
    ConditionPanel* panel = ConditionPanel::create();
    m_scene->addChild(panel);
    // 7 sets the three lowest bits. Start clears bits 1 and 2 and leaves 4 alone, so a pause held
    // for another reason survives the press.
    GlobalData::setPauseFlags(7);
    panel->onClickStartBtnCallback(nullptr);
    EXPECT_EQ(GlobalData::getPauseFlags(), 4u);
    EXPECT_EQ(begins, 1);
    // The press does not remove the panel from the scene, and a second press sends the event
    // again: one event for each press.
    EXPECT_EQ(panel->getParent(), m_scene);
    panel->onClickStartBtnCallback(nullptr);
    EXPECT_EQ(begins, 2);
    pf::Node* shop = panel->getChildByName("shop");
    EXPECT_FLOAT_EQ(shop->getPositionX(), shop->getContentSize().width / 2.0f);
    // Without a width above zero, the position check before this would also pass for an empty node
    // at x 0.
    EXPECT_GT(shop->getContentSize().width, 0.0f);
}

} // namespace
