// Reads every content file of the game data as the game does and checks that
// the authored tables set what they should and make every reward reachable, and
// that the plain-colour images are real pictures that dim and lighten the screen.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "DataTestFixture.h"
#include "data/ConditionSet.h"
#include "data/LevelConfig.h"
#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/nodes/ImageHeader.h"
#include "platform/nodes/Sprite.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/View.h"
#include "platform/window/PictureWriter.h"
#include "support/EngineFixture.h"

#include <fstream>
#include <iterator>
#include <memory>

namespace
{
const std::string kResources = ZORVANE_RESOURCES;

// Every attribute the readers know; a file that omits one leaves a default in play.
const std::vector<std::string> kCategoryAttributes = {"value", "basiccoin", "basicspeed", "basicshieldrate",
                                                      "spiritcost"};
const std::vector<std::string> kRowAttributes = {"lv", "coinadd", "speedadd", "shieldrate", "duration", "cost"};
const std::vector<std::string> kConditionAttributes = {"lv",       "deaths",    "coins",  "kills",
                                                       "jewels",   "perfects",  "mushrooms", "rewards"};

// What the result panel grants or unlocks; "watermelons" and "jewels" are left
// out on purpose (the panel grants revives for the first and nothing for the second).
const std::set<std::string> kRewardKeys = {"unlock", "role",  "mode",   "versus",    "coins", "coinsrate",
                                           "gourds", "items", "knives", "peachs",    "revives", "level"};
const std::set<std::string> kUnlockValues = {"peach", "gourd", "watermelon", "items"};

// Looks at the raw XML because LevelConfig fills in a left-out attribute with its default and
// gives no warning, which would hide the gap. The checks are not fatal, so one run lists each
// missing name.
void expectAttributes(const tinyxml2::XMLElement* element, const std::vector<std::string>& names,
                      const std::string& where)
{
    for (const std::string& name : names)
        EXPECT_NE(element->Attribute(name.c_str()), nullptr) << where << " lacks " << name;
}

int toInt(const std::string& text)
{
    return std::stoi(text);
}
}  // namespace

// Collects warnings while the game's own content is loaded, so a figure that a reader refuses
// fails the test although the reader itself carries on with a default.
class ResourcesContentTest : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        // Set before a test asks for a table, so that warnings of a load started there are caught.
        // The lambda holds this, so TearDown has to remove it before the fixture is gone.
        pf::setLogSink([this](pf::LogLevel level, const std::string& line) {
            if (level >= pf::LogLevel::Warn)
                warnings.push_back(line);
        });
    }
    void TearDown() override
    {
        pf::resetLogForTests();
        DataTest::TearDown();
    }

    std::vector<std::string> warnings;
};

