// The versus rivals: a death through REQUEST_NEW_RIVAL and REBORN_RIVAL_NOW to
// the next rival, throws through RIVAL_SKILL, off-screen kills, the rabbit
// rival's shield, and hostile records from the server.
#include "units/OpponentWorld.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "data/LevelConfigDataItem.h"
#include "data/VersusData.h"
#include "foundation/ParamEvent.h"
#include "objects/EffectItem.h"
#include "platform/BitmapLabel.h"
#include "platform/Engine.h"
#include "platform/EventCustom.h"
#include "platform/EventDispatcher.h"
#include "platform/SkeletonNode.h"
#include "platform/Sprite.h"
#include "platform/SystemLabel.h"
#include "platform/TrackItem.h"
#include "units/BuffItem.h"
#include "units/RabbitRival.h"
#include "units/WolfRival.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

const float kDt = 1.0f / 30.0f;

// Fixture for both kinds of rival. The listeners set up here stand where the game's layers would,
// so a test can read what a rival sent without building those layers.
class RivalTest : public OpponentWorld
{
protected:
    void SetUp() override
    {
        OpponentWorld::SetUp();
        GlobalData::getInstance()->setGameMode(GlobalData::GAME_MODE_VERSUS);
        // An ordinary record as the default. A test that wants another rival writes it before
        // creating one.
        setRecord("Rocky", 5, 1, 1);
        pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
            UserEvent::RIVAL_SKILL, [this](pf::EventCustom* event) {
                auto* params = dynamic_cast<ParamEvent*>(event);
                // In a lambda a failed ASSERT leaves just the lambda; the test itself goes on,
                // with nothing added to the lists.
                ASSERT_NE(params, nullptr);
                // The event carries bare pointers, so the values are copied while it is being
                // handled.
                points.push_back(*static_cast<pf::Vec2*>(params->getUserData()));
                kinds.push_back(*static_cast<int*>(params->getParam2()));
            });
        record(UserEvent::REQUEST_NEW_RIVAL);
        recordIntEvent(UserEvent::GET_KILL_ANIMATION);
    }

    static void setRecord(const std::string& name, int rank, int category, int level)
    {
        RecordItem& record = VersusData::getInstance()->getRivalRecord();
        record.name = name;
        record.rank = rank;
        // The level takes the low byte, so it must stay below 256; 3 * 256 + 2 = 770 reads back as
        // category 3, level 2, while a level of 256 would count as one more category.
        record.categoryLevel = category * 256 + level;
    }

    static void rebornRivalNow()
    {
        // The event lives on the stack and ends with this function, so a listener must not keep
        // it. The rival is already reborn when the call returns.
        ParamEvent event(UserEvent::REBORN_RIVAL_NOW, nullptr, nullptr);
        pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }

    static void useSkill()
    {
        int item = 9;
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::USE_SKILL, &item);
    }

    static void hit(int kind)
    {
        // Group 0x600 with the effect kind in the low byte: hit(7) sends 0x607 and hit(9) sends
        // 0x609.
        int tag = 0x600 | kind;
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::ENEMY_EFFECT, &tag);
    }

    static std::string titleName(pf::Node* title)
    {
        for (pf::Node* child : title->getChildren())
            if (auto* label = dynamic_cast<pf::SystemLabel*>(child))
                return label->getString();
        // A text no record uses, so a title without a label shows up as a readable mismatch. The
        // title itself must not be null.
        return "<none>";
    }

    // Filled together by the RIVAL_SKILL listener, so the same index in both lists means the same
    // throw.
    std::vector<pf::Vec2> points;
    std::vector<int> kinds;
};

