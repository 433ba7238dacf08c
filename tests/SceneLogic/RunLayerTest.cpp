// The run layer's scroll speed, the chase rules of both sides, the HUD bits the
// scene keeps, the coin bonus, the end timing and the frame's gates, on real
// mode layers stepped by hand.
#include "SceneLogic/RunFixture.h"

#include "UserEvent.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/ChaseRule.h"
#include "SceneLogic/CoreScene.h"
#include "SceneLogic/InfinityScene.h"
#include "SceneLogic/RabbitInfinity.h"
#include "SceneLogic/RabbitStageLayer.h"
#include "SceneLogic/StageScene.h"
#include "SceneLogic/WolfInfinity.h"
#include "SceneLogic/WolfStageLayer.h"
#include "SceneWrapper.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "hud/MainPanel.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "platform/KeyCode.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"
#include "units/RabbitEpigone.h"
#include "units/RabbitPlayer.h"

#include <cmath>

namespace {

class RunLayerTest : public RunFixture
{
protected:
    // The mode is set before the scene is created. The casts give both branches of the conditional
    // one common type.
    void startEndless(bool wolf)
    {
        GlobalData::getInstance()->setGameMode(GlobalData::GAME_MODE_INFINITY);
        start(wolf ? static_cast<pf::Scene*>(WolfInfinity::createScene())
                   : static_cast<pf::Scene*>(RabbitInfinity::createScene()));
        ASSERT_NE(core(), nullptr);
    }
    // The hero at `offset` px from its key position on screen.
    static void placeHero(float offset)
    {
        // Positions are in world space: the travelled distance plus the side's key position gives
        // the hero's place on screen.
        const float key = GlobalData::getInstance()->getWolfPlayer() ? GlobalData::sKeyPos8 : GlobalData::sKeyPos1;
        core()->getPlayer()->setPosition(GlobalData::getInstance()->getDistance() + key + offset, 300.0f);
    }
};

// Checks the pull on the scroll speed at three hero offsets. The speed moves by at most 2n per
// second towards a target: M, the hero's move speed, inside the band, M + 0.2n + 2 at 40 px ahead,
// and M - 0.2n - 2 at 40 px behind, but not below 0. If n is 530, a step is 35.33 and the upper
// target is 638, so the climb from 530 is capped in the fourth frame.
TEST_F(RunLayerTest, ScrollSpeedFollowsAndPullsTheHero)
{
    startEndless(false);
    const float n = GlobalData::normalSpeed;
    const float step = 2.0f * n * kFrame;
    struct Row
    {
        const char* name;
        float offset;
        float move;
        float start;
        // One frame shows the rate of change; 30 frames show the limit it settles at.
        int frames;
        float expected;
    };
    // A gap smaller than one step is closed exactly, as from 525 to 530, while 400 gains just one
    // step. In the last row 50 - 0.2n - 2 would be negative for the usual speed, so the result is
    // held at 0.
    const Row rows[] = {
        {"on the key, at speed", 0.0f, 530.0f, 530.0f, 10, 530.0f},
        {"inside the band snaps", 20.0f, 530.0f, 525.0f, 1, 530.0f},
        {"inside the band climbs", 20.0f, 530.0f, 400.0f, 1, 400.0f + step},
        {"40 ahead, one frame", 40.0f, 530.0f, 530.0f, 1, 530.0f + step},
        {"40 ahead, capped", 40.0f, 530.0f, 530.0f, 30, 530.0f + 0.2f * n + 2.0f},
        {"40 behind, one frame", -40.0f, 200.0f, 200.0f, 1, 200.0f - step},
        {"40 behind, held above M - d", -40.0f, 200.0f, 200.0f, 30, 200.0f - 0.2f * n - 2.0f},
        {"40 behind, never below 0", -40.0f, 50.0f, 50.0f, 30, 0.0f},
    };
    BrakmoorSceneLayer* run = layer();
    for (const Row& row : rows) {
        GlobalData::moveSpeed = row.move;
        GlobalData::scrollingSpeed = row.start;
        for (int i = 0; i < row.frames; ++i) {
            // Placed again before each update so the offset from the key stays the same for the
            // whole row.
            placeHero(row.offset);
            run->updateScrollingSpeed(kFrame);
        }
        EXPECT_NEAR(GlobalData::scrollingSpeed, row.expected, 0.01f) << row.name;
    }
}

// The dead hero's brake takes 17.667 off 530 per frame, which is 530 / 30, so the run stands still
// after one second. The completion brake takes 7.067 per frame, or 212 per second, and would need
// 2.5 seconds from the same speed.
TEST_F(RunLayerTest, ScrollSpeedBrakesForDeathAndCompletion)
{
    startEndless(false);
    BrakmoorSceneLayer* run = layer();
    core()->getPlayer()->addBuffEx(291, 30.0f, 0, 0);
    ASSERT_TRUE(core()->isPlayerDead());
    GlobalData::scrollingSpeed = 530.0f;
    run->updateScrollingSpeed(kFrame);
    EXPECT_NEAR(GlobalData::scrollingSpeed, 530.0f - 17.667f, 0.01f);
    // Starts at 1 because one of the 30 updates has already run above.
    for (int i = 1; i < 30; ++i)
        run->updateScrollingSpeed(kFrame);
    EXPECT_NEAR(GlobalData::scrollingSpeed, 0.0f, 0.01f);

    // The hero is still dead here, so the expected 7.067 also shows that completion takes
    // precedence over the death brake.
    GlobalData::sbStageComplete = true;
    GlobalData::scrollingSpeed = 530.0f;
    run->updateScrollingSpeed(kFrame);
    EXPECT_NEAR(GlobalData::scrollingSpeed, 530.0f - 7.067f, 0.01f);
}

// Tells two gates apart. Waiting for the first landing holds the distance and scroll speed but
// lets the hero fall; pause bit 1 stops the hero as well. Once both are lifted the distance grows.
TEST_F(RunLayerTest, BeforeTheFirstLandingOnlyTheWorldMoves)
{
    startEndless(false);
    frames(4);  // past the delayed start
    GlobalData::sbWaitForFirstLanding = true;
    // An arbitrary marker: a speed update during the wait would move it away from 123.
    GlobalData::scrollingSpeed = 123.0f;
    const float y = core()->getPlayer()->getPositionY();
    frames(3);
    EXPECT_FLOAT_EQ(GlobalData::getInstance()->getDistance(), 0.0f);
    EXPECT_FLOAT_EQ(GlobalData::scrollingSpeed, 123.0f);
    EXPECT_NE(core()->getPlayer()->getPositionY(), y) << "the world still steps";

    GlobalData::sbWaitForFirstLanding = false;
    GlobalData::setPauseBits(1);
    const float x = core()->getPlayer()->getPositionX();
    frames(3);
    EXPECT_FLOAT_EQ(GlobalData::getInstance()->getDistance(), 0.0f);
    EXPECT_FLOAT_EQ(core()->getPlayer()->getPositionX(), x);
    GlobalData::clearPauseBits(1);
    frames(3);
    EXPECT_GT(GlobalData::getInstance()->getDistance(), 0.0f);
}

// Leaves both kinds of run scrolling at 0.05 px/s for one frame. The endless run must add 0.05 /
// 30, about 0.0017 px, and the stage run nothing; the tolerance of 0.0001 is fine enough to tell
// them apart.
TEST_F(RunLayerTest, StageDistanceIgnoresACrawlEndlessDoesNot)
{
    struct Row
    {
        bool stage;
        float expected;
    };
    for (const Row& row : {Row{true, 0.0f}, Row{false, 0.05f * kFrame}}) {
        GlobalData::getInstance()->setStageLevel(2);
        GlobalData::getInstance()->setGameMode(row.stage ? 0 : 1);
        start(row.stage ? static_cast<pf::Scene*>(RabbitStageLayer::createScene())
                        : static_cast<pf::Scene*>(RabbitInfinity::createScene()));
        frames(4);
        // A stage run can be held behind its condition panel, so the pause flags are cleared by
        // hand.
        GlobalData::setPauseFlags(0);
        GlobalData::sbWaitForFirstLanding = false;
        // Removes whatever the first four frames may have covered, so only the measured frame
        // counts.
        GlobalData::getInstance()->setDistance(0.0f);
        // The hero dead at a crawl: the speed only falls towards 0.
        core()->getPlayer()->addBuffEx(291, 30.0f, 0, 0);
        // The added term equals one frame of the death brake, 2n / 30 * 0.5 = n / 30. The frame
        // takes it off again and leaves 0.05.
        GlobalData::scrollingSpeed = 0.05f + 2.0f * GlobalData::normalSpeed * kFrame * 0.5f;
        frames(1);
        EXPECT_NEAR(GlobalData::getInstance()->getDistance(), row.expected, 1e-4f) << row.stage;
    }
}

// The bit has a dead band at both screen edges, so an enemy hovering there does not make it
// flicker. On the left, -75 sets it, -95 clears it and -85 keeps what was there; on the right the
// same holds for 55, 75 and 65 px past the screen width.
TEST_F(RunLayerTest, EnemyOnScreenBitHasABand)
{
    startEndless(false);
    MainPanel* hud = MainPanel::getInstance();
    const float w = GlobalData::sScreenWidth;
    struct Row
    {
        float e;
        bool before;
        bool after;
    };
    const Row rows[] = {
        {-85.0f, true, true}, {-85.0f, false, false}, {-95.0f, true, false}, {-75.0f, false, true},
        {w + 65.0f, true, true}, {w + 65.0f, false, false}, {w + 75.0f, true, false}, {w + 55.0f, false, true},
    };
    // The bit's earlier state is forced first, because inside the band it decides the result.
    for (const Row& row : rows) {
        if (row.before)
            hud->setUseItemBits(MainPanel::USE_ITEM_BIT_ENEMY_ON_SCREEN);
        else
            hud->clearUseItemBits(MainPanel::USE_ITEM_BIT_ENEMY_ON_SCREEN);
        core()->getEnemy()->locateTo(GlobalData::getInstance()->getDistance() + row.e, 400.0f);
        // An update of 0 s re-evaluates the bits without letting time move the enemy.
        core()->update(0.0f);
        EXPECT_EQ((hud->getUseItemFlags() & MainPanel::USE_ITEM_BIT_ENEMY_ON_SCREEN) != 0, row.after) << row.e;
    }
    // Buff 1108 must take the alive bit away even though the enemy is still in the scene.
    core()->getEnemy()->addBuffEx(1108, 5.0f, 0, 0);
    core()->update(0.0f);
    EXPECT_EQ(hud->getUseItemFlags() & MainPanel::USE_ITEM_BIT_ENEMY_ALIVE, 0u);
}

// The warning comes on at a gap of 300 px and goes off at 500, and 400 leaves it as it was. With a
// follower present, the same 300 px gap hides it.
TEST_F(RunLayerTest, RabbitChaseWarnsBitesAndCountsFollowers)
{
    startEndless(false);
    auto* hero = static_cast<RabbitPlayer*>(core()->getPlayer());
    EnemyBase* wolf = core()->getEnemy();
    const float base = GlobalData::getInstance()->getDistance() + 100.0f;
    struct Row
    {
        float gap;
        bool follower;
        int expected;  // 1 shown, 0 hidden, -1 as before
    };
    const Row rows[] = {{300.0f, false, 1}, {300.0f, true, 0}, {400.0f, false, -1}, {500.0f, false, 0}};
    for (const Row& row : rows) {
        // Both earlier states are tried: they must make no difference outside the band, and at 400
        // px they must survive.
        for (bool before : {false, true}) {
            hero->showWarning(before);
            wolf->setPosition(base, 300.0f);
            hero->setPosition(base + row.gap, 300.0f);
            if (row.follower) {
                // The event carries a pointer to this local point, 50 px beyond the hero, which
                // stays valid for the dispatch.
                pf::Vec2 at(base + row.gap + 50.0f, 300.0f);
                pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::CREATE_EPIGONE, &at);
            }
            ChaseRule::rabbitSide(core(), false, false);
            const bool shown = hero->getWarningSprite() != nullptr;
            EXPECT_EQ(shown, row.expected < 0 ? before : row.expected == 1) << row.gap << " " << before;
            // Otherwise a follower would remain for the following passes and hide the warning
            // there.
            core()->clearAllEpigones();
        }
    }
    // A bite within 200 px.
    wolf->setPosition(base, 300.0f);
    hero->setPosition(base + 150.0f, 300.0f);
    ChaseRule::rabbitSide(core(), false, false);
    EXPECT_TRUE(wolf->hasBuff(516));
}