// Goes over the table twice: the raw XML shows that each attribute was written, then LevelConfig
// shows that the figures were accepted and make sense together, level by level.
TEST_F(ResourcesContentTest, TheGradeTableSetsEveryFigureOfBothSides)
{
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.LoadFile((kResources + "/" + LevelConfig::kFileName).c_str()), tinyxml2::XML_SUCCESS);
    for (const char* side : {"rabbit", "wolf"})
    {
        const tinyxml2::XMLElement* sideElement = doc.RootElement()->FirstChildElement(side);
        ASSERT_NE(sideElement, nullptr) << side;
        int index = 0;
        for (const tinyxml2::XMLElement* category = sideElement->FirstChildElement(); category;
             category = category->NextSiblingElement())
        {
            const std::string where = std::string(side) + " category " + std::to_string(++index);
            expectAttributes(category, kCategoryAttributes, where);
            for (const tinyxml2::XMLElement* row = category->FirstChildElement(); row; row = row->NextSiblingElement())
                expectAttributes(row, kRowAttributes, where + " row " + row->Attribute("lv"));
        }
    }

    LevelConfig* table = LevelConfig::getInstance();
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    for (bool wolf : {false, true})
    {
        SCOPED_TRACE(wolf ? "wolf" : "rabbit");
        ASSERT_EQ(table->getNumOfCategories(wolf), 3);
        // Starts below 1, the least cost allowed here, so the first category passes; from then on
        // the cost has to rise strictly from one category to the next.
        int previousCost = -1;
        for (int c = 1; c <= 3; ++c)
        {
            const LevelConfigDataCategory* category = table->getCategory(c, wolf);
            EXPECT_EQ(category->value, c);
            EXPECT_GE(category->basiccoin, 100);
            EXPECT_GE(category->basicspeed, 100);
            // Within one full refill a player affords several runs with any hero.
            EXPECT_GT(category->spiritcost, previousCost);
            EXPECT_GE(category->spiritcost, 1);
            EXPECT_LE(category->spiritcost, 250);
            previousCost = category->spiritcost;

            const int levels = table->getMaxLevelByCategory(c, wolf);
            // Fatal because the rows looked up below are used without a null check.
            ASSERT_GE(levels, 10);
            EXPECT_EQ(table->getCfgItem(c, 1, wolf)->cost, 0) << "level 1 is where a hero starts";
            for (int lv = 1; lv <= levels; ++lv)
            {
                const LevelConfigDataItem* row = table->getCfgItem(c, lv, wolf);
                // Rows are found by position, so this catches an lv that was skipped, repeated or
                // out of order in the file.
                EXPECT_EQ(row->lv, lv);
                EXPECT_GT(row->duration, 0);
                EXPECT_GT(row->shieldrate, 0);
                // Level 1 has no row before it to compare with. From level 2 on the cost must rise
                // strictly, while the shield rate, the duration and both factors may stay the
                // same.
                if (lv > 1)
                {
                    const LevelConfigDataItem* before = table->getCfgItem(c, lv - 1, wolf);
                    EXPECT_GT(row->cost, before->cost) << c << "/" << lv;
                    EXPECT_GE(row->shieldrate, before->shieldrate) << c << "/" << lv;
                    EXPECT_GE(row->duration, before->duration) << c << "/" << lv;
                    EXPECT_GE(table->calcCoinFactor(c, lv, wolf), table->calcCoinFactor(c, lv - 1, wolf));
                    EXPECT_GE(table->calcSpeedFactor(c, lv, wolf), table->calcSpeedFactor(c, lv - 1, wolf));
                }
            }
            // A hero stays playable at its best: no more than a third faster.
            EXPECT_LE(table->calcSpeedFactor(c, levels, wolf), 133);
        }
    }
}

