// The enemy base: revive countdown, the answers to the hero's state changes,
// the random category draw, its admission list on a real unit, landing and
// rebirth gravity, pause and resume.
#include "units/OpponentWorld.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "data/VersusData.h"
#include "foundation/ParamEvent.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "platform/Random.h"
#include "platform/SkeletonNode.h"
#include "units/BuffItem.h"
#include "units/RabbitRole.h"
#include "units/WolfRole.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// One frame at 30 frames per second. Frame counts in these tests turn into seconds through it: 90
// updates are 3 s.
const float kDt = 1.0f / 30.0f;

class EnemyBaseTest : public OpponentWorld
{
protected:
    // Sends both integers as addresses of this function's own parameters, so they are valid only
    // while dispatchEvent runs. The tests read the effect right after the call and rely on the
    // delivery being immediate.
    void addBuffEvent(int a, int b)
    {
        ParamEvent event(UserEvent::ENEMY_ADD_BUFF, &a, &b);
        pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }
};

TEST_F(EnemyBaseTest, ReviveCountdownStartsOnlyBelowZeroAndRebornsOnlyTheDead)
{
    WolfRole* wolf = makeOpponent<WolfRole>();
    ASSERT_NE(wolf, nullptr);
    // Landing clears isNotLandedYet and reborn() sets it again, so from here on a true flag is the
    // sign that a rebirth took place.
    wolf->onLanding(nullptr, nullptr, nullptr);

    // Before the first frame the timer is exactly 0: the request is ignored.
    wolf->requestRevive();
    EXPECT_FLOAT_EQ(wolf->getRebornTimer(), 0.0f);
    // One update takes the timer from 0 to below 0, the idle state in which requestRevive starts a
    // countdown.
    wolf->update(kDt);
    EXPECT_LT(wolf->getRebornTimer(), 0.0f);

    wolf->addBuffEx(BUFF_DEAD, 30.5f, 7, 0);
    wolf->requestRevive();
    EXPECT_FLOAT_EQ(wolf->getRebornTimer(), 6.0f);
    // 90 frames are 3 s, half of the 6 s countdown. If the second request below restarted the
    // timer, it would read 6 again instead of 3.
    for (int i = 0; i < 90; ++i)
        wolf->update(kDt);
    wolf->requestRevive();  // still counting: not restarted
    EXPECT_NEAR(wolf->getRebornTimer(), 3.0f, 1e-3f);
    int frames = 0;
    // Ends at the rebirth, which should come about 90 frames from here. The cap of 200 frames
    // keeps a missing rebirth from looping forever and lets the time check below fail instead.
    while (!wolf->isNotLandedYet() && frames < 200) {
        wolf->update(kDt);
        ++frames;
    }
    EXPECT_NEAR(float(90 + frames) * kDt, 6.0f, kDt + 1e-3f);
    EXPECT_FALSE(wolf->hasBuff(BUFF_DEAD));

    // Alive again when the timer runs out: no rebirth.
    wolf->onLanding(nullptr, nullptr, nullptr);
    wolf->update(kDt);
    wolf->addBuffEx(BUFF_FELL, 30.5f, 0, 0);
    GlobalData::getInstance()->setGameMode(GlobalData::GAME_MODE_INFINITY);
    wolf->requestRevive();
    EXPECT_FLOAT_EQ(wolf->getRebornTimer(), 8.0f);
    // The buffs go while the countdown is running. The 250 frames (8.3 s) outlast the 8 s of the
    // endless mode, but when the timer runs out the wolf is no longer down, so it must not be
    // reborn.
    wolf->clearAllBuffs();
    for (int i = 0; i < 250; ++i)
        wolf->update(kDt);
    EXPECT_FALSE(wolf->isNotLandedYet());
}

TEST_F(EnemyBaseTest, NoReviveOnceTheStageIsComplete)
{
    WolfRole* wolf = makeOpponent<WolfRole>();
    ASSERT_NE(wolf, nullptr);
    wolf->onLanding(nullptr, nullptr, nullptr);
    wolf->update(kDt);
    wolf->addBuffEx(BUFF_DEAD, 30.5f, 7, 0);
    wolf->requestRevive();
    // Raised after the request, so the countdown is already running. 200 frames are 6.7 s, past
    // its 6 s, and still the wolf stays dead.
    GlobalData::sbStageComplete = true;
    for (int i = 0; i < 200; ++i)
        wolf->update(kDt);
    EXPECT_FALSE(wolf->isNotLandedYet());
    EXPECT_TRUE(wolf->hasBuff(BUFF_DEAD));
    // The value itself does not matter here; the check is that a request on a completed stage
    // leaves the timer as it was.
    const float before = wolf->getRebornTimer();
    wolf->requestRevive();
    EXPECT_FLOAT_EQ(wolf->getRebornTimer(), before);
}

