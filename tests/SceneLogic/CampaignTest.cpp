// The stage campaign of both sides flown by the host's pilot through the run's
// own panels (condition start, result next, failure replay), headless with a
// manual clock: every stage is cleared with a tier within a few tries, the
// unlocks arrive at the stages the star conditions grant them, and stars, coins
// and the unlocked stage are in the settings file after each stage and come
// back after a relaunch.
//
// The campaign is played in slices that ctest runs side by side; each slice
// starts from the data a player has who cleared the stages before it with two
// stars. Each side is also played from fresh data in one piece (the tutorial
// first). Under the sanitizers only a short slice of each side runs.
#include "SceneLogic/RunFixture.h"

#include "AppDelegate.h"
#include "JumpPilot.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/ConditionItem.h"
#include "data/DataClock.h"
#include "data/GlobalData.h"
#include "foundation/ParamEvent.h"
#include "foundation/UserSetting.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "SceneWrapper.h"
#include "screens/BrakmoorShop.h"
#include "screens/UpgradePanel.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kLastStage = 45;
constexpr int kMaxTries = 5;
// Game time one try may take, panels included.
constexpr int kFramesPerTry = 30 * 150;

// What clearing a stage unlocks, as the star conditions grant it.
struct tagUNLOCK
{
    int stage;
    const char* what;
};
const tagUNLOCK kUnlocks[] = {
    {2, "peach"}, {4, "gourd"}, {5, "versus"}, {7, "watermelon"}, {10, "endless"},
    {12, "pear"}, {12, "ambrosia"}, {15, "role 2"}, {25, "role 3"},
};

bool hasItem(const char* name)
{
    const std::vector<std::string> items = GlobalData::getInstance()->getUnlockedItems();
    return std::find(items.begin(), items.end(), name) != items.end();
}

bool unlocked(const tagUNLOCK& unlock, bool wolf)
{
    GlobalData* data = GlobalData::getInstance();
    if (std::strcmp(unlock.what, "versus") == 0)
        return data->getVersusMode() != 0;
    if (std::strcmp(unlock.what, "endless") == 0)
        return data->getInfinityMode() != 0;
    if (std::strcmp(unlock.what, "role 2") == 0)
        return data->isRoleCategoryUnlocked(2, wolf);
    if (std::strcmp(unlock.what, "role 3") == 0)
        return data->isRoleCategoryUnlocked(3, wolf);
    return hasItem(unlock.what);
}

// A slice of one side's campaign.
struct tagSLICE
{
    bool wolf;
    int first;
    int last;
    uint32_t seedOffset = 0;  // added to the pilot's seed of the slice
};

void PrintTo(const tagSLICE& slice, std::ostream* out)
{
    *out << (slice.wolf ? "wolf " : "rabbit ") << slice.first << " to " << slice.last;
    if (slice.seedOffset != 0)
        *out << ", pilot seed +" << slice.seedOffset;
}

std::string sliceName(const testing::TestParamInfo<tagSLICE>& info)
{
    std::string name = std::string(info.param.wolf ? "Wolf" : "Rabbit") + std::to_string(info.param.first) + "to" +
                       std::to_string(info.param.last);
    if (info.param.seedOffset != 0)
        name += "Seed" + std::to_string(info.param.seedOffset);
    return name;
}

struct tagTALLY
{
    int cleared = 0;
    int tries = 0;
    int stars = 0;
    long long frames = 0;
};

class CampaignTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        // The bonus runs as the launch wires them.
        BrakmoorSceneLayer::bonusRunMaker() = &AppDelegate::createBonusRun;
        pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(UserEvent::STAGE_END, [this](pf::EventCustom* e) {
            auto* params = dynamic_cast<ParamEvent*>(e);
            auto* tier = params != nullptr ? static_cast<ConditionItem*>(params->getUserData()) : nullptr;
            m_ends.push_back({GlobalData::getInstance()->getStageLevel(), tier != nullptr ? tier->getStars() : 0});
        });
    }

    void TearDown() override
    {
        BrakmoorSceneLayer::bonusRunMaker() = nullptr;
        RunFixture::TearDown();
    }

    // The data of a player who cleared the stages before `first` of the side
    // with two stars each (the unlocks, hero levels, knives and peaches those
    // tiers grant included) and has been through the tutorial.
    static void clearedBefore(bool wolf, int first)
    {
        GlobalData* data = GlobalData::getInstance();
        data->setWolfPlayer(wolf);
        GlobalData::setGuideFlags(0x55);
        for (int stage = 1; stage < first; ++stage) {
            data->setLevelStars(stage, 2);
            if (stage % 2 == 0)
                data->incrNumOfLeaves(1);
            else if (stage >= 3)
                data->incrNumOfBananas(1);
        }
        data->setUnlockedLevel(first);
        if (first > 1 && wolf)
            data->setWolfLevel(first - 1);
        else if (first > 1)
            data->setRabbitLevel(first - 1);
        std::vector<std::string> items;
        for (const tagUNLOCK& unlock : kUnlocks) {
            if (unlock.stage >= first)
                continue;
            if (std::strcmp(unlock.what, "versus") == 0)
                data->setVersusMode(1);
            else if (std::strcmp(unlock.what, "endless") == 0)
                data->setInfinityMode(1);
            else if (std::strncmp(unlock.what, "role", 4) == 0)
                data->unlockRoleCategory(unlock.what[5] - '0', wolf);
            else
                items.push_back(unlock.what);
        }
        if (!items.empty())
            data->setUnlockedItemNames(items);
        data->flushUserData();
    }

    // The stored figures of the side as the settings file holds them now.
    struct tagSTORED
    {
        int stars = 0;
        int unlockedLevel = 0;
        int coins = 0;
    };
    tagSTORED stored(bool wolf, int stage) const
    {
        UserSetting file(m_dir);
        file.loadConfigFile(UserSetting::getInstance()->getFilePath());
        const std::string side = wolf ? "_ws" : "_rs";
        tagSTORED out;
        out.stars = file.getIntegerForKey(("stageLevel_" + std::to_string(stage) + "_stars" + side).c_str(), 0);
        out.unlockedLevel = file.getIntegerForKey(("unlockedLevel" + side).c_str(), 0);
        out.coins = file.getIntegerForKey("numOfCoins_ri", -1);
        return out;
    }

    // Plays stages first..last of the side from the stage run of `first`, as the
    // stage selection starts it; the pilot goes on through the panels.
    tagTALLY play(bool wolf, int first, int last, uint32_t seedOffset = 0)
    {
        GlobalData* data = GlobalData::getInstance();
        JumpPilot pilot(static_cast<uint32_t>(first * 2 + (wolf ? 1 : 0)) + seedOffset);
        bool before[sizeof kUnlocks / sizeof kUnlocks[0]];
        for (size_t i = 0; i < sizeof kUnlocks / sizeof kUnlocks[0]; ++i)
            before[i] = unlocked(kUnlocks[i], wolf);

        data->setWolfPlayer(wolf);
        data->setGameMode(GlobalData::GAME_MODE_STAGE);
        data->setStageLevel(first);
        ZorvaneGame::getInstance()->changeScene(wolf ? SCENE_WOLF_STAGE : SCENE_RABBIT_STAGE);

        tagTALLY tally;
        int stage = first;
        int tries = 0;
        long long stageFrames = 0;
        while (stage <= last) {
            pf::Engine::getInstance()->step(kFrame);
            pilot.step();
            ++tally.frames;
            ++stageFrames;
            if (stageFrames > static_cast<long long>(kFramesPerTry) * kMaxTries) {
                ADD_FAILURE() << "stage " << stage << " did not end within " << kMaxTries << " tries' time";
                break;
            }
            if (m_ends.empty())
                continue;
            const tagEND end = m_ends.front();
            m_ends.erase(m_ends.begin());
            ++tries;
            ++tally.tries;
            EXPECT_EQ(end.stage, stage) << "the run ended on the stage it started";
            if (end.stars == 0) {
                m_report += "  stage " + std::to_string(stage) + ": try " + std::to_string(tries) + " failed at " +
                            std::to_string(static_cast<int>(data->getDistance())) + " px\n";
                if (tries >= kMaxTries) {
                    ADD_FAILURE() << "stage " << stage << " not cleared in " << tries << " tries";
                    break;
                }
                continue;
            }
            // Cleared: the result panel stored the stars, raised the unlocked
            // stage and saved at once.
            SCOPED_TRACE("stage " + std::to_string(stage));
            EXPECT_LE(tries, kMaxTries);
            EXPECT_GE(data->getLevelStars(stage), end.stars);
            const tagSTORED saved = stored(wolf, stage);
            EXPECT_EQ(saved.stars, data->getLevelStars(stage));
            EXPECT_GE(saved.unlockedLevel, std::min(stage + 1, kLastStage));
            EXPECT_EQ(saved.coins, data->getNumOfCoins());
            for (size_t i = 0; i < sizeof kUnlocks / sizeof kUnlocks[0]; ++i) {
                const tagUNLOCK& unlock = kUnlocks[i];
                const bool expected = unlock.stage <= stage || before[i];
                EXPECT_EQ(unlocked(unlock, wolf), expected) << unlock.what << " after stage " << stage;
            }
            ++tally.cleared;
            tally.stars += end.stars;
            m_report += "  stage " + std::to_string(stage) + ": " + std::to_string(tries) + " tries, " +
                        std::to_string(end.stars) + " stars, " + std::to_string(stageFrames / 30) + " s\n";
            tries = 0;
            stageFrames = 0;
            ++stage;
        }
        m_pilot = pilot;
        return tally;
    }

    // A relaunch: the run left, the game data and the settings store made
    // anew from the file.
    void relaunch(bool wolf)
    {
        pf::Engine::getInstance()->replaceScene(pf::Scene::create());
        pf::Engine::getInstance()->step(0.0f);
        if (GlobalData::spPlayer != nullptr) {
            GlobalData::spPlayer->release();
            GlobalData::spPlayer = nullptr;
        }
        GlobalData::resetForTests();
        UserSetting::resetForTests();
        GlobalData::getInstance()->setWolfPlayer(wolf);
    }

    void report(const char* side, const tagTALLY& tally, double wallSeconds)
    {
        std::printf("%s side: %d stages cleared in %d tries, %d stars, %d coins, %.0f s game time, %.1f s wall time; "
                    "pilot: %d jumps, %d hints, %d items, %d revives, %d rainbow and %d boss runs, %d throws, "
                    "%d upgrade visits, %d role levels raised\n%s",
                    side, tally.cleared, tally.tries, tally.stars, GlobalData::getInstance()->getNumOfCoins(),
                    static_cast<double>(tally.frames) / 30.0, wallSeconds, m_pilot.getJumps(),
                    m_pilot.getHintsAnswered(), m_pilot.getItemsUsed(), m_pilot.getRevives(), m_pilot.getRainbowRuns(),
                    m_pilot.getBossRuns(), m_pilot.getThrows(), m_pilot.getUpgradeVisits(), m_pilot.getLevelUps(),
                    m_report.c_str());
        m_report.clear();
    }

    struct tagEND
    {
        int stage;
        int stars;
    };
    std::vector<tagEND> m_ends;
    std::string m_report;
    JumpPilot m_pilot;
};