TEST_F(RivalTest, DeadRabbitRivalAsksForTheNextAndIsRebornIdleAsIt)
{
    GlobalData::getInstance()->setWolfPlayer(true);
    layGround(-2048, 20480, 1);
    buildTiles();
    followHero = true;
    heroKeyX = GlobalData::sKeyPos8;
    GlobalData::moveSpeed = GlobalData::normalSpeed;
    addHero(TestHero::create(true), GlobalData::sKeyPos8, 80.0f);
    RabbitRival* rival = makeOpponent<RabbitRival>(GlobalData::sKeyPos7, GlobalData::sRespawnY);
    ASSERT_NE(rival, nullptr);
    ASSERT_NE(rival->getTitleNode(), nullptr);
    EXPECT_EQ(titleName(rival->getTitleNode()), "Rocky");
    EXPECT_FLOAT_EQ(rival->getTitleNode()->getPositionY(), 160.0f);
    EXPECT_GT(rival->getTitleNode()->getNumberOfRunningActions(), 0u);
    frames(20);

    // The versus layer: the next rival's record, and the rebirth at least 3 s later.
    bool requested = false;
    // Writes the next rival's record while the request is being handled, well before the rebirth
    // reads it. The name holds a broken byte, a control character, format signs and 4096 letters
    // to try the title's cleaning and cutting.
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
        UserEvent::REQUEST_NEW_RIVAL, [&requested](pf::EventCustom*) {
            requested = true;
            std::string hostile = "Fox\xff\x01%s%n";
            hostile += std::string(4096, 'z');
            setRecord(hostile, 4, 3, 2);
        });
    hit(7);
    ASSERT_TRUE(rival->hasBuff(BUFF_DEAD));
    const float before = rival->getRebornTimer();
    // 2 s: long enough for the request to go out and for the body to be switched off, and the
    // count must still be one.
    frames(60);
    EXPECT_TRUE(requested);
    EXPECT_EQ(count(UserEvent::REQUEST_NEW_RIVAL), 1);
    EXPECT_FALSE(rival->getEnable());  // a ghost
    EXPECT_LT(rival->getRebornTimer(), before);  // rivals never set it
    frames(90);
    rebornRivalNow();

    EXPECT_TRUE(rival->hasBuff(BUFF_IDLE));
    EXPECT_FALSE(rival->hasBuff(BUFF_DEAD));
    EXPECT_TRUE(rival->getEnable());
    // Rebirth puts the rival back in the air, so it has to land again before it counts as running.
    EXPECT_TRUE(rival->isNotLandedYet());
    EXPECT_EQ(rival->getSkeleton()->getSkin(), "sk3");
    const int m = LevelConfig::getInstance()->getMaxLevelByCategory(3, false);
    // Category 3 starts from 5 s and loses level / m of a second. If m were 20, level 2 would give
    // 5 - 0.1 = 4.9 s.
    EXPECT_NEAR(rival->getThrowInterval(), 5.0f - 2.0f / float(m), 1e-4f);
    EXPECT_EQ(rival->getGradeRow(), LevelConfig::getInstance()->getCfgItem(3, 2, false));
    ASSERT_NE(rival->getTitleNode(), nullptr);
    // Three letters, one replacement character for the broken byte, the four characters of the
    // format signs and eight z make 16. The control character is dropped, and the format signs
    // stay plain text because the name is not used as a format.
    EXPECT_EQ(titleName(rival->getTitleNode()), "Fox\xEF\xBF\xBD%s%nzzzzzzzz");  // 16 characters
    // The new rival must appear beyond the right edge, out of the player's sight.
    EXPECT_GT(rival->getPositionX(), distance() + GlobalData::sScreenWidth);
    EXPECT_FLOAT_EQ(GlobalData::roleSpeed, 0.0f);
    frames(30);
    EXPECT_FALSE(rival->isNotLandedYet());
    EXPECT_NEAR(rival->getVelocity().x, 0.0f, 1.0f);  // idle until scared
}