// Checks the two condition files first as XML, for 45 stages of three tiers with no attribute left
// out. Then it follows ConditionSet from stage 1 to 45 as a player would, to see that item rewards
// do not come before the unlock they need.
TEST_F(ResourcesContentTest, TheConditionFilesSetEveryTierOfAllFortyFiveStages)
{
    for (const char* file : {ConditionSet::kRabbitFile, ConditionSet::kWolfFile})
    {
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.LoadFile((kResources + "/" + file).c_str()), tinyxml2::XML_SUCCESS) << file;
        int stages = 0;
        for (const tinyxml2::XMLElement* stage = doc.RootElement()->FirstChildElement("stage"); stage;
             stage = stage->NextSiblingElement())
        {
            ++stages;
            int tiers = 0;
            for (const tinyxml2::XMLElement* tier = stage->FirstChildElement(); tier; tier = tier->NextSiblingElement())
            {
                ++tiers;
                expectAttributes(tier, kConditionAttributes,
                                 std::string(file) + " stage " + std::to_string(stages) + " tier " + std::to_string(tiers));
            }
            EXPECT_EQ(tiers, 3) << file << " stage " << stages;
        }
        EXPECT_EQ(stages, 45) << file;
    }

    ConditionSet* set = ConditionSet::getInstance();
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    for (bool wolf : {false, true})
    {
        SCOPED_TRACE(wolf ? "wolf" : "rabbit");
        EXPECT_EQ(set->getGroups(wolf).size(), 45u);
        // Carries over from stage to stage but starts afresh for each side, so both sides must
        // reach each unlock on their own.
        std::set<std::string> unlocked = {"knife", "elixir"};  // a first start's items
        for (int level = 1; level <= 45; ++level)
        {
            const ConditionGroup* group = set->getGroupByLevel(level, wolf);
            ASSERT_NE(group, nullptr) << level;
            // The lasting rewards of this stage, collected over its tiers. If the tiers disagree
            // the later value stays here, and the loop after the tiers then fails for the tier
            // that differs.
            std::map<std::string, std::string> stageUnlocks;
            for (int t = 1; t <= 3; ++t)
            {
                const ConditionItem* tier = group->getItemByLv(t);
                SCOPED_TRACE(std::to_string(level) + "/" + std::to_string(t));
                ASSERT_TRUE(tier->isAttainable());
                EXPECT_EQ(tier->getStars(), t);
                // The red mushroom count is not shown to the player.
                EXPECT_EQ(tier->getMushrooms(), 0);
                if (t > 1)
                {
                    // A higher tier asks at least what the lower one asks.
                    const ConditionItem* lower = group->getItemByLv(t - 1);
                    // Deaths are an upper limit, so a higher tier allows the same or fewer; the
                    // other figures are lower limits and go the other way.
                    EXPECT_LE(tier->getDeaths(), lower->getDeaths());
                    EXPECT_GE(tier->getCoins(), lower->getCoins());
                    EXPECT_GE(tier->getKills(), lower->getKills());
                    EXPECT_GE(tier->getJewels(), lower->getJewels());
                    EXPECT_GE(tier->getPerfects(), lower->getPerfects());
                    EXPECT_GT(tier->getCoins(), lower->getCoins());
                }
                // 999 stands for no limit on deaths; the condition panel gives it no column
                // either, as the width test below shows.
                EXPECT_TRUE(tier->getDeaths() == 999 || tier->getDeaths() <= 3);
                // The first tier of the early stages only asks to finish.
                if (t == 1 && level <= 20)
                {
                    EXPECT_EQ(tier->getDeaths(), 999);
                    EXPECT_EQ(tier->getCoins(), 0);
                }
                // Items that hit the chaser open at stage 4; the rabbit needs them for kills.
                if (!wolf && level < 4)
                {
                    EXPECT_EQ(tier->getKills(), 0);
                }

                // Stays 0 when the tier has no coins reward, so the check after the loop makes
                // each tier grant some.
                int coinsGranted = 0;
                for (const auto& reward : tier->getRewards())
                {
                    EXPECT_EQ(kRewardKeys.count(reward.first), 1u) << reward.first;
                    if (reward.first == "unlock")
                    {
                        EXPECT_EQ(kUnlockValues.count(reward.second), 1u) << reward.second;
                    }
                    else if (reward.first == "coinsrate")
                    {
                        // The first character is skipped before the number is read, so x1.5 would
                        // give 1.5.
                        EXPECT_GT(std::stod(reward.second.substr(1)), 1.0);
                    }
                    else
                    {
                        EXPECT_GT(toInt(reward.second), 0) << reward.first;
                    }
                    if (reward.first == "coins")
                        coinsGranted = toInt(reward.second);
                    if (reward.first == "level")
                    {
                        EXPECT_EQ(toInt(reward.second), level);
                    }
                    // Picks out the rewards that must be the same in all three tiers; amounts such
                    // as coins may differ from tier to tier.
                    if (reward.first == "unlock" || reward.first == "mode" || reward.first == "versus" ||
                        reward.first == "role")
                        stageUnlocks[reward.first] = reward.second;
                }
                EXPECT_GT(coinsGranted, 0);
                // Item rewards only once the item can be used.
                const auto& rewards = tier->getRewards();
                // unlocked holds only what earlier stages opened, so an unlock on this very stage
                // counts through stageUnlocks, which by now covers this tier and those below it.
                // The [] adds an empty entry when there is no unlock, but it runs only for an item
                // not open yet, and then this check has failed anyway.
                if (rewards.count("peachs"))
                {
                    EXPECT_TRUE(unlocked.count("peach") || stageUnlocks["unlock"] == "peach");
                }
                if (rewards.count("gourds"))
                {
                    EXPECT_TRUE(unlocked.count("gourd") || stageUnlocks["unlock"] == "gourd");
                }
                if (rewards.count("items"))
                {
                    EXPECT_TRUE(unlocked.count("pear") || stageUnlocks["unlock"] == "items");
                }
            }
            // An unlock must not depend on which tier a first clear meets.
            for (int t = 1; t <= 3; ++t)
            {
                // Runs after all tiers were read, so tier 1 is also compared with what tiers 2 and
                // 3 brought. With an unlock on tier 3 alone, tiers 1 and 2 would fail.
                for (const auto& unlock : stageUnlocks)
                {
                    const auto& rewards = group->getItemByLv(t)->getRewards();
                    auto found = rewards.find(unlock.first);
                    EXPECT_TRUE(found != rewards.end() && found->second == unlock.second)
                        << level << " tier " << t << " lacks " << unlock.first;
                }
            }
            // Added only now, after the reward checks, so that the next stage sees the items as
            // open. count comes first because [] would create the entry it looks for.
            if (stageUnlocks.count("unlock"))
            {
                const std::string& name = stageUnlocks["unlock"];
                unlocked.insert(name == "items" ? "pear" : name);
                if (name == "items")
                    unlocked.insert("ambrosia");
            }
            // The # keeps the two modes apart from the item names in the same set.
            if (stageUnlocks.count("versus"))
                unlocked.insert("#versus");
            if (stageUnlocks.count("mode"))
                unlocked.insert("#infinity");
        }
        // Every unlock the game knows is met somewhere along the stages.
        for (const char* name : {"peach", "gourd", "watermelon", "pear", "ambrosia", "#versus", "#infinity"})
            EXPECT_EQ(unlocked.count(name), 1u) << name;
    }
}