class CampaignSliceTest : public CampaignTest, public testing::WithParamInterface<tagSLICE>
{
public:
    // Plays the slice and checks what a relaunch brings back.
    void run(const tagSLICE& slice)
    {
        clearedBefore(slice.wolf, slice.first);
        const auto began = std::chrono::steady_clock::now();
        const tagTALLY tally = play(slice.wolf, slice.first, slice.last, slice.seedOffset);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        report(slice.wolf ? "wolf" : "rabbit", tally, wall);
        const int stages = slice.last - slice.first + 1;
        EXPECT_EQ(tally.cleared, stages);
        EXPECT_LE(tally.tries, stages * kMaxTries);

        GlobalData* data = GlobalData::getInstance();
        std::vector<int> stars;
        for (int stage = slice.first; stage <= slice.last; ++stage)
            stars.push_back(data->getLevelStars(stage));
        const int coins = data->getNumOfCoins();
        const int level = data->getUnlockedLevel();
        // The role the pilot took up and raised on the upgrade screen.
        const int category = slice.wolf ? data->getWolfCategory() : data->getRabbitCategory();
        const int roleLevel = data->getRoleCategoryLevel(category, slice.wolf);
        relaunch(slice.wolf);
        data = GlobalData::getInstance();
        for (int stage = slice.first; stage <= slice.last; ++stage)
            EXPECT_EQ(data->getLevelStars(stage), stars[stage - slice.first]) << "stage " << stage;
        EXPECT_EQ(data->getNumOfCoins(), coins);
        EXPECT_EQ(data->getUnlockedLevel(), level);
        EXPECT_EQ(level, std::min(slice.last + 1, kLastStage));
        EXPECT_EQ(slice.wolf ? data->getWolfCategory() : data->getRabbitCategory(), category);
        EXPECT_EQ(data->getRoleCategoryLevel(category, slice.wolf), roleLevel);
    }
};

