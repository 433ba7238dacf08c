// Whole runs, flown by the jump pilot or left to fall: a cleared stage opens the
// result panel and stores its progress in the settings file, a death runs out
// into the failure or the ranking panel, a revive continues the run, and a knife
// hint that the pilot answers at once leaves the knife where it belongs.
#include "SceneLogic/RunFixture.h"

#include "JumpPilot.h"
#include "UserEvent.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/CoreScene.h"
#include "SceneLogic/RabbitInfinity.h"
#include "SceneLogic/RabbitStageLayer.h"
#include "SceneLogic/WolfStageLayer.h"
#include "SceneWrapper.h"
#include "data/GlobalData.h"
#include "foundation/UserSetting.h"
#include "platform/scene/Node.h"
#include "hud/IconButton.h"
#include "hud/MainPanel.h"
#include "hud/RevivePanel.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "support/ScreenProbe.h"

#include <fstream>
#include <functional>
#include <string>

namespace {

class RunPanelsTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        GlobalData::setGuideFlags(0xFF);  // tutorials done
        record(UserEvent::STAGE_END);
        record(UserEvent::REVIVE);
    }
    // Steps (with the pilot when asked) until `done` or `seconds` of game time.
    static bool runUntil(const std::function<bool()>& done, float seconds, JumpPilot* pilot)
    {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            frames(1);
            if (pilot != nullptr)
                pilot->step();
            if (done())
                return true;
        }
        return false;
    }
    // A rabbit-side run of stage 1 with `revives` in stock, not started yet.
    static void prepareRabbitStageOne(int revives)
    {
        GlobalData* data = GlobalData::getInstance();
        data->setGameMode(GlobalData::GAME_MODE_STAGE);
        data->setWolfPlayer(false);
        data->setStageLevel(1);
        data->incrNumOfRevives(revives - data->getNumOfRevives());
    }
    static void spendRevives()
    {
        GlobalData* data = GlobalData::getInstance();
        data->incrNumOfRevives(-data->getNumOfRevives());
    }
};

TEST_F(RunPanelsTest, AClearedStageOpensTheResultPanelAndStoresItsProgress)
{
    GlobalData* data = GlobalData::getInstance();
    prepareRabbitStageOne(5);
    start(RabbitStageLayer::createScene());
    JumpPilot pilot;
    ASSERT_TRUE(runUntil([] { return layer() != nullptr && layer()->getResultPanel() != nullptr; }, 240.0f, &pilot));
    EXPECT_EQ(countOf(UserEvent::STAGE_END), 1);
    const int stars = data->getLevelStars(1);
    EXPECT_GE(stars, 1);
    EXPECT_GE(data->getUnlockedLevel(), 2);
    frames(30);

    // What the settings file holds comes back with a fresh game state. The
    // published hero holds a reference that the reset would drop unreleased.
    if (GlobalData::spPlayer != nullptr) {
        GlobalData::spPlayer->release();
        GlobalData::spPlayer = nullptr;
    }
    GlobalData::resetForTests();
    UserSetting::resetForTests();
    GlobalData* reloaded = GlobalData::getInstance();
    reloaded->setWolfPlayer(false);
    EXPECT_EQ(reloaded->getLevelStars(1), stars);
    EXPECT_GE(reloaded->getUnlockedLevel(), 2);
}

TEST_F(RunPanelsTest, TheFirstKnifeHintLeavesTheKnifeAtHome)
{
    prepareRabbitStageOne(5);
    GlobalData::getInstance()->setNumOfLeaves(5);
    GlobalData::setGuideFlags(0);  // a first player: the knife flies in from the centre
    record(UserEvent::GUIDE_SHOW_USE_ITEM);
    start(RabbitStageLayer::createScene());
    MainPanel* hud = MainPanel::peekInstance();
    ASSERT_NE(hud, nullptr);
    const pf::Vec2 knifeHome = hud->getKnifeButton()->getPosition();
    // The pilot uses the knife on the frame the hint shows, in the middle of the fly-in.
    JumpPilot pilot;
    ASSERT_TRUE(runUntil([&pilot] { return pilot.getHintsAnswered(JumpPilot::HINT_KNIFE) > 0; }, 120.0f, &pilot));
    EXPECT_EQ(countOf(UserEvent::GUIDE_SHOW_USE_ITEM), 1);
    runUntil([] { return false; }, 2.0f, &pilot);
    EXPECT_EQ(hud->getGuideType(), MainPanel::HUD_GUIDE_NONE);
    EXPECT_EQ(hud->getKnifeButton()->getPosition(), knifeHome);
}

