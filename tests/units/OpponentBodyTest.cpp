// What every opponent shares: its body, its life without skeleton art, and the
// chaser's way back after a gourd.
#include "units/OpponentWorld.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "platform/FileSystem.h"
#include "support/GameTestSupport.h"
#include "units/BuffItem.h"
#include "units/RabbitRival.h"
#include "units/RabbitRole.h"
#include "units/WolfRival.h"
#include "units/WolfRole.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One fixed step of a thirtieth of a second, so 30 updates make one second and 180 make the six
// seconds of the last test.
const float kDt = 1.0f / 30.0f;

class OpponentBodyTest : public OpponentWorld
{
};

TEST_F(OpponentBodyTest, EveryOpponentHasTheRunnerBody)
{
    GlobalData::getInstance()->setGameMode(GlobalData::GAME_MODE_VERSUS);
    // Each maker goes through makeOpponent, which drops the opponent of the round before, so a
    // unit pointer must not be kept past its own pass of the loop.
    const std::function<EnemyBase*()> makers[] = {
        [this] { return makeOpponent<WolfRole>(); },
        [this] { return makeOpponent<RabbitRole>(); },
        [this] { return makeOpponent<WolfRival>(); },
        [this] { return makeOpponent<RabbitRival>(); },
    };
    for (const auto& make : makers) {
        EnemyBase* unit = make();
        ASSERT_NE(unit, nullptr);
        // 768 is 3 << 8. The contact rules read the category from that second byte, so this tag is
        // what makes a unit count as category 3 there.
        EXPECT_EQ(unit->getBodyTag(), 768);
        EXPECT_FLOAT_EQ(unit->getBodyOffset().x, 0.0f);
        EXPECT_FLOAT_EQ(unit->getBodyOffset().y, 60.0f);
        EXPECT_FALSE(unit->isPlayerUnit());
        b2Body* body = unit->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->GetType(), b2_dynamicBody);
        EXPECT_TRUE(body->IsFixedRotation());
        // The cast to SceneObjectBase comes before the one to an integer: a base pointer may
        // differ from the unit's own address, and the body has to carry the base one.
        EXPECT_EQ(body->GetUserData().pointer, reinterpret_cast<uintptr_t>(static_cast<SceneObjectBase*>(unit)));
        const b2Fixture* fixture = body->GetFixtureList();
        ASSERT_NE(fixture, nullptr);
        // With a single fixture, the extents measured below are those of the whole body.
        EXPECT_EQ(fixture->GetNext(), nullptr);
        EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.0f);
        EXPECT_EQ(fixture->GetFilterData().categoryBits, 0x0003);
        EXPECT_EQ(fixture->GetFilterData().maskBits, 0x0001);
        const auto* box = static_cast<const b2PolygonShape*>(fixture->GetShape());
        // The extremes start far outside any real vertex, so the first vertex replaces all four.
        // Vertices are in metres, at 32 pixels to the metre.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (int i = 0; i < box->m_count; ++i) {
            minX = std::min(minX, box->m_vertices[i].x);
            maxX = std::max(maxX, box->m_vertices[i].x);
            minY = std::min(minY, box->m_vertices[i].y);
            maxY = std::max(maxY, box->m_vertices[i].y);
        }
        // 50 px is 1.5625 m and 120 px is 3.75 m; the tolerance of 0.01 px absorbs the rounding of
        // the conversion.
        EXPECT_NEAR((maxX - minX) * 32.0f, 50.0f, 0.01f);
        EXPECT_NEAR((maxY - minY) * 32.0f, 120.0f, 0.01f);
        // locateTo takes the node's position, and the body's centre lies the body offset above it:
        // 100 + 60 = 160 px, or 5 m.
        unit->locateTo(300.0f, 100.0f);
        EXPECT_NEAR(body->GetPosition().y * 32.0f, 160.0f, 0.01f);
    }
}