// Distance decides the scare and the layer decides the catch: at 150 px the rabbit gets buff 3 in
// both layers but buff 517 only in the endless one. At 700 px neither is given.
TEST_F(RunLayerTest, WolfChaseScaresAndCatchesByLayer)
{
    struct Row
    {
        bool stage;
        float gap;
        bool scared;
        bool caught;
    };
    const Row rows[] = {
        {true, 700.0f, false, false},
        {true, 150.0f, true, false},
        {false, 150.0f, true, true},
    };
    for (const Row& row : rows) {
        GlobalData::getInstance()->setStageLevel(2);
        GlobalData::getInstance()->setGameMode(row.stage ? 0 : 1);
        start(row.stage ? static_cast<pf::Scene*>(WolfStageLayer::createScene())
                        : static_cast<pf::Scene*>(WolfInfinity::createScene()));
        PlayerBase* hero = core()->getPlayer();
        EnemyBase* rabbit = core()->getEnemy();
        const float base = GlobalData::getInstance()->getDistance() + 200.0f;
        hero->setPosition(base, 300.0f);
        rabbit->setPosition(base + row.gap, 300.0f);
        // Given in all rows, so they differ only in layer and gap.
        rabbit->addBuffEx(1, 5.0f, 0, 0);
        ASSERT_TRUE(rabbit->hasBuff(1));
        // The caller supplies the right-hand limit: a stage run uses its border, an endless one
        // the right edge of the screen.
        const float line = row.stage ? GlobalData::getInstance()->getRightBorder()
                                     : GlobalData::getInstance()->getDistance() + GlobalData::sScreenWidth;
        ChaseRule::wolfSide(core(), line, row.stage, false);
        EXPECT_EQ(rabbit->hasBuff(3), row.scared) << row.stage << " " << row.gap;
        EXPECT_EQ(rabbit->hasBuff(517), row.caught) << row.stage << " " << row.gap;
    }
}

