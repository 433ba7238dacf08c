// The bosses of the boss run: the steering and hit arithmetic, item hits with
// their coin events, the rate-limited stun sound, deaths and the scene end.
#include "units/RabbitBoss.h"
#include "units/WolfBoss.h"

#include "UnitTestWorld.h"
#include "UnitsFixture.h"
#include "data/GlobalData.h"
#include "foundation/ParamEvent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/skeleton/TrackItem.h"

#include "support/GameTestSupport.h"

#include <algorithm>
#include <memory>

namespace {

// The frame counts below turn into seconds with this step, 30 frames being 1 s.
constexpr float kFrame = 1.0f / 30.0f;

struct tagSTEER_CASE
{
    float offset; // screen x minus target
    float speedInNormals;
};

// The speeds are multiples of n. To the right of the target the cases lie on 1.5 - offset / 400,
// so +600 gives 0 and +900 gives -0.75. To the left they rise twice as fast, -20 giving 1.5 + 20 /
// 200 = 1.6, and stay at 1.75 from -50 on.
TEST(BossRulesTest, SteeringSpeedByPlaceAgainstTheTarget)
{
    const float n = 530.0f;
    const tagSTEER_CASE cases[] = {
        {600.0f, 0.0f}, {900.0f, -0.75f}, {200.0f, 1.0f}, {0.0f, 1.5f}, {-20.0f, 1.6f}, {-50.0f, 1.75f}, {-400.0f, 1.75f},
    };
    for (const tagSTEER_CASE& c : cases)
        EXPECT_NEAR(BossRules::steerSpeed(512.0f + c.offset, 512.0f, n), c.speedInNormals * n, 0.01f) << c.offset;
}

TEST(BossRulesTest, TargetCreepsAndHitsPushItBack)
{
    const tagBOSS_RANGE wolf = WolfBoss::kRange;
    // One second moves the target 320 to the right: 512 becomes 832, while 880 would become 1200
    // and is held at the range's upper bound, 896.
    EXPECT_FLOAT_EQ(BossRules::creep(512.0f, 1.0f, wolf), 832.0f);
    EXPECT_FLOAT_EQ(BossRules::creep(880.0f, 1.0f, wolf), 896.0f);

    // The cases fit a push of v * 1152 * frac, where frac is the target's place in the range, held
    // to 0..1. On the wolf's 128..896, 512 gives 0.5, so 0.1 pushes by 57.6 to 454.4. Hit points
    // fall by 3 * v, 0.3 here; a small hit does not take them below 6, while the gourd's huge
    // second step goes straight to 0.
    struct tagHIT_CASE
    {
        tagBOSS_RANGE range;
        float target, hp, v;
        float targetAfter, hpAfter;
        bool dies;
    };
    const tagHIT_CASE cases[] = {
        {wolf, 512.0f, 100.0f, 0.1f, 454.4f, 99.7f, false},            // a knife on a fresh wolf boss
        {wolf, 512.0f, 100.0f, 0.45f, 252.8f, 98.65f, false},          // the gourd's first step
        {wolf, 252.8f, 98.65f, 197.3f, 128.0f, 0.0f, true},            // and its second
        {wolf, 128.0f, 50.0f, 0.15f, 128.0f, 49.55f, false},           // frac 0 at the low bound
        {wolf, 1000.0f, 50.0f, 0.1f, 884.8f, 49.7f, false},            // frac 1 above the range
        {wolf, 512.0f, 6.0f, 0.15f, 512.0f - 86.4f, 6.0f, false},      // small hits stop at 6
        {RabbitBoss::kRange, 1024.0f, 100.0f, 0.1f, 966.4f, 99.7f, false},
        {wolf, 512.0f, 0.0f, 0.1f, 454.4f, 0.0f, false},               // a dead boss does not die again
    };
    for (const tagHIT_CASE& c : cases) {
        // Copies, since applyHit changes both through references and the table is const.
        float target = c.target;
        float hp = c.hp;
        EXPECT_EQ(BossRules::applyHit(c.v, c.range, target, hp), c.dies) << c.target << " " << c.v;
        EXPECT_NEAR(target, c.targetAfter, 0.01f) << c.target << " " << c.v;
        EXPECT_NEAR(hp, c.hpAfter, 0.001f) << c.target << " " << c.v;
    }
}

class BossTest : public UnitsFixture
{
protected:
    void SetUp() override
    {
        UnitsFixture::SetUp();
        GlobalData::bRainbowMode = true;
        // With no distance travelled a unit's world x is also its screen x, which the steering
        // works on.
        GlobalData::rainbowDistance = 0.0f;
        GlobalData::sbWaitForFirstLanding = false;
        world.reset(new UnitTestWorld(m_scene));
        recordIntEvent(UserEvent::ADD_COIN_EFFECT);
        recordIntEvent(UserEvent::SKILL_HIT_ENEMY);
        recordIntEvent(UserEvent::BOSS_SCENE_END);
    }
    void TearDown() override
    {
        world.reset();
        UnitsFixture::TearDown();
    }