TEST_F(EnemyBaseTest, RunnerReviveWaitsBySpeedFactor)
{
    GlobalData* data = GlobalData::getInstance();
    data->setWolfPlayer(true);
    data->setSpeedFactor(150);
    // With a speed factor of 150 the rabbit waits 11 s in stage mode and 14 s in the endless mode,
    // where the wolf of the countdown test waits 8 s.
    struct Row
    {
        int mode;
        float seconds;
    } rows[] = {{GlobalData::GAME_MODE_STAGE, 11.0f}, {GlobalData::GAME_MODE_INFINITY, 14.0f}};
    for (const Row& row : rows) {
        data->setGameMode(row.mode);
        RabbitRole* rabbit = makeOpponent<RabbitRole>();
        ASSERT_NE(rabbit, nullptr);
        // The timer of a new unit is 0 and a request is ignored at 0, so one update has to come
        // first.
        rabbit->update(kDt);
        rabbit->requestRevive();
        EXPECT_NEAR(rabbit->getRebornTimer(), row.seconds, 1e-4f) << row.mode;
    }
}

struct AddBuffRow
{
    const char* name;
    int a;
    int b;
    bool dead;
    // Offset from the travelled distance, not a world position: the wolf is made at 2000 +
    // screenX, and a negative value puts it left of the screen.
    float screenX;
    float y;
    bool rushNow;
    // Whether the event itself removes the held buffs. Read for living wolves only, since they
    // alone are given the laugh that serves as the marker.
    bool cleared;
    // The event only orders the rebirth; the next update carries it out. The test therefore checks
    // the landing flag once before and once after that update.
    bool rebornNextUpdate;
    bool rushAfterUpdate;
};

TEST_F(EnemyBaseTest, HeroStateChangesTable)
{
    const float w = GlobalData::sScreenWidth;
    // The second value picks the rule for a living wolf. With 290, one at -0.6 of the screen width
    // is reborn, while one at -0.3 only loses its buffs. With 305 the same -0.6 changes nothing,
    // and only a wolf that is dead or below ground is reborn.
    const AddBuffRow rows[] = {
        // name                       A    B    dead   sx         y     rush   clear  reborn rushAfter
        {"rush alive",                309, 0,   false, 200.0f,    300,  true,  false, false, true},
        {"rush dead",                 309, 77,  true,  200.0f,    300,  false, false, true,  true},
        {"tumble dead",               0,   290, true,  200.0f,    300,  false, false, true,  false},
        {"tumble below ground",       0,   290, false, 200.0f,    -10,  false, false, true,  false},
        {"tumble far off left",       0,   290, false, -0.6f * w, 300,  false, false, true,  false},
        {"tumble just off left",      0,   290, false, -0.3f * w, 300,  false, true,  false, false},
        {"tumble on screen",          0,   290, false, 200.0f,    300,  false, false, false, false},
        {"giant dead",                0,   305, true,  200.0f,    300,  false, false, true,  false},
        {"giant below ground",        0,   305, false, 200.0f,    -10,  false, false, true,  false},
        {"giant far off left",        0,   305, false, -0.6f * w, 300,  false, false, false, false},
        {"stun",                      0,   289, false, 200.0f,    -10,  false, false, false, false},
        {"other A",                   5,   290, false, 200.0f,    -10,  false, false, false, false},
    };
    setDistance(2000.0f);
    for (const AddBuffRow& row : rows) {
        SCOPED_TRACE(row.name);
        WolfRole* wolf = makeOpponent<WolfRole>(2000.0f + row.screenX, row.y);
        ASSERT_NE(wolf, nullptr);
        wolf->onLanding(nullptr, nullptr, nullptr);
        // Either the death that some rows need or a harmless laugh whose loss shows that the event
        // cleared the buffs.
        if (row.dead)
            wolf->addBuffEx(BUFF_DEAD, 30.5f, 7, 0);
        else
            wolf->addBuffEx(BUFF_LAUGH, 5.0f, 0, 0);
        addBuffEvent(row.a, row.b);
        EXPECT_EQ(wolf->hasBuff(BUFF_RUSH), row.rushNow);
        if (!row.dead) {
            EXPECT_EQ(wolf->hasBuff(BUFF_LAUGH), !row.cleared);
        }
        EXPECT_FALSE(wolf->isNotLandedYet());
        wolf->update(kDt);
        EXPECT_EQ(wolf->isNotLandedYet(), row.rebornNextUpdate);
        if (row.rebornNextUpdate) {
            EXPECT_FALSE(wolf->hasBuff(BUFF_DEAD));
        }
        // In the "rush dead" row the rush is missing right after the event and present here: it is
        // given along with the rebirth.
        EXPECT_EQ(wolf->hasBuff(BUFF_RUSH), row.rushAfterUpdate);
    }
}