TEST_F(ResourcesContentTest, EveryTierFitsOnOneLineOfTheConditionPanel)
{
    // The stage condition panel puts a tier's figures in columns after its stars,
    // from x 420: 170 px for kills, deaths (0..998), coins and jewels, 340 for
    // perfects, one 170 px pass mark when none is asked. It centres the widest
    // line on the 1280 px screen, so a wider one runs off both edges.
    ConditionSet* set = ConditionSet::getInstance();
    for (bool wolf : {false, true})
    {
        for (const auto& entry : set->getGroups(wolf))
        {
            for (int t = 1; t <= 3; ++t)
            {
                const ConditionItem* tier = entry.second->getItemByLv(t);
                int width = 420;
                width += tier->getKills() > 0 ? 170 : 0;
                width += tier->getDeaths() >= 0 && tier->getDeaths() <= 998 ? 170 : 0;
                width += tier->getCoins() > 0 ? 170 : 0;
                width += tier->getJewels() > 0 ? 170 : 0;
                width += tier->getPerfects() > 0 ? 340 : 0;
                if (width == 420)
                    width += 170;
                // A tier that asks for everything would need 420 + 4 * 170 + 340 = 1440 px and
                // fail. Without one of the 170 px figures it needs 1270, which just fits.
                EXPECT_LE(width, 1280) << (wolf ? "wolf" : "rabbit") << " stage " << entry.first << " tier " << t;
            }
        }
    }
}

// Reads tier 1 alone, which is enough because the stage test above demands the same lasting
// rewards on all three tiers.
TEST_F(ResourcesContentTest, BothSidesUnlockInTheSameOrder)
{
    ConditionSet* set = ConditionSet::getInstance();
    // The home screen's lock prompts name the stages that open the two modes.
    for (bool wolf : {false, true})
    {
        EXPECT_EQ(set->getGroupByLevel(5, wolf)->getItemByLv(1)->getRewards().count("versus"), 1u);
        EXPECT_EQ(set->getGroupByLevel(10, wolf)->getItemByLv(1)->getRewards().count("mode"), 1u);
    }
    for (int level = 1; level <= 45; ++level)
    {
        const auto& rabbit = set->getGroupByLevel(level, false)->getItemByLv(1)->getRewards();
        const auto& wolf = set->getGroupByLevel(level, true)->getItemByLv(1)->getRewards();
        for (const char* key : {"unlock", "mode", "versus", "role"})
        {
            const auto r = rabbit.find(key);
            const auto w = wolf.find(key);
            // Compares presence first, so an unlock that one side lacks is reported. This check is
            // not fatal, so both iterators are tested again before they are followed.
            EXPECT_EQ(r == rabbit.end(), w == wolf.end()) << level << " " << key;
            if (r != rabbit.end() && w != wolf.end())
            {
                EXPECT_EQ(r->second, w->second) << level << " " << key;
            }
        }
    }
}