TEST_F(RunPanelsTest, AStartPressedBeforeTheRunHoldsItselfStillStartsTheRun)
{
    struct Row
    {
        const char* name;
        bool wolf;
        int frames;  // frames before the tap: under and over the 0.1 s hold
    };
    const Row rows[] = {{"rabbit, first frame", false, 0}, {"wolf, first frame", true, 0}, {"wolf, after the hold", true, 6}};
    for (const Row& row : rows) {
        GlobalData* data = GlobalData::getInstance();
        data->setGameMode(GlobalData::GAME_MODE_STAGE);
        data->setWolfPlayer(row.wolf);
        data->setStageLevel(2);
        GlobalData::setPauseFlags(0);
        start(row.wolf ? WolfStageLayer::createScene() : RabbitStageLayer::createScene());
        ASSERT_NE(layer()->getConditionPanel(), nullptr) << row.name;
        frames(row.frames);
        ASSERT_TRUE(ScreenProbe::tapNamed("start")) << row.name;
        frames(1);
        ASSERT_EQ(layer()->getConditionPanel(), nullptr) << row.name;
        const float began = data->getDistance();
        frames(60);
        EXPECT_FALSE(GlobalData::anyPauseBitSet(3)) << row.name << ": held with nothing to press";
        EXPECT_GT(data->getDistance(), began + 500.0f) << row.name;
    }
}

TEST_F(RunPanelsTest, ADeathRunsOutIntoTheFailurePanelOnAStage)
{
    prepareRabbitStageOne(0);
    start(RabbitStageLayer::createScene());
    ASSERT_TRUE(runUntil([] { return layer()->getRevivePanel() != nullptr; }, 120.0f, nullptr));
    ASSERT_TRUE(runUntil([] { return layer()->getFailedPanel() != nullptr; }, 6.0f, nullptr));
    EXPECT_EQ(countOf(UserEvent::STAGE_END), 1);
    frames(10);
    EXPECT_EQ(layer()->getRevivePanel(), nullptr);
    EXPECT_EQ(GlobalData::getPauseFlags() & 3u, 3u);
}

TEST_F(RunPanelsTest, AnEndlessDeathRunsOutIntoTheRankingPanel)
{
    GlobalData* data = GlobalData::getInstance();
    data->setGameMode(GlobalData::GAME_MODE_INFINITY);
    data->setWolfPlayer(false);
    spendRevives();
    start(RabbitInfinity::createScene());
    ASSERT_TRUE(runUntil([] { return layer()->getRevivePanel() != nullptr; }, 120.0f, nullptr));
    ASSERT_TRUE(runUntil([] { return layer()->getRankingPanel() != nullptr; }, 6.0f, nullptr));
    EXPECT_EQ(countOf(UserEvent::STAGE_END), 1);
    EXPECT_EQ(layer()->getFailedPanel(), nullptr);
}

TEST_F(RunPanelsTest, ARevivePutsTheHeroBackIntoTheRun)
{
    GlobalData* data = GlobalData::getInstance();
    data->setGameMode(GlobalData::GAME_MODE_INFINITY);
    data->setWolfPlayer(false);
    data->incrNumOfRevives(1 - data->getNumOfRevives());
    start(RabbitInfinity::createScene());
    ASSERT_TRUE(runUntil([] { return layer()->getRevivePanel() != nullptr; }, 120.0f, nullptr));
    // The offer's own button, once it is live.
    auto* offer = dynamic_cast<RevivePanel*>(layer()->getRevivePanel());
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(runUntil([offer] { return offer->getReviveButton()->isEnabled(); }, 1.5f, nullptr));
    offer->okayCallback(offer->getReviveButton());
    EXPECT_EQ(countOf(UserEvent::REVIVE), 1);
    EXPECT_EQ(data->getNumOfRevives(), 0);
    JumpPilot pilot;
    ASSERT_TRUE(runUntil([] { return layer()->getRevivePanel() == nullptr; }, 2.0f, &pilot));
    const float distance = data->getDistance();
    runUntil([] { return false; }, 1.0f, &pilot);
    EXPECT_GT(data->getDistance(), distance);
    EXPECT_EQ(countOf(UserEvent::STAGE_END), 0);
}

TEST_F(RunPanelsTest, ThePilotTapsTheReviveButtonOnceItIsLive)
{
    GlobalData* data = GlobalData::getInstance();
    data->setGameMode(GlobalData::GAME_MODE_INFINITY);
    data->setWolfPlayer(false);
    data->incrNumOfRevives(1 - data->getNumOfRevives());
    start(RabbitInfinity::createScene());
    ASSERT_TRUE(runUntil([] { return layer()->getRevivePanel() != nullptr; }, 120.0f, nullptr));
    auto* offer = dynamic_cast<RevivePanel*>(layer()->getRevivePanel());
    ASSERT_NE(offer, nullptr);
    ASSERT_FALSE(offer->getReviveButton()->isEnabled());
    JumpPilot pilot;
    // While the offer opens the pilot's tap does nothing; once the button is
    // live the tap fires it.
    bool tapped = false;
    for (int i = 0; i < static_cast<int>(1.5f / kFrame) && !tapped; ++i) {
        frames(1);
        tapped = offer->getReviveButton()->isEnabled();
        pilot.step();
        EXPECT_EQ(countOf(UserEvent::REVIVE), tapped ? 1 : 0) << "frame " << i;
    }
    ASSERT_TRUE(tapped);
    EXPECT_EQ(pilot.getRevives(), 1);
    EXPECT_EQ(data->getNumOfRevives(), 0);
    ASSERT_TRUE(runUntil([] { return layer()->getRevivePanel() == nullptr; }, 2.0f, &pilot));
    EXPECT_EQ(countOf(UserEvent::REVIVE), 1);
    EXPECT_EQ(countOf(UserEvent::STAGE_END), 0);
}

} // namespace