TEST_P(CampaignSliceTest, EveryStageIsClearedAndKept)
{
    run(GetParam());
}

#ifdef __SANITIZE_ADDRESS__
// Under the sanitizers a short slice of each side.
INSTANTIATE_TEST_SUITE_P(Slices, CampaignSliceTest,
                         testing::Values(tagSLICE{false, 1, 2}, tagSLICE{true, 1, 2}), sliceName);
#else
INSTANTIATE_TEST_SUITE_P(Slices, CampaignSliceTest,
                         testing::Values(tagSLICE{false, 1, 5}, tagSLICE{false, 6, 10}, tagSLICE{false, 11, 15},
                                         tagSLICE{false, 16, 20}, tagSLICE{false, 21, 25}, tagSLICE{false, 26, 30},
                                         tagSLICE{false, 31, 35}, tagSLICE{false, 36, 40}, tagSLICE{false, 41, 45},
                                         tagSLICE{true, 1, 5}, tagSLICE{true, 6, 10}, tagSLICE{true, 11, 15},
                                         tagSLICE{true, 16, 20}, tagSLICE{true, 21, 25}, tagSLICE{true, 26, 30},
                                         tagSLICE{true, 31, 35}, tagSLICE{true, 36, 40}, tagSLICE{true, 41, 45}),
                         sliceName);
// The last rabbit stages, where most chasers outrun a hero of the first
// level, for other pilot seeds: the pilot has to raise its roles.
INSTANTIATE_TEST_SUITE_P(PilotSeeds, CampaignSliceTest,
                         testing::Values(tagSLICE{false, 41, 45, 300}, tagSLICE{false, 41, 45, 700},
                                         tagSLICE{false, 41, 45, 900}, tagSLICE{false, 41, 45, 1000},
                                         tagSLICE{false, 41, 45, 1300}),
                         sliceName);
#endif

// Stage 10 of each side holds both bonus entries: the pilot runs into them,
// plays the rainbow run and the boss run (answering its first-time guide and
// throwing with both buttons) to their ends, and clears the stage after.
TEST_F(CampaignTest, BothBonusRunsOfEachSideFromARealStage)
{
    for (bool wolf : {false, true}) {
        SCOPED_TRACE(wolf ? "wolf" : "rabbit");
        clearedBefore(wolf, 10);
        ASSERT_EQ(GlobalData::getGuideFlags() & 0x100u, 0u) << "the boss run's guide not yet seen";
        const tagTALLY tally = play(wolf, 10, 10);
        EXPECT_EQ(tally.cleared, 1);
        EXPECT_GE(m_pilot.getRainbowRuns(), 1);
        EXPECT_GE(m_pilot.getBossRuns(), 1);
        EXPECT_EQ(m_pilot.getBossGuides(), 1);
        EXPECT_NE(GlobalData::getGuideFlags() & 0x100u, 0u) << "the guide was answered";
        EXPECT_GT(m_pilot.getThrows(), m_pilot.getBossRuns());
        m_report.clear();
        relaunch(wolf);
    }
}