// With a factor of 150 the first bonus comes at the second pickup and the next ones three pickups
// apart.
TEST_F(RunLayerTest, CoinBonusPaysOnTheSecondFifthAndEighthPickup)
{
    GlobalData* data = GlobalData::getInstance();
    data->setGameMode(1);
    data->setWolfPlayer(false);
    data->setCoinFactor(150);
    start(RabbitInfinity::createScene());
    record(UserEvent::ADD_COIN_EFFECT);
    std::vector<int> paidAt;
    for (int pickup = 1; pickup <= 9; ++pickup) {
        // Read before the pickup, so growth from either call would show. The temporary coin itself
        // must not raise this total; only a bonus does.
        const int before = data->getNumOfCoins();
        data->incrTempCoins(1);
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::REWARD_COINS);
        if (data->getNumOfCoins() > before)
            paidAt.push_back(pickup);
    }
    EXPECT_EQ(paidAt, (std::vector<int>{2, 5, 8}));
    EXPECT_EQ(countOf(UserEvent::ADD_COIN_EFFECT), 3);
}

// Passing the stage length completes the run on the next update, but STAGE_END follows only after
// 5 s, about 150 updates. Triggering the end again afterwards must not send a second event.
TEST_F(RunLayerTest, AStageEndsOnceWithinFiveSeconds)
{
    GlobalData::getInstance()->setStageLevel(2);
    GlobalData::getInstance()->setGameMode(0);
    start(RabbitStageLayer::createScene());
    auto* stage = dynamic_cast<StageScene*>(core());
    ASSERT_NE(stage, nullptr);
    EXPECT_GT(stage->getStageLength(), 0.0f);
    record(UserEvent::STAGE_END);
    GlobalData::getInstance()->setDistance(stage->getStageLength() + 1.0f);
    stage->update(kFrame);
    EXPECT_TRUE(GlobalData::sbStageComplete);
    // The hero and the wolf held on screen: only the 5 s end it.
    int frame = 0;
    // The counter also rises after the update that sends the event, so it equals the number of
    // updates run. The bound of 200 ends the loop if the event does not come.
    for (; frame < 200 && countOf(UserEvent::STAGE_END) == 0; ++frame) {
        core()->getPlayer()->setPosition(GlobalData::getInstance()->getDistance() + 500.0f, 300.0f);
        stage->update(kFrame);
    }
    EXPECT_EQ(countOf(UserEvent::STAGE_END), 1);
    EXPECT_NEAR(frame * kFrame, 5.0f, 0.1f);
    stage->triggerEnd();
    stage->update(kFrame);
    EXPECT_EQ(countOf(UserEvent::STAGE_END), 1) << "once per run";
}