TEST_F(EnemyBaseTest, HeroStateChangeWithoutBothPointersIsIgnored)
{
    // At y -50 the wolf is below ground, where a complete 0 and 290 event leads to a rebirth, as
    // the table above shows. An unchanged landing flag therefore proves that the event was
    // dropped.
    WolfRole* wolf = makeOpponent<WolfRole>(100.0f, -50.0f);
    ASSERT_NE(wolf, nullptr);
    wolf->onLanding(nullptr, nullptr, nullptr);
    int a = 0;
    int b = 290;
    ParamEvent noSecond(UserEvent::ENEMY_ADD_BUFF, &a, nullptr);
    ParamEvent noFirst(UserEvent::ENEMY_ADD_BUFF, nullptr, &b);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&noSecond);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&noFirst);
    // This call hands over a single data pointer, so the handler has no second value to use.
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::ENEMY_ADD_BUFF, &a);
    wolf->update(kDt);
    EXPECT_FALSE(wolf->isNotLandedYet());
}

TEST_F(EnemyBaseTest, RandomRivalByLevelBandsInStageAndEndlessOnly)
{
    GlobalData* data = GlobalData::getInstance();
    data->setWolfPlayer(true);
    struct Row
    {
        int mode;
        int level;
        std::set<int> allowed;
    } rows[] = {
        {GlobalData::GAME_MODE_STAGE, 10, {1}},
        {GlobalData::GAME_MODE_STAGE, 20, {1, 2}},
        {GlobalData::GAME_MODE_INFINITY, 30, {1, 2, 3}},
        {GlobalData::GAME_MODE_INFINITY, 45, {2, 3}},
    };
    RabbitRole* rabbit = makeOpponent<RabbitRole>();
    ASSERT_NE(rabbit, nullptr);
    for (const Row& row : rows) {
        data->setGameMode(row.mode);
        // The level comes from a different place in each mode: the stage level in stage mode, the
        // unlocked level in the endless one.
        if (row.mode == GlobalData::GAME_MODE_STAGE)
            data->setStageLevel(row.level);
        else
            data->setUnlockedLevel(row.level);
        // A fixed seed makes the 300 draws, and with them the counts checked below, the same on
        // every run.
        pf::Random::seed(77);
        std::map<int, int> seen;
        for (int i = 0; i < 300; ++i) {
            rabbit->generateRandomRival();
            const RecordItem& record = VersusData::getInstance()->getRivalRecord();
            const int c = record.getCategory();
            ++seen[c];
            EXPECT_EQ(record.getLevel(), 1);
            EXPECT_EQ(rabbit->getSkeleton()->getSkin(), "sk" + std::to_string(c));
            // The factor is a percentage of the normal speed, taken for the drawn category at
            // level 1 on the rabbit side. A factor of 120 would give 1.2 times the normal speed.
            const float speed = GlobalData::normalSpeed *
                                float(LevelConfig::getInstance()->calcSpeedFactor(c, 1, false)) * 0.01f;
            EXPECT_FLOAT_EQ(GlobalData::rivalSpeed, speed);
        }
        std::set<int> got;
        for (const auto& entry : seen)
            got.insert(entry.first);
        EXPECT_EQ(got, row.allowed) << row.level;
        // Each allowed category must come up more than half as often as an even split would give:
        // with three of them 300 / 3 / 2 = 50, with one 150.
        for (int c : row.allowed)
            EXPECT_GT(seen[c], 300 / int(row.allowed.size()) / 2) << row.level << " category " << c;
    }

    // Versus: skin, speed and record untouched.
    data->setGameMode(GlobalData::GAME_MODE_VERSUS);
    // The word holds category * 256 + level, here 775. A draw writes level 1, so level 7 would not
    // survive if the versus mode drew a rival too.
    VersusData::getInstance()->getRivalRecord().categoryLevel = 3 * 256 + 7;
    rabbit->setSpineSkin("sk3");
    GlobalData::rivalSpeed = 123.0f;
    rabbit->generateRandomRival();
    EXPECT_EQ(VersusData::getInstance()->getRivalRecord().categoryLevel, 3 * 256 + 7);
    EXPECT_FLOAT_EQ(GlobalData::rivalSpeed, 123.0f);
    EXPECT_EQ(rabbit->getSkeleton()->getSkin(), "sk3");
}