// Both sides from fresh data, stage 1 to 45 in one piece, rabbit side first.
TEST_F(CampaignTest, TheWholeCampaignFromFreshData)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the normal build plays it; the sanitizers play the short slices";
#endif
    for (bool wolf : {false, true}) {
        const auto began = std::chrono::steady_clock::now();
        const tagTALLY tally = play(wolf, 1, kLastStage);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        report(wolf ? "wolf" : "rabbit", tally, wall);
        EXPECT_EQ(tally.cleared, kLastStage);
        const int coins = GlobalData::getInstance()->getNumOfCoins();
        relaunch(wolf);
        EXPECT_EQ(GlobalData::getInstance()->getUnlockedLevel(), kLastStage);
        EXPECT_EQ(GlobalData::getInstance()->getNumOfCoins(), coins);
        for (int stage = 1; stage <= kLastStage; ++stage)
            EXPECT_GE(GlobalData::getInstance()->getLevelStars(stage), 1) << "stage " << stage;
    }
}

// The way a player takes from the upgrade screen: the carousel's and the
// level-up's hints answered, the highest open category taken up and raised
// while the coins last, start, the day's shop closed, the page of the next
// stage shown and that stage started.
TEST_F(CampaignTest, OnTheUpgradeScreenThePilotRaisesTheBestRoleThenStartsTheNextStage)
{
    clearedBefore(false, 10);
    GlobalData* data = GlobalData::getInstance();
    data->setStageLevel(9);
    data->setRabbitCategory(1);
    data->unlockRoleCategory(2, false);
    data->unlockRoleCategory(3, false);
    data->setNumOfCoins(240 + 550 + 100);  // levels 2 and 3 of category 3, not 4 (900)
    data->setLastShopDay(DataClock::dayNumber() - 1);
    // The carousel's hint answered by the pilot; the level-up's done before,
    // so that it does not lift the button of a lower category.
    GlobalData::setGuideFlags(GlobalData::getGuideFlags() | 0x40000u);
    ZorvaneGame::getInstance();  // the scene codes a stage cell starts
    pf::Engine::getInstance()->replaceScene(UpgradePanel::createScene());

    JumpPilot pilot;
    bool shop = false;
    BrakmoorSceneLayer* run = nullptr;
    for (int frame = 0; frame < 30 * 30 && run == nullptr; ++frame) {
        pf::Engine::getInstance()->step(kFrame);
        pilot.step();
        pf::Scene* scene = pf::Engine::getInstance()->getRunningScene();
        for (pf::Node* child : scene->getChildren()) {
            shop = shop || dynamic_cast<BrakmoorShop*>(child) != nullptr;
            if (run == nullptr)
                run = dynamic_cast<BrakmoorSceneLayer*>(child);
        }
    }
    ASSERT_NE(run, nullptr) << "a stage run within 30 s";
    EXPECT_TRUE(shop) << "the day's first stage selection pushes the shop";
    EXPECT_EQ(data->getRabbitCategory(), 3);
    EXPECT_EQ(data->getRoleCategoryLevel(3, false), 3);
    EXPECT_EQ(data->getRoleCategoryLevel(1, false), 1);
    EXPECT_EQ(data->getNumOfCoins(), 100);
    EXPECT_EQ(pilot.getLevelUps(), 2);
    EXPECT_EQ(data->getStageLevel(), 10);
    EXPECT_NE(GlobalData::getGuideFlags() & 0x80000u, 0u) << "the carousel's hint answered";
}

// The rabbit side from fresh data for other pilot seeds: the role levels
// the pilot raises on its way keep it ahead of the faster chasers of the last
// stages.
class WholeRabbitCampaignTest : public CampaignTest, public testing::WithParamInterface<uint32_t>
{
};

TEST_P(WholeRabbitCampaignTest, EveryStageIsCleared)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the normal build plays it; the sanitizers play the short slices";
#endif
    const auto began = std::chrono::steady_clock::now();
    const tagTALLY tally = play(false, 1, kLastStage, GetParam());
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    report("rabbit", tally, wall);
    EXPECT_EQ(tally.cleared, kLastStage);
    EXPECT_GT(m_pilot.getLevelUps(), 0);
    EXPECT_EQ(GlobalData::getInstance()->getRabbitCategory(), 3) << "the highest category open";
}

INSTANTIATE_TEST_SUITE_P(PilotSeeds, WholeRabbitCampaignTest, testing::Values(300u, 700u, 900u, 1000u, 1300u));

} // namespace