TEST_F(OpponentBodyTest, OpponentsWithoutSkeletonArtStillRun)
{
    const std::string empty = GameTestSupport::makeTempFolder("noart");
    // The root has to point at the empty folder before the wolf is created, because the skeleton
    // is looked up during creation.
    pf::FileSystem::getInstance()->setAssetRoot(empty);
    GlobalData::getInstance()->setGameMode(GlobalData::GAME_MODE_VERSUS);
    WolfRole* wolf = makeOpponent<WolfRole>();
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(wolf->getSkeleton(), nullptr);
    wolf->resumeAction();
    // From here to the wolf's update nothing is compared: the steps pass when each call and event
    // gets through with a null skeleton.
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::KILL_PLAYER, nullptr);
    stepFrames(30);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::PAUSE_GAME, nullptr);
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::RESUME_GAME, nullptr);
    wolf->update(kDt);

    RabbitRival* rival = makeOpponent<RabbitRival>();
    ASSERT_NE(rival, nullptr);
    rival->addBuffEx(BUFF_SHIELD, 3.0f, 0, 0);
    EXPECT_EQ(rival->getShieldNode(), nullptr);
    rival->shieldCrash();
    rival->flickerShield();
    // 100 updates are about 3.33 s, a little more than the shield's 3 s, so the buff has to run
    // out without a shield node to show it.
    for (int i = 0; i < 100; ++i)
        rival->update(kDt);
    EXPECT_FALSE(rival->hasBuff(BUFF_SHIELD));
    dropOpponent();
    GameTestSupport::removeFolder(empty);
}

TEST_F(OpponentBodyTest, GourdStruckChaserSlidesBackAndReturnsAfterSixSeconds)
{
    GlobalData::getInstance()->setWolfPlayer(false);
    setDistance(3000.0f);
    // World x is distance plus screen x: 3000 + 512 puts the hero at its usual place on the
    // screen.
    addHero(TestHero::create(false), 3512.0f, 60.0f);
    GlobalData::sbWaitForFirstLanding = false;
    WolfRole* wolf = makeOpponent<WolfRole>(3000.0f + GlobalData::sKeyPos2, 60.0f);
    ASSERT_NE(wolf, nullptr);
    // No physics step runs in this test, so the landing that a ground contact would report is
    // given by hand.
    wolf->onLanding(nullptr, nullptr, nullptr);
    wolf->update(kDt);
    // The second byte of 0x607 is 6, the category of the thrown items in the contact rules. The
    // event carries the tag's address, as it does there.
    int tag = 0x607;
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::ENEMY_EFFECT, &tag);
    ASSERT_TRUE(wolf->hasBuff(BUFF_DEAD));
    int frames = 0;
    // The wolf slides until its reborn timer starts. The limit of 300 frames, ten seconds, ends
    // the loop if that never happens.
    while (wolf->getRebornTimer() <= 0.0f && frames < 300) {
        wolf->update(kDt);
        EXPECT_FLOAT_EQ(wolf->getVelocity().x, -0.5f * GlobalData::normalSpeed);
        // Moved by hand as the physics would.
        wolf->setPositionX(wolf->getPositionX() + wolf->getVelocity().x * kDt);
        ++frames;
    }
    EXPECT_LT(wolf->getPositionX(), 3000.0f + GlobalData::sKeyPos3);
    // The wolf is moved once more after the update that starts the timer, so it ends a few pixels
    // past the border; 20 px leaves room for that.
    EXPECT_GT(wolf->getPositionX(), 3000.0f + GlobalData::sKeyPos3 - 20.0f);
    EXPECT_NEAR(wolf->getRebornTimer(), 6.0f, kDt + 1e-4f);  // asked for in this update
    // Six seconds are 180 updates; the extra one covers rounding in the summed steps. The loop
    // stops as soon as the buff is gone.
    for (int i = 0; i < 181 && wolf->hasBuff(BUFF_DEAD); ++i)
        wolf->update(kDt);
    EXPECT_FALSE(wolf->hasBuff(BUFF_DEAD));
    // Coming back does not count as standing on the ground: the wolf has to land again first.
    EXPECT_TRUE(wolf->isNotLandedYet());
}

} // namespace
