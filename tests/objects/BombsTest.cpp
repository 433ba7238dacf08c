/*
 * Puts bombs and missiles into a test world, moves or steps them, and checks speed, state and
 * physics body. The int behind getUserData is the object's state: 0 in flight, 1 touched, -1
 * finished, so writing 1 there stands for a collision. The knife flies on after a touch, while the
 * leaf, banana and stone missiles finish on their next update. The missile tests run once for each
 * of those three kinds.
 */
#include "objects/ObjectTest.h"

#include "data/GlobalData.h"
#include "objects/Bomb.h"
#include "objects/BombBanana.h"
#include "objects/BombLeaf.h"
#include "objects/BombStone.h"
#include "platform/ParticleSystem.h"

#include <box2d/box2d.h>

#include <functional>

namespace {

class BombsTest : public ObjectTest
{
};

TEST_F(BombsTest, KnifeFliesLeftAtHalfTheNormalSpeedAndOnAfterAHit)
{
    Bomb* knife = place(Bomb::create(), 1500.0f, 180.0f);
    ASSERT_NE(knife->getTrail(), nullptr);
    EXPECT_EQ(knife->getTrail()->getLocalZOrder(), -1);
    EXPECT_FLOAT_EQ(knife->getTrail()->getLife(), 0.35f);
    EXPECT_FLOAT_EQ(knife->getTrail()->getLifeVar(), 0.05f);
    EXPECT_NEAR(knife->getVelocity().x, -0.5f * GlobalData::normalSpeed, 0.01f);
    EXPECT_EQ(knife->getPhysicsBody()->GetType(), b2_kinematicBody);
    EXPECT_EQ(knife->getBodyTag(), 0x500 | 22);

    // Updates the knife during the world steps, so its own logic runs along with the physics.
    auto owner = [knife](float dt) { knife->update(dt); };
    worldFrames(15, owner);
    // The 15 frames count as half a second, so at half speed the knife has moved a quarter of
    // normalSpeed to the left.
    EXPECT_NEAR(knife->getPositionX(), 1500.0f - 0.5f * GlobalData::normalSpeed * 0.5f, 0.5f);
    *static_cast<int*>(knife->getUserData()) = 1; // hit the hero
    worldFrames(15, owner);
    // The touched state stays at 1 and the body stays enabled, so the second half second covers
    // the same distance again.
    EXPECT_EQ(knife->getState(), 1);
    EXPECT_TRUE(knife->checkState());
    EXPECT_TRUE(knife->getPhysicsBody()->IsEnabled());
    EXPECT_NEAR(knife->getPositionX(), 1500.0f - 0.5f * GlobalData::normalSpeed, 1.0f);
}

// A named way to make one kind of missile. It is a function rather than an object because the
// tests need a new missile for each pass.
struct tagMISSILE_CASE
{
    const char* name;
    std::function<NpcBase*()> make;
};

class RivalMissileTest : public BombsTest, public ::testing::WithParamInterface<tagMISSILE_CASE>
{
};

TEST_P(RivalMissileTest, MissileFliesByTheSideAndEndsPastItsThreshold)
{
    GlobalData* data = GlobalData::getInstance();
    data->setDistance(1000.0f);
    for (bool wolf : {false, true}) {
        SCOPED_TRACE(wolf ? "wolf side" : "rabbit side");
        data->setWolfPlayer(wolf);
        NpcBase* missile = GetParam().make();
        ASSERT_NE(missile, nullptr);
        place(missile, 1600.0f, 200.0f);
        // The wolf side fires to the left at half the normal speed, the rabbit side to the right
        // at 1.75 times.
        const float speed = GlobalData::normalSpeed * (wolf ? -0.5f : 1.75f);
        EXPECT_NEAR(missile->getVelocity().x, speed, 0.01f);
        // Just short of the threshold in the flight direction, then past it.
        const float threshold = 1000.0f + (wolf ? GlobalData::sLeftTH : GlobalData::sRightTH);
        missile->locateTo(threshold + (wolf ? 1.0f : -1.0f), 200.0f);
        missile->update(kFrame);
        EXPECT_EQ(missile->getState(), 0);
        missile->locateTo(threshold + (wolf ? -1.0f : 1.0f), 200.0f);
        missile->update(kFrame);
        EXPECT_EQ(missile->getState(), -1);
        missile->removeFromParent();
    }
}

TEST_P(RivalMissileTest, TouchedMissileIsFinishedOnTheNextUpdateMidScreen)
{
    NpcBase* missile = place(GetParam().make(), 640.0f, 200.0f);
    *static_cast<int*>(missile->getUserData()) = 1;
    missile->update(kFrame);
    // At x 640 the touch alone ends the missile, and its body is switched off in the same update.
    EXPECT_EQ(missile->getState(), -1);
    EXPECT_FALSE(missile->getPhysicsBody()->IsEnabled());
}

TEST_P(RivalMissileTest, MissileOutsideTheRemovalLinesIsFinished)
{
    // One position far to the left and one far to the right; a single update finishes the missile
    // at either.
    for (float x : {-1281.0f, 2561.0f}) {
        NpcBase* missile = place(GetParam().make(), x, 200.0f);
        missile->update(kFrame);
        EXPECT_EQ(missile->getState(), -1) << x;
        missile->removeFromParent();
    }
}

// The last argument names each run after its kind. GoogleTest needs these names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RivalMissileTest,
    ::testing::Values(tagMISSILE_CASE{"leaf", [] { return static_cast<NpcBase*>(BombLeaf::create()); }},
                      tagMISSILE_CASE{"banana", [] { return static_cast<NpcBase*>(BombBanana::create()); }},
                      tagMISSILE_CASE{"stone", [] { return static_cast<NpcBase*>(BombStone::create()); }}),
    [](const ::testing::TestParamInfo<tagMISSILE_CASE>& info) { return std::string(info.param.name); });

TEST_F(BombsTest, MissilesKeepTheFrameGuard)
{
    BombLeaf* missile = place(BombLeaf::create(), 640.0f, 200.0f);
    *static_cast<int*>(missile->getUserData()) = 1;
    // Without a guard, this update would turn the touched state 1 into -1, as in the test above.
    GlobalData::sbWaitForFirstLanding = true;
    missile->update(kFrame);
    EXPECT_EQ(missile->getState(), 1);
    // Cleared so that the second update is held back by the pause flag alone.
    GlobalData::sbWaitForFirstLanding = false;
    GlobalData::setPauseFlags(1);
    missile->update(kFrame);
    EXPECT_EQ(missile->getState(), 1);
}

} // namespace