// The admission list on a live unit: every held type against every request.
TEST_F(EnemyBaseTest, AdmissionOnALiveUnit)
{
    const int catalogue[] = {1,   2,   3,   4,   289, 290, 291, 305, 306, 307, 308,
                             309, 310, 513, 514, 515, 516, 517, 769, 770, 1108, 1281};
    RabbitRole* rabbit = makeOpponent<RabbitRole>();
    ASSERT_NE(rabbit, nullptr);
    for (int held : catalogue) {
        for (int requested : catalogue) {
            rabbit->clearAllBuffs();
            // Puts the held buff on for 10 s with an empty callback, while the request below asks
            // for 3 s, so the duration tells which of the two a found item is.
            rabbit->addBuff(held, 10.0f, [](int, BuffItem*, float) {}, 0, 0, nullptr);
            rabbit->addBuffEx(requested, 3.0f, 0, 0);
            // The expected answer is taken from the list itself. This test shows that addBuffEx
            // obeys the list; the contents of the list are checked in EnemyRulesTest.
            const std::vector<int>& blockers = EnemyBase::admissionBlockers(requested);
            const bool refused = std::find(blockers.begin(), blockers.end(), held) != blockers.end();
            BuffItem* item = rabbit->findBuff(requested);
            if (refused) {
                // When a type refuses itself, findBuff returns the item already held, so a null
                // result can be demanded only for two different types.
                EXPECT_TRUE(item == nullptr || requested == held) << held << " -> " << requested;
                EXPECT_TRUE(rabbit->hasBuff(held)) << held << " -> " << requested;
            } else {
                // An accepted request must be there with its own 3 s, also when the same type was
                // held with 10 s before.
                ASSERT_NE(item, nullptr) << held << " -> " << requested;
                EXPECT_FLOAT_EQ(item->duration, 3.0f) << held << " -> " << requested;
            }
        }
    }
}

TEST_F(EnemyBaseTest, CatchCoolDownStartsEvenWhenTheCatchIsRefused)
{
    WolfRole* wolf = makeOpponent<WolfRole>();
    ASSERT_NE(wolf, nullptr);
    wolf->update(kDt);
    EXPECT_LT(wolf->getAttackCoolDown(), 0.0f);
    // The tumble refuses the catch, yet the 2.5 s cooldown starts: it depends on the request, not
    // on the buff being accepted.
    wolf->addBuffEx(BUFF_TUMBLE, 2.0f, 9, 0);
    wolf->addBuffEx(BUFF_CATCH, 0.56f, 0, 0);
    EXPECT_FALSE(wolf->hasBuff(BUFF_CATCH));
    EXPECT_FLOAT_EQ(wolf->getAttackCoolDown(), 2.5f);
}

TEST_F(EnemyBaseTest, GravityScaleFullAfterRebirthHalfAfterLanding)
{
    WolfRole* wolf = makeOpponent<WolfRole>();
    ASSERT_NE(wolf, nullptr);
    ASSERT_NE(wolf->getPhysicsBody(), nullptr);
    wolf->reborn();
    EXPECT_FLOAT_EQ(wolf->getPhysicsBody()->GetGravityScale(), 1.0f);
    EXPECT_TRUE(wolf->isNotLandedYet());
    wolf->onLanding(nullptr, nullptr, nullptr);
    EXPECT_FLOAT_EQ(wolf->getPhysicsBody()->GetGravityScale(), 0.5f);
    EXPECT_EQ(wolf->getMotionState(), int(UserEvent::MOTION_RUN));
    EXPECT_FALSE(wolf->isNotLandedYet());
    // Any ENEMY_LANDING is taken as the opponent's own.
    wolf->reborn();
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::ENEMY_LANDING, nullptr);
    EXPECT_FALSE(wolf->isNotLandedYet());
}

TEST_F(EnemyBaseTest, PauseAndResumeSwitchTheBodyAndTheNodes)
{
    WolfRole* wolf = makeOpponent<WolfRole>();
    ASSERT_NE(wolf, nullptr);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::PAUSE_GAME, nullptr);
    EXPECT_FALSE(wolf->getEnable());
    // The flag and the Box2D body have to change together. A body left enabled would still take
    // part in the world step while its unit stands still.
    EXPECT_FALSE(wolf->getPhysicsBody()->IsEnabled());
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::RESUME_GAME, nullptr);
    EXPECT_TRUE(wolf->getEnable());
    EXPECT_TRUE(wolf->getPhysicsBody()->IsEnabled());
}

} // namespace