    template <class Boss>
    Boss* addBoss(float x = 256.0f, float y = 320.0f)
    {
        Boss* boss = Boss::create();
        EXPECT_NE(boss, nullptr);
        if (boss != nullptr)
            world->addUnit(boss, x, y);
        return boss;
    }
    // Sends an item hit as an event: the kind is added to 0x600, so 11 travels as 0x60B. The int
    // lives on this stack frame, so a listener has to read it during the dispatch.
    static void hit(int kind)
    {
        int tag = 0x600 + kind;
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::ENEMY_EFFECT, &tag);
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            world->frame(kFrame);
        }
    }
    int soundCount(const std::string& file) const
    {
        const std::vector<std::string> all = sounds();
        return int(std::count(all.begin(), all.end(), file));
    }

    std::unique_ptr<UnitTestWorld> world;
};

TEST_F(BossTest, FreshBossesStartAsTheTablesSay)
{
    WolfBoss* wolf = addBoss<WolfBoss>();
    RabbitBoss* rabbit = addBoss<RabbitBoss>();
    ASSERT_NE(wolf, nullptr);
    ASSERT_NE(rabbit, nullptr);
    EXPECT_FLOAT_EQ(wolf->getHP(), 100.0f);
    EXPECT_FLOAT_EQ(wolf->getTargetScreenX(), 512.0f);
    EXPECT_FLOAT_EQ(rabbit->getTargetScreenX(), 1024.0f);
    EXPECT_TRUE(wolf->isWolf());
    EXPECT_FALSE(rabbit->isWolf());
    EXPECT_FLOAT_EQ(wolf->getRunSpeed(), 1.5f * GlobalData::normalSpeed);
    // The countdown is drawn at random, so only its range can be checked.
    EXPECT_GE(wolf->getJumpCountdown(), 2.0f);
    EXPECT_LE(wolf->getJumpCountdown(), 4.5f);
    EXPECT_EQ(wolf->getBodyTag(), 0x300);
    EXPECT_FLOAT_EQ(wolf->getBodyOffset().y, 170.0f);
    EXPECT_FLOAT_EQ(rabbit->getBodyOffset().y, 120.0f);
    ASSERT_NE(wolf->getSkeleton(), nullptr);
    EXPECT_EQ(wolf->getSkeleton()->getSkin(), "pv3");
    EXPECT_EQ(rabbit->getSkeleton()->getSkin(), "sk3");
    EXPECT_EQ(wolf->getSkeleton()->getCurrent(0)->getAnimationName(), "rush");
}

TEST_F(BossTest, KnifeOnAFreshWolfBossStunsAndPaysOneCoinEvent)
{
    WolfBoss* boss = addBoss<WolfBoss>();
    ASSERT_NE(boss, nullptr);
    hit(11);
    EXPECT_NEAR(boss->getTargetScreenX(), 454.4f, 0.01f);
    EXPECT_NEAR(boss->getHP(), 99.7f, 0.001f);
    ASSERT_TRUE(boss->hasBuff(BUFF_STUN));
    EXPECT_FLOAT_EQ(boss->findBuff(BUFF_STUN)->duration, 1.0f);
    EXPECT_TRUE(played("Audio/hit.wav"));
    EXPECT_EQ(eventsOf(UserEvent::ADD_COIN_EFFECT), std::vector<int>({11}));

    // An event without user data is nothing.
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::ENEMY_EFFECT, nullptr);
    EXPECT_EQ(eventsOf(UserEvent::ADD_COIN_EFFECT).size(), 1u);
    EXPECT_NEAR(boss->getHP(), 99.7f, 0.001f);
}