namespace
{
// The engine drawing the game's own Resources into an offscreen picture.
class PlainImageTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        pf::FileSystem::getInstance()->setAssetRoot(kResources);
        // 320 by 180 is a quarter of the 1280 by 720 design size in both directions, so SHOW_ALL
        // fills the picture with no bars at the edges.
        pf::View* view = pf::View::create("test", pf::Rect(0, 0, 320.0f, 180.0f));
        view->setDesignResolutionSize(1280, 720, pf::ResolutionPolicy::SHOW_ALL);
        pf::Engine::getInstance()->setView(view);
        m_picture = std::make_unique<pf::PictureWriter>(320, 180);
        ASSERT_TRUE(m_picture->isReady());
        pf::Engine::getInstance()->setRenderBackend(m_picture->getBackend());
    }
    void TearDown() override
    {
        // The backend comes from m_picture, so the engine has to let go of it before the writer is
        // destroyed.
        pf::Engine::getInstance()->setRenderBackend(nullptr);
        m_picture.reset();
        EngineFixture::TearDown();
    }

    std::unique_ptr<pf::PictureWriter> m_picture;
};
}  // namespace

TEST_F(PlainImageTest, BlackAndWhiteAreSquaresOfOneColourThatDimAndLightenTheScreen)
{
    // Drawn as the backdrops are: stretched over the screen at opacity 192, here
    // over a grey of 128. A placeholder would draw its own colour and caption.
    struct Row
    {
        const char* path;
        int shade;
    };
    // The shades worked out: the backdrop weighs 192 / 255, about 0.753, and the grey the
    // remaining 0.247. Black gives 128 * 0.247, about 32; white gives 255 * 0.753 + 32, about 224.
    const Row rows[] = {{"Images/ui/black.png", 32}, {"Images/ui/white.png", 224}};
    runScene();
    scene->addChild(pf::ColorLayer::create(pf::Color4B(128, 128, 128, 255), 1280, 720));
    for (const Row& row : rows)
    {
        std::ifstream in(kResources + "/" + row.path, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int width = 0;
        int height = 0;
        // Reads the file itself, apart from the sprite, because a placeholder could stand in for a
        // picture that does not load. The 64 by 64 size is also what the scale below divides by.
        ASSERT_TRUE(pf::ImageHeader::readPngSize(bytes.data(), bytes.size(), width, height)) << row.path;
        EXPECT_EQ(width, 64) << row.path;
        EXPECT_EQ(height, 64) << row.path;

        pf::Sprite* backdrop = pf::Sprite::create(row.path);
        ASSERT_NE(backdrop, nullptr) << row.path;
        // 20 times as wide and 11.25 times as high, so the 64 px square covers all of 1280 by 720.
        backdrop->setScale(1280.0f / 64.0f, 720.0f / 64.0f);
        backdrop->setPosition(640.0f, 360.0f);
        backdrop->setOpacity(192);
        scene->addChild(backdrop);
        steps(1);
        // Samples 9 by 7 points, x 4 to 316 and y 4 to 178, which comes close to all four edges; a
        // backdrop that fell short would show the grey 128 there.
        for (int x = 4; x < 320; x += 39)
        {
            for (int y = 4; y < 180; y += 29)
            {
                const pf::Color4B pixel = m_picture->pixelAt(x, y);
                for (int channel : {int(pixel.r), int(pixel.g), int(pixel.b)})
                    EXPECT_NEAR(channel, row.shade, 4) << row.path << " at " << x << ", " << y;
            }
        }
        // Leaves the bare grey for the next row. With black still in place, white would come out
        // at about 192 + 8 = 200, not 224.
        backdrop->removeFromParentAndCleanup(true);
    }
}