// The mode is read during the update, so one scene serves both halves. With the versus data
// already moved on by 200, the endless mode still does not complete, while switching to mode 2
// completes the run on the next update.
TEST_F(RunLayerTest, AnEndlessRunNeverCompletesAVersusOneEndsEarlyOffScreen)
{
    startEndless(false);
    record(UserEvent::STAGE_END);
    VersusData::getInstance()->update(200.0f);
    for (int i = 0; i < 200; ++i)
        core()->update(kFrame);
    EXPECT_FALSE(GlobalData::sbStageComplete);

    GlobalData::getInstance()->setGameMode(2);
    core()->update(kFrame);
    ASSERT_TRUE(GlobalData::sbStageComplete);
    // Measured after the completing update, so the hero is placed just past the line for the
    // current distance.
    const float line = GlobalData::getInstance()->getDistance() + GlobalData::sScreenWidth + 128.0f;
    core()->getPlayer()->locateTo(line + 1.0f, 300.0f);
    core()->getEnemy()->locateTo(-10.0f, 300.0f);
    auto* endless = static_cast<InfinityScene*>(core());
    // No time passes in this update, so the end comes from both units being out of view and not
    // from the 5 s limit.
    endless->update(0.0f);
    EXPECT_EQ(countOf(UserEvent::STAGE_END), 1);
}

// After a restart the panel must hang in the new layer and still turn the up arrow into a jump.
TEST_F(RunLayerTest, TheHudKeepsItsKeysAcrossARestart)
{
    GlobalData::getInstance()->setGameMode(1);
    GlobalData::getInstance()->setNumOfLeaves(3);
    start(RabbitInfinity::createScene());
    frames(4);
    record(UserEvent::JUMP);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::RESTART_GAME);
    // The restart needs engine steps before the new run can be looked up.
    frames(2);
    ASSERT_NE(core(), nullptr);
    EXPECT_EQ(MainPanel::getInstance()->getParent(), layer()->getContentNode());
    pf::Engine::getInstance()->getEventDispatcher()->dispatchKey(pf::KeyCode::KEY_UP_ARROW, true);
    // Exactly one entry is expected: a lost key listener would leave the list empty, and a
    // leftover one from the old run would add a second jump.
    EXPECT_EQ(intsOf(UserEvent::JUMP), (std::vector<int>{1}));
}

} // namespace