TEST_F(BossTest, GourdKillsAndPeachesAndKnivesStopAtSix)
{
    WolfBoss* boss = addBoss<WolfBoss>();
    ASSERT_NE(boss, nullptr);
    // 200 hits of kind 11 at 0.3 and 200 of kind 9 at 0.45 would cost 150, far more than the 94
    // between 100 and 6, so the floor is surely reached.
    for (int i = 0; i < 400; ++i)
        hit(i % 2 ? 9 : 11);
    EXPECT_FLOAT_EQ(boss->getHP(), 6.0f);
    EXPECT_FALSE(boss->hasBuff(BUFF_DEAD));

    hit(7);
    EXPECT_FLOAT_EQ(boss->getHP(), 0.0f);
    EXPECT_TRUE(boss->hasBuff(BUFF_DEAD));
    EXPECT_FLOAT_EQ(boss->getTargetScreenX(), 128.0f);
    EXPECT_EQ(boss->getStoneCounter(), -1);
    // The 400 smaller hits sent no such event; the one counted here comes from the gourd.
    EXPECT_EQ(eventsOf(UserEvent::SKILL_HIT_ENEMY).size(), 1u);
    EXPECT_EQ(eventsOf(UserEvent::ADD_COIN_EFFECT).back(), 7);
}

TEST_F(BossTest, StoneEventChoosesWhatTheNextGourdDoes)
{
    RabbitBoss* boss = addBoss<RabbitBoss>();
    ASSERT_NE(boss, nullptr);
    pf::EventDispatcher* dispatcher = pf::Engine::getInstance()->getEventDispatcher();
    dispatcher->dispatchCustomEvent(UserEvent::BOSS_STONE_EFFECT, nullptr);
    EXPECT_EQ(boss->getStoneCounter(), 0);
    int fifteen = 15;
    dispatcher->dispatchCustomEvent(UserEvent::BOSS_STONE_EFFECT, &fifteen);
    EXPECT_EQ(boss->getStoneCounter(), 2);
    hit(7);
    // With the counter at 2 the gourd's second step halves what is left instead of killing: 100 -
    // 1.35 = 98.65, then 49.325.
    EXPECT_NEAR(boss->getHP(), 98.65f * 0.5f, 0.001f);
    EXPECT_FALSE(boss->hasBuff(BUFF_DEAD));
    int sixteen = 16;
    dispatcher->dispatchCustomEvent(UserEvent::BOSS_STONE_EFFECT, &sixteen);
    EXPECT_EQ(boss->getStoneCounter(), 1);
    hit(7);
    EXPECT_TRUE(boss->hasBuff(BUFF_DEAD));
}

TEST_F(BossTest, SteeringSetsTheBodySpeedByScreenPlace)
{
    GlobalData::rainbowDistance = 1000.0f;
    WolfBoss* boss = addBoss<WolfBoss>(1000.0f + 512.0f + 600.0f);
    ASSERT_NE(boss, nullptr);
    // A step of 0 sets the speed without letting the target creep away from 512. World x 2112 less
    // the distance 1000 is 1112 on screen, 600 right of the target, where the speed is 0.
    boss->updatePosition(0.0f);
    EXPECT_NEAR(boss->getVelocity().x, 0.0f, 0.01f);
    boss->locateTo(1000.0f + 512.0f + 900.0f, 320.0f);
    boss->updatePosition(0.0f);
    EXPECT_NEAR(boss->getVelocity().x, -0.75f * GlobalData::normalSpeed, 0.01f);
    boss->locateTo(1000.0f + 400.0f, 320.0f);
    // At 400 on screen the boss is at least 112 left of the target, past the -50 where the speed
    // is capped, so 1.75 holds before and after the creep of 0.5 * 320 = 160.
    boss->updatePosition(0.5f);
    EXPECT_NEAR(boss->getVelocity().x, 1.75f * GlobalData::normalSpeed, 0.01f);
    EXPECT_FLOAT_EQ(boss->getTargetScreenX(), 512.0f + 160.0f);
}

TEST_F(BossTest, TwoHitsWithinTheGapPlayOneStunSound)
{
    WolfBoss* boss = addBoss<WolfBoss>();
    ASSERT_NE(boss, nullptr);
    hit(11);
    // The second hit follows 0.2 s after the first and adds no sound. The third comes 46 frames,
    // about 1.5 s, after the first, when the gap is over.
    frames(6);
    hit(9);
    frames(10);
    EXPECT_EQ(soundCount("Audio/hitWolf.wav"), 1);
    frames(30);
    hit(11);
    frames(10);
    EXPECT_EQ(soundCount("Audio/hitWolf.wav"), 2);
}