TEST_F(RivalTest, WolfRivalThrowsRivalMissilesByItsPeriod)
{
    GlobalData::getInstance()->setWolfPlayer(false);
    setRecord("Grey", 2, 2, 1);
    answerThrowsWithBombs();
    WolfRival* rival = makeOpponent<WolfRival>(500.0f, 300.0f);
    ASSERT_NE(rival, nullptr);
    EXPECT_FLOAT_EQ(rival->getThrowInterval(), 7.0f);
    EXPECT_EQ(rival->getSkeleton()->getSkin(), "pv2");
    ASSERT_NE(rival->getTitleNode(), nullptr);
    EXPECT_FLOAT_EQ(rival->getTitleNode()->getPositionY(), 230.0f);
    int frame = 0;
    int throwFrame = -1;
    // The rival is updated directly, without a world, so each pass is exactly one step. The limit
    // of 400 passes is 13.3 s.
    while (kinds.empty() && frame < 400) {
        rival->update(kDt);
        if (throwFrame < 0 && rival->hasBuff(BUFF_THROW))
            throwFrame = frame;
        ++frame;
    }
    ASSERT_EQ(kinds.size(), 1u);
    // throwFrame counts from zero, so one is added to get the number of updates made: 150 of them
    // are 5 s, shorter than the 7 s period that follows.
    EXPECT_NEAR(float(throwFrame + 1) * kDt, 5.0f, kDt * 1.5f);  // the first after 5 s
    // frame was already raised after the pass with the missile, hence the -1. 0.32 s is 9.6
    // updates, so 9 to 11 pass.
    EXPECT_NEAR(float(frame - throwFrame - 1) * kDt, 0.32f, kDt * 1.5f);
    EXPECT_FLOAT_EQ(points[0].x, rival->getPositionX() + 40.0f);
    EXPECT_FLOAT_EQ(points[0].y, rival->getPositionY() + 150.0f);
    // 43 s are six periods of 7 s and one more second, which lets the last missile leave its 0.32
    // s delay. With the one before, that makes seven.
    for (int i = 0; i < 30 * 43; ++i)  // six periods and a second
        rival->update(kDt);
    EXPECT_EQ(kinds.size(), 7u);
    ASSERT_EQ(bombs.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_TRUE(kinds[i] == 24 || kinds[i] == 25 || kinds[i] == 26) << kinds[i];
        EXPECT_EQ(bombs[i]->getBodyTag(), 0x500 | kinds[i]);
    }
}

TEST_F(RivalTest, HostileRecordsKeepAFinitePeriodAndAKnownSkin)
{
    GlobalData::getInstance()->setWolfPlayer(true);
    // Categories below and above the known 1 to 3, each with the lowest and the highest level a
    // byte can hold.
    for (int category : {0, 4, 255}) {
        for (int level : {0, 255}) {
            // The length is given so that exactly these three bytes are taken; the first cannot
            // begin valid UTF-8.
            setRecord(std::string("\xC0%n", 3), -5, category, level);
            RabbitRival* rival = makeOpponent<RabbitRival>();
            ASSERT_NE(rival, nullptr);
            // Level 255 taken at face value in 5 - level / m would give -7.75 s for an m of 20,
            // and the rival would throw in every update. The period must stay at 1 s or more.
            EXPECT_GE(rival->getThrowInterval(), 1.0f);
            const std::string skin = rival->getSkeleton()->getSkin();
            // Category 0 is raised to 1 and the two high ones are lowered to 3, so sk2 cannot come
            // up here.
            EXPECT_TRUE(skin == "sk1" || skin == "sk3") << skin;
            // These records have no row in the grade table, so whoever uses getGradeRow must check
            // it for null.
            EXPECT_EQ(rival->getGradeRow(), nullptr);
            // Throws stay seconds apart.
            rival->onLanding(nullptr, nullptr, nullptr);
            kinds.clear();
            for (int i = 0; i < 90; ++i)
                rival->update(kDt);
            EXPECT_LE(kinds.size(), 1u) << category << " " << level;
        }
    }
}

TEST_F(RivalTest, WolfRivalOffScreenKillsOnlyWhenHitFirst)
{
    GlobalData* data = GlobalData::getInstance();
    data->setWolfPlayer(false);
    setDistance(5000.0f);
    addHero(TestHero::create(false), 5512.0f, 60.0f);
    // What the rival holds, whether the hero is down, and what must follow. A rival that leaves
    // the screen unhurt still falls and still sends the animation, but brings no kill; with the
    // hero down, nothing happens at all.
    struct Row
    {
        int held;
        bool heroDown;
        int kills;
        bool fell;
        int anims;
    } rows[] = {
        {BUFF_TUMBLE, false, 1, true, 1},
        {BUFF_STUN, false, 1, true, 1},
        {0, false, 0, true, 1},
        {BUFF_STUN, true, 0, false, 0},
    };
    for (const Row& row : rows) {
        // The hero is shared by the rows, so what an earlier row gave it must go first.
        hero->clearAllBuffs();
        if (row.heroDown)
            hero->addBuffEx(BUFF_FELL, 30.5f, 0, 0);
        // 10 px past the left limit, so a single position update is enough to set off the check.
        WolfRival* rival = makeOpponent<WolfRival>(5000.0f + GlobalData::sLeftTH - 10.0f, 60.0f);
        ASSERT_NE(rival, nullptr);
        if (row.held != 0)
            rival->addBuffEx(row.held, 2.0f, 9, 0);
        // The kill count and the event list run on from row to row, so the differences are
        // compared.
        const int kills = data->getNumOfKills();
        const size_t anims = eventsOf(UserEvent::GET_KILL_ANIMATION).size();
        rival->updatePosition(kDt);
        EXPECT_EQ(data->getNumOfKills() - kills, row.kills) << row.held;
        EXPECT_EQ(rival->hasBuff(BUFF_FELL), row.fell) << row.held;
        EXPECT_EQ(eventsOf(UserEvent::GET_KILL_ANIMATION).size() - anims, size_t(row.anims));
        if (row.anims > 0) {
            EXPECT_EQ(eventsOf(UserEvent::GET_KILL_ANIMATION).back(), 1);
        }
    }
}

