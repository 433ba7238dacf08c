/*
 * Checks how fast and from how far pickups, coins and gold are pulled to the magnet point above
 * the hero. Each table case places one object at an offset from that point, calls its update()
 * once and turns the distance moved into a velocity. The drift expected for its kind is
 * subtracted, and what is left must have the tabled speed and point towards the magnet point. A
 * separate test reads the coin's speed curve directly from Coin::magnetVelocity().
 */
#include "objects/ObjectTest.h"

#include "data/GlobalData.h"
#include "foundation/AtlasImage.h"
#include "objects/Coin.h"
#include "objects/Gold.h"
#include "objects/Leaf.h"
#include "objects/TestPlayer.h"
#include "platform/Sprite.h"

#include <cmath>
#include <string>

namespace {

// The hero stands at (1000, 100): the magnet point is (1000, 160).
const pf::Vec2 kMagnetPoint(1000.0f, 160.0f);

enum OBJECT_KIND
{
    PICKUP,
    COIN,
    AUTO_COIN,
    GOLD,
};

// One row of the table. A speed of 0 means that the object must not move at all, so neither pull
// nor drift is expected.
struct tagMAGNET_CASE
{
    const char* name;
    OBJECT_KIND kind;
    bool rainbow;
    bool magnet;      // GlobalData::sbAttractive
    float screenLeft; // the run distance (or the rainbow distance)
    pf::Vec2 offset;  // from the magnet point
    float speed;      // expected pull speed without the drift; 0: not pulled
};

class MagnetsTest : public ObjectTest, public ::testing::WithParamInterface<tagMAGNET_CASE>
{
protected:
    void SetUp() override
    {
        ObjectTest::SetUp();
        AtlasImage::createAtlasImage("Configs/gameItem_atlas.plist");
        TestPlayer* hero = TestPlayer::create();
        // The magnet point lies 60 px above the hero's position, hence the subtraction.
        hero->setPosition(kMagnetPoint - pf::Vec2(0.0f, 60.0f));
        m_layer->addChild(hero);
        GlobalData::spPlayer = hero;
        GlobalData::sbWaitForFirstLanding = false;
        GlobalData::scrollingSpeed = 400.0f;
    }
};

TEST_P(MagnetsTest, PullSpeedAndReach)
{
    const tagMAGNET_CASE& c = GetParam();
    GlobalData::bRainbowMode = c.rainbow;
    GlobalData::sbAttractive = c.magnet;
    // The same left edge goes into both distances, so a row means the same screen with and without
    // the rainbow.
    GlobalData::rainbowDistance = c.screenLeft;
    GlobalData::getInstance()->setDistance(c.screenLeft);
    const float n = GlobalData::normalSpeed;
    // The expected speeds in the table are worked out with 530, so another normal speed would make
    // them meaningless.
    ASSERT_FLOAT_EQ(n, 530.0f);

    const pf::Vec2 start = kMagnetPoint + c.offset;
    pf::Node* object = nullptr;
    // A pulled coin or gold piece also keeps up with the run: 1.5 * 530 = 795 in rainbow mode,
    // otherwise the scrolling speed of 400. Pickups have no such share and set it to 0 below.
    float drift = c.rainbow ? 1.5f * n : GlobalData::scrollingSpeed;
    if (c.kind == PICKUP) {
        object = place(Leaf::create(), start.x, start.y);
        drift = 0.0f;
    } else if (c.kind == GOLD) {
        object = Gold::create();
        object->setPosition(start);
        m_layer->addChild(object);
    } else {
        pf::Sprite* array = pf::Sprite::create();
        // The coin sits at (64, 0) inside its array, so the array is shifted back by 64 to bring
        // the coin to the start point. This shows that the pull works with the world position and
        // not with the local one.
        array->setPosition(start - pf::Vec2(64.0f, 0.0f));
        m_layer->addChild(array);
        object = Coin::create(c.kind == AUTO_COIN ? 1 : 0, 0);
        ASSERT_NE(object, nullptr);
        object->setPosition(64.0f, 0.0f);
        array->addChild(object);
    }
    const pf::Vec2 before = object->getPosition();
    object->update(kFrame);
    const pf::Vec2 moved = (object->getPosition() - before) / kFrame;
    if (c.speed == 0.0f) {
        EXPECT_EQ(moved, pf::Vec2(0.0f, 0.0f));
        return;
    }
    const pf::Vec2 pull = moved - pf::Vec2(drift, 0.0f);
    EXPECT_NEAR(std::sqrt(pull.x * pull.x + pull.y * pull.y), c.speed, 0.5f);
    // The offset points away from the magnet point, so a negative dot product means that the pull
    // goes back towards it.
    EXPECT_LT(pull.x * c.offset.x + pull.y * c.offset.y, 0.0f) << "towards the magnet point";
}

// With n = 530 and d the distance, pickups expect 2.25n - d: 1092.5 at 100, and 1.8n = 954 at 450,
// beyond 0.45n = 238.5. Coins and gold expect 3.25n - d, so gold at 199 gets 1722.5 - 199 =
// 1523.5, and far coins 2.8n = 1484. The reach excludes its own limit: (300, 400) is exactly 500
// away and is not pulled. In the rainbow 200² + 200² = 80000 is out, while 200² + 199² = 79601 is
// in. With the left edge at 0, x = 1000 + 280 = 1280 is already past the right border.
INSTANTIATE_TEST_SUITE_P(
    Table, MagnetsTest,
    ::testing::Values(
        tagMAGNET_CASE{"PickupAt450", PICKUP, false, true, 800.0f, pf::Vec2(450.0f, 0.0f), 954.0f},
        tagMAGNET_CASE{"PickupNearIsFaster", PICKUP, false, true, 800.0f, pf::Vec2(0.0f, 100.0f), 2.25f * 530 - 100},
        tagMAGNET_CASE{"PickupAtRadius500", PICKUP, false, true, 800.0f, pf::Vec2(300.0f, 400.0f), 0.0f},
        tagMAGNET_CASE{"PickupPastTheRightBorder", PICKUP, false, true, 0.0f, pf::Vec2(280.0f, 0.0f), 0.0f},
        tagMAGNET_CASE{"PickupAtTheTargetStays", PICKUP, false, true, 800.0f, pf::Vec2(0.0f, 0.0f), 0.0f},
        tagMAGNET_CASE{"PickupWithoutMagnet", PICKUP, false, false, 800.0f, pf::Vec2(100.0f, 0.0f), 0.0f},
        tagMAGNET_CASE{"CoinFarAt2_8n", COIN, false, true, 800.0f, pf::Vec2(300.0f, 0.0f), 2.8f * 530},
        tagMAGNET_CASE{"CoinNearSpeedsUp", COIN, false, true, 800.0f, pf::Vec2(0.0f, 100.0f), 3.25f * 530 - 100},
        tagMAGNET_CASE{"CoinAtRadius500", COIN, false, true, 800.0f, pf::Vec2(0.0f, 500.0f), 0.0f},
        tagMAGNET_CASE{"CoinWithoutMagnet", COIN, false, false, 800.0f, pf::Vec2(200.0f, 0.0f), 0.0f},
        tagMAGNET_CASE{"AutoAttractCoin", AUTO_COIN, false, false, 800.0f, pf::Vec2(300.0f, 0.0f), 2.8f * 530},
        tagMAGNET_CASE{"RainbowCoinAt80000", AUTO_COIN, true, false, 800.0f, pf::Vec2(200.0f, 200.0f), 0.0f},
        tagMAGNET_CASE{"RainbowCoinInside", AUTO_COIN, true, false, 800.0f, pf::Vec2(200.0f, 199.0f), 2.8f * 530},
        tagMAGNET_CASE{"GoldWithin200", GOLD, true, false, 800.0f, pf::Vec2(0.0f, 199.0f), 3.25f * 530 - 199},
        tagMAGNET_CASE{"GoldAt200", GOLD, true, false, 800.0f, pf::Vec2(0.0f, 200.0f), 0.0f},
        tagMAGNET_CASE{"GoldWithMagnetOutsideRainbow", GOLD, false, true, 800.0f, pf::Vec2(150.0f, 0.0f),
                       3.25f * 530 - 150},
        tagMAGNET_CASE{"GoldPastTheRightBorder", GOLD, true, false, 0.0f, pf::Vec2(290.0f, 0.0f), 0.0f}),
    [](const ::testing::TestParamInfo<tagMAGNET_CASE>& info) { return std::string(info.param.name); });

// The two parts of the curve meet without a jump: at d = 0.45n, 3.25n - d is 2.8n.
TEST(MagnetCurveTest, CoinSpeedIsThreeAndAQuarterNAtTheMagnetPointAndTwoPointEightFromPointFourFiveN)
{
    GlobalData::normalSpeed = 530.0f;
    GlobalData::bRainbowMode = false;
    // Without scrolling the velocity is the pull alone, until the rainbow adds its 1.5n: 2.8n +
    // 1.5n = 2279.
    GlobalData::scrollingSpeed = 0.0f;
    const pf::Vec2 right(1.0f, 0.0f);
    EXPECT_FLOAT_EQ(Coin::magnetVelocity(right, 0.0f).x, 3.25f * 530.0f);
    EXPECT_FLOAT_EQ(Coin::magnetVelocity(right, 0.45f * 530.0f).x, 2.8f * 530.0f);
    EXPECT_FLOAT_EQ(Coin::magnetVelocity(right, 1000.0f).x, 2.8f * 530.0f);
    GlobalData::bRainbowMode = true;
    EXPECT_FLOAT_EQ(Coin::magnetVelocity(right, 1000.0f).x, 2.8f * 530.0f + 1.5f * 530.0f);
    // This test has no fixture to reset the global, so it puts the mode back itself.
    GlobalData::bRainbowMode = false;
}

} // namespace