TEST_F(BossTest, DeadBossesStopOrTurnIntoAGhostThatEndsTheScene)
{
    WolfBoss* wolf = addBoss<WolfBoss>(200.0f);
    ASSERT_NE(wolf, nullptr);
    hit(7);
    frames(3);
    EXPECT_FLOAT_EQ(wolf->getRunSpeed(), 0.0f);
    EXPECT_NEAR(wolf->getVelocity().x, 0.0f, 0.01f);
    EXPECT_TRUE(wolf->getEnable());
    // Puts the boss about 10 left of sLeftTH on screen, as 200 less this distance is sLeftTH - 10;
    // the next frame disables it.
    GlobalData::rainbowDistance = 200.0f - GlobalData::sLeftTH + 10.0f;
    frames(1);
    EXPECT_FALSE(wolf->getEnable());
    // Three seconds without a scene end, while the rabbit boss in the next test sends one within
    // 72 frames.
    frames(90);
    EXPECT_TRUE(eventsOf(UserEvent::BOSS_SCENE_END).empty());
}

TEST_F(BossTest, RabbitBossGhostAfterDeathOrBiteSendsTheSceneEnd)
{
    for (int bitten = 0; bitten < 2; ++bitten) {
        // Events of the first pass would otherwise be counted in the second.
        m_events.clear();
        RabbitBoss* boss = addBoss<RabbitBoss>(600.0f);
        ASSERT_NE(boss, nullptr);
        if (bitten)
            boss->addBuffEx(BUFF_BITTEN, 30.3f, 0, 0);
        else
            hit(7);
        // By frame 32 the boss is the ghost and by frame 72, 2.4 s, it has sent the event once.
        // Both ways into the ghost, killed by the gourd or bitten, meet the same limits.
        frames(12);
        if (bitten) {
            EXPECT_EQ(boss->getAnimName(), "tumble");
        }
        frames(20);
        EXPECT_FALSE(boss->getEnable()) << bitten; // the ghost has no body
        EXPECT_TRUE(eventsOf(UserEvent::BOSS_SCENE_END).empty());
        frames(40);
        EXPECT_EQ(eventsOf(UserEvent::BOSS_SCENE_END).size(), 1u) << bitten;
        boss->removeFromParentAndCleanup(true);
    }
}

TEST_F(BossTest, JumpsWhenItsCountdownRunsOutUnlessDead)
{
    WolfBoss* boss = addBoss<WolfBoss>();
    ASSERT_NE(boss, nullptr);
    int frame = 0;
    // The limit of 200 keeps a boss that does not jump from hanging the test. The longest
    // countdown, 4.5 s, is 135 frames, so the check below against 138 leaves three to spare.
    while (boss->getMotionState() != UserEvent::MOTION_JUMP && frame < 200) {
        frames(1);
        ++frame;
    }
    EXPECT_LE(frame, 4.6f * 30.0f);
    EXPECT_NEAR(boss->getVelocity().y, 1280.0f, 0.01f);
    EXPECT_TRUE(boss->isAutoJumping());
    // A new countdown is at least 2.0; 1.9 allows for frame time already taken off it.
    EXPECT_GE(boss->getJumpCountdown(), 1.9f);

    boss->addBuffEx(BUFF_BITTEN, 30.3f, 0, 0);
    // 200 frames are 6.7 s, more than the longest countdown, so a jump would have fallen due
    // within this loop.
    for (int i = 0; i < 200; ++i) {
        frames(1);
        EXPECT_LT(boss->getVelocity().y, 1279.0f);
    }
}

TEST_F(BossTest, BossWithoutASkeletonStillRunsAndTakesHits)
{
    const std::string empty = GameTestSupport::makeTempFolder("noskeleton");
    // Has to come before the boss is created, since the skeleton's files are looked for under this
    // root.
    pf::FileSystem::getInstance()->setAssetRoot(empty);
    RabbitBoss* boss = addBoss<RabbitBoss>(600.0f);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getSkeleton(), nullptr);
    hit(9);
    frames(40);
    EXPECT_NEAR(boss->getHP(), 99.55f, 0.001f);
    hit(7);
    frames(60); // the ghost's revive call comes without a fade
    EXPECT_EQ(eventsOf(UserEvent::BOSS_SCENE_END).size(), 1u);
    GameTestSupport::removeFolder(empty);
}

} // namespace