TEST_F(RivalTest, RabbitRivalBehindTheLeftEdgeCountsAKill)
{
    GlobalData* data = GlobalData::getInstance();
    data->setWolfPlayer(true);
    setDistance(5000.0f);
    addHero(TestHero::create(true), 5256.0f, 60.0f);
    // 10 px behind the left edge at 5000.
    RabbitRival* rival = makeOpponent<RabbitRival>(4990.0f, 60.0f);
    ASSERT_NE(rival, nullptr);
    // With no buff held the rabbit rival still brings a kill, unlike the wolf rival, which must
    // have been hit first.
    rival->clearAllBuffs();
    const int kills = data->getNumOfKills();
    rival->updatePosition(kDt);
    EXPECT_EQ(data->getNumOfKills() - kills, 1);
    EXPECT_TRUE(rival->hasBuff(BUFF_FELL));
    hero->addBuffEx(BUFF_DEAD, 30.5f, 0, 0);
    // The fall is taken away so that it cannot be what stops a second kill; the dead hero has to.
    rival->clearAllBuffs();
    rival->updatePosition(kDt);
    EXPECT_EQ(data->getNumOfKills() - kills, 1);
}

TEST_F(RivalTest, RabbitRivalShieldRaisedByItemUseAndBrokenByAPeach)
{
    GlobalData::getInstance()->setWolfPlayer(true);
    setRecord("Shell", 9, 3, 20);
    RabbitRival* rival = makeOpponent<RabbitRival>();
    ASSERT_NE(rival, nullptr);
    const LevelConfigDataItem* row = rival->getGradeRow();
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->shieldrate, 0);
    rival->update(kDt);  // cooldown below zero
    // An item use may or may not raise the shield, so up to 200 are tried. If each had a chance of
    // one in ten, missing all 200 would happen about 7 times in ten thousand million.
    for (int i = 0; i < 200 && !rival->hasBuff(BUFF_SHIELD); ++i)
        useSkill();
    ASSERT_TRUE(rival->hasBuff(BUFF_SHIELD));
    // The table gives milliseconds: 3000 would be a 3 s shield, and an 8 s cooldown below.
    const float seconds = float(row->duration) * 0.001f;
    EXPECT_FLOAT_EQ(rival->getShieldTime(), seconds);
    // The cooldown starts together with the shield and outlasts it by 5 s, which is the gap
    // between the end of one shield and the earliest next one.
    EXPECT_FLOAT_EQ(rival->getShieldCooldown(), seconds + 5.0f);
    ASSERT_NE(rival->getShieldNode(), nullptr);
    EXPECT_EQ(rival->getShieldNode()->getCurrent(0)->getAnimationName(), "shieldNormal");
    EXPECT_FLOAT_EQ(rival->getShieldNode()->getPositionY(), 60.0f);
    // While the cooldown runs no second shield.
    rival->removeBuff(BUFF_SHIELD);
    for (int i = 0; i < 50; ++i)
        useSkill();
    EXPECT_FALSE(rival->hasBuff(BUFF_SHIELD));
    // Adding the buff directly goes round both the chance and the cooldown.
    rival->addBuffEx(BUFF_SHIELD, 3.0f, 0, 0);

    // A peach breaks a category-3 shield without a hit; the node goes 0.5 s later.
    const int hits = GlobalData::getInstance()->getNumOfHits();
    hit(9);
    EXPECT_FALSE(rival->hasBuff(BUFF_SHIELD));
    EXPECT_EQ(GlobalData::getInstance()->getNumOfHits(), hits);
    // The buff is gone at once but the node must stay a little longer, or the breaking animation
    // would have nothing to play on.
    ASSERT_NE(rival->getShieldNode(), nullptr);
    EXPECT_EQ(rival->getShieldNode()->getCurrent(0)->getAnimationName(), "shieldCrash");
    // 16 updates are 0.53 s, just past the half second.
    for (int i = 0; i < 16; ++i)
        rival->update(kDt);
    EXPECT_EQ(rival->getShieldNode(), nullptr);
}

TEST_F(RivalTest, ShieldFlickersInItsLastTwoSecondsAndCoolsDownWhenItEnds)
{
    GlobalData::getInstance()->setWolfPlayer(true);
    RabbitRival* rival = makeOpponent<RabbitRival>();
    ASSERT_NE(rival, nullptr);
    rival->addBuffEx(BUFF_SHIELD, 2.5f, 0, 0);
    ASSERT_NE(rival->getShieldNode(), nullptr);
    // After 10 updates about 2.17 s of the 2.5 s are left, so the flicker has not begun; after 20
    // it is 1.83 s and it has.
    for (int i = 0; i < 10; ++i)
        rival->update(kDt);
    EXPECT_EQ(rival->getShieldNode()->getNumberOfRunningActions(), 0u);
    for (int i = 0; i < 10; ++i)
        rival->update(kDt);
    // Exactly one action: the flicker is started once, not again in each update of the last two
    // seconds.
    EXPECT_EQ(rival->getShieldNode()->getNumberOfRunningActions(), 1u);
    for (int i = 0; i < 60; ++i)
        rival->update(kDt);
    EXPECT_FALSE(rival->hasBuff(BUFF_SHIELD));
    EXPECT_EQ(rival->getShieldNode(), nullptr);
    // 80 updates are 2.67 s, so the shield ended about 0.17 s ago and some 4.83 s of the 5 s
    // cooldown remain.
    EXPECT_NEAR(rival->getShieldCooldown(), 5.0f - 0.2f, 0.3f);
}

TEST_F(RivalTest, DeadWolfRivalSlidesBackAndAsksAfterOneSecond)
{
    GlobalData::getInstance()->setWolfPlayer(false);
    WolfRival* rival = makeOpponent<WolfRival>(800.0f, 300.0f);
    ASSERT_NE(rival, nullptr);
    hit(7);
    ASSERT_TRUE(rival->hasBuff(BUFF_DEAD));
    // 25 updates are 0.83 s, still short of the second; the 10 further down bring it to 1.17 s.
    for (int i = 0; i < 25; ++i)
        rival->update(kDt);
    EXPECT_EQ(count(UserEvent::REQUEST_NEW_RIVAL), 0);
    EXPECT_FLOAT_EQ(rival->getVelocity().x, -0.5f * GlobalData::normalSpeed);
    for (int i = 0; i < 10; ++i)
        rival->update(kDt);
    EXPECT_EQ(count(UserEvent::REQUEST_NEW_RIVAL), 1);
    // With the stage complete no further rival may be asked for, even when requestRevive is called
    // directly.
    GlobalData::sbStageComplete = true;
    rival->requestRevive();
    EXPECT_EQ(count(UserEvent::REQUEST_NEW_RIVAL), 1);
}

} // namespace

namespace {

TEST_F(RivalTest, WolfRivalShieldsWithAThrowAndAShieldMissileAtTheHerosItem)
{
    GlobalData::getInstance()->setWolfPlayer(false);
    setRecord("Grey", 7, 3, 20);
    setDistance(1000.0f);
    addHero(TestHero::create(false), 1512.0f, 60.0f);
    WolfRival* rival = makeOpponent<WolfRival>(1200.0f, 60.0f);
    ASSERT_NE(rival, nullptr);
    ASSERT_NE(rival->getGradeRow(), nullptr);
    ASSERT_GT(rival->getGradeRow()->shieldrate, 0);
    std::vector<void*> targets;
    std::vector<pf::Vec2> launches;
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
        UserEvent::RIVAL_SHIELD_MISSILE, [&](pf::EventCustom* event) {
            auto* params = dynamic_cast<ParamEvent*>(event);
            ASSERT_NE(params, nullptr);
            // The address is kept for comparison alone; it is not followed.
            targets.push_back(params->getUserData());
            launches.push_back(*static_cast<pf::Vec2*>(params->getParam2()));
        });
    EffectItem* item = EffectItem::create(9, false);
    ASSERT_NE(item, nullptr);
    // Holds the item through the test, matched by the release at the end.
    item->retain();
    ASSERT_GT(item->getState(), 0);

    // Without a throw held: no answer.
    rival->onPlayerThrowItem(item);
    EXPECT_TRUE(targets.empty());
    // Too close (350 px or less): never a throw.
    for (int i = 0; i < 100; ++i)
        rival->onPlayerUseSkill(9);
    EXPECT_FALSE(rival->hasBuff(BUFF_THROW));
    // Now the gap is 512 px and a throw is possible, though it may take several item uses.
    rival->setPositionX(1000.0f);
    for (int i = 0; i < 200 && !rival->hasBuff(BUFF_THROW); ++i)
        rival->onPlayerUseSkill(9);
    ASSERT_TRUE(rival->hasBuff(BUFF_THROW));
    // The answer pushes the rival's own throw at least 3 s away, so the two do not follow one
    // another at once.
    EXPECT_GE(rival->getThrowCountdown(), 3.0f);
    rival->onPlayerThrowItem(item);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], static_cast<void*>(item));
    EXPECT_FLOAT_EQ(launches[0].x, rival->getPositionX() + 40.0f);
    EXPECT_FLOAT_EQ(launches[0].y, rival->getPositionY() + 150.0f);
    // A finished item gets none.
    item->setState(-1);
    rival->onPlayerThrowItem(item);
    EXPECT_EQ(targets.size(), 1u);
    item->release();
}

} // namespace

namespace {

TEST_F(RivalTest, RivalsLogTheRunnersSpawnFailureWordForWord)
{
    // No ground is laid in this test, so the search for a spawn column has to fail.
    setDistance(50000.0f);
    GlobalData::getInstance()->setWolfPlayer(false);
    WolfRival* wolf = makeOpponent<WolfRival>();
    ASSERT_NE(wolf, nullptr);
    logLines.clear();
    wolf->reborn();
    // Counted and not merely found, so that a message written by both the rival and its base would
    // be noticed. The text names the base role even though a rival is reborn.
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(),
                         std::string("[WolfRole::reborn]ERROR: ::findSpawnDot(...) FAILED! ")),
              1);
    EXPECT_FLOAT_EQ(wolf->getPositionX(), 50000.0f + GlobalData::sKeyPos2);
    EXPECT_FLOAT_EQ(wolf->getPositionY(), GlobalData::sRespawnY);

    GlobalData::getInstance()->setWolfPlayer(true);
    RabbitRival* rabbit = makeOpponent<RabbitRival>();
    ASSERT_NE(rabbit, nullptr);
    // Emptied again, so the wolf's line cannot mix with the rabbit's.
    logLines.clear();
    rabbit->reborn();
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(),
                         std::string("[RabbitRole::reborn]ERROR: ::findSpawnDot(...) FAILED! ")),
              1);
    EXPECT_FLOAT_EQ(rabbit->getPositionX(), 50000.0f + GlobalData::sKeyPos9);
    EXPECT_TRUE(rabbit->hasBuff(BUFF_IDLE));
}

} // namespace

namespace {

TEST_F(RivalTest, RunningRabbitRivalTurnsItsHeadEveryFourSeconds)
{
    GlobalData::getInstance()->setWolfPlayer(true);
    setDistance(0.0f);
    RabbitRival* rival = makeOpponent<RabbitRival>(600.0f, 60.0f);
    ASSERT_NE(rival, nullptr);
    rival->clearAllBuffs();
    // Put into the run by hand; the head turns belong to the running state.
    rival->onLanding(nullptr, nullptr, nullptr);
    std::vector<int> turns;
    // 9 s leave room for the turns at about 4 s and 8 s.
    for (int i = 0; i < 30 * 9; ++i) {
        const bool before = rival->hasBuff(BUFF_TURNHEAD);
        // Place and speed are reset before each update, so the rival neither falls nor runs out of
        // the screen, either of which could end the run being timed.
        rival->setPosition(600.0f, 60.0f);
        rival->setVelocity(pf::Vec2(0.0f, 0.0f));
        rival->update(kDt);
        if (!before && rival->hasBuff(BUFF_TURNHEAD))
            turns.push_back(i);
    }
    ASSERT_GE(turns.size(), 2u);
    // Indexes start at zero, so index 119 is the 120th update, 4.0 s.
    EXPECT_NEAR(float(turns[0] + 1) * kDt, 4.0f, 2.0f * kDt);
    EXPECT_NEAR(float(turns[1] - turns[0]) * kDt, 4.0f, 2.0f * kDt);  // the timer grows during the turn too
}

} // namespace
