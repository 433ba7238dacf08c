/*
 * Steps single coins and gold pieces frame by frame near or far from a hero and checks how they
 * are picked, fly or pop, and get counted. A pick takes two updates: the first marks the touch and
 * sends HIT_NPC, the next starts the flight in the effect layer, or the pop of a gem in place.
 * GET_COIN_ANIMATION follows at the end with the amount. The hero pointer, the first-landing flag
 * and the pause flags are shared statics in GlobalData, so heroAt has to run before an update that
 * is meant to act.
 */
#include "objects/ObjectTest.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "foundation/AtlasImage.h"
#include "objects/Coin.h"
#include "objects/Gold.h"
#include "objects/TestPlayer.h"
#include "platform/audio/AudioEngine.h"
#include "platform/actions/MoveBy.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/nodes/Sprite.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class CoinsAndGoldTest : public ObjectTest
{
protected:
    void SetUp() override
    {
        ObjectTest::SetUp();
        AtlasImage::createAtlasImage("Configs/gameItem_atlas.plist");
        recordInt(UserEvent::HIT_NPC);
        recordInt(UserEvent::GET_COIN_ANIMATION);
        m_effectLayer = makeEffectLayer();
        m_array = pf::Sprite::create();
        m_array->setPosition(1000.0f, 100.0f);
        m_layer->addChild(m_array);
        // With the array at world x 1000, its origin shows at screen x 200.
        GlobalData::getInstance()->setDistance(800.0f);
    }

    // Also clears the first-landing flag, so a test that needs the flag set has to do so after
    // this call. The null check is an EXPECT because a gtest ASSERT can't be used in a function
    // that returns a value.
    TestPlayer* heroAt(float x, float y)
    {
        TestPlayer* hero = TestPlayer::create();
        EXPECT_NE(hero, nullptr);
        hero->setPosition(x, y);
        m_layer->addChild(hero);
        GlobalData::spPlayer = hero;
        GlobalData::sbWaitForFirstLanding = false; // the hero waits for its landing
        return hero;
    }

    // A coin of the array at (x, y) inside it (world (1000 + x, 100 + y)).
    Coin* coinAt(float x, float y, int autoAttract = 0, int kind = 0)
    {
        Coin* coin = Coin::create(autoAttract, kind);
        EXPECT_NE(coin, nullptr);
        coin->setPosition(x, y);
        m_array->addChild(coin);
        return coin;
    }

    // The coin array's frame: update every coin, then the engine.
    void coinFrames(int frames, const std::vector<Coin*>& coins)
    {
        // The engine moves on by one frame after the coins' updates. An empty list runs the engine
        // alone, which advances actions but no coin logic.
        stepFrames(frames, [this, coins](float dt) {
            for (Coin* coin : coins) {
                coin->update(dt);
            }
        });
    }

    pf::Node* m_effectLayer = nullptr;
    // Stands in for the coin array. It is a plain sprite, so a coin's update runs just when a test
    // calls it.
    pf::Sprite* m_array = nullptr;
};

TEST_F(CoinsAndGoldTest, CoinFramesComeFromTheItemSheetAndTheIndexStartsAtZero)
{
    Coin* coin = Coin::create(0, 0);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getIndex(), 0u);
    EXPECT_FALSE(coin->isGem());
    EXPECT_EQ(*static_cast<int*>(coin->getUserData()), 0);
    Coin* gem = Coin::create(1, 1);
    ASSERT_NE(gem, nullptr);
    EXPECT_TRUE(gem->isGem());
    EXPECT_NE(coin->getTextureRect(), gem->getTextureRect());

    // Without the sheet there is no frame to build from, and create gives null. This has to stay
    // last, as no coin can be made after it.
    AtlasImage::removeAllAtlasImages();
    EXPECT_EQ(Coin::create(0, 0), nullptr);
}

TEST_F(CoinsAndGoldTest, TouchedCoinReportsOnceThenFliesToTheCounterOnTheNextUpdate)
{
    // The hero's rectangle is 50 px wide around its x and 120 px high from its y, here 985 to 1035
    // by 80 to 200. The coin at world (1000, 100) lies inside.
    heroAt(1010.0f, 80.0f);
    Coin* coin = coinAt(0.0f, 0.0f);
    coin->update(kFrame);
    EXPECT_EQ(coin->getTouchState(), 1);
    EXPECT_EQ(intsOf(UserEvent::HIT_NPC), std::vector<int>{1});
    EXPECT_EQ(coin->getParent(), m_array);

    // Its screen place: array + coin - (distance, vertical offset).
    const float vert = GlobalData::getInstance()->getVertPosY();
    EXPECT_EQ(coin->calcScreenSpaceCoord(), pf::Vec2(1000.0f - 800.0f, 100.0f - vert));
    // The coin changes parent here, from array coordinates to screen coordinates. Its position is
    // converted in the same step, or it would jump to another place on the screen.
    coin->update(kFrame);
    EXPECT_EQ(coin->getTouchState(), 2);
    EXPECT_EQ(coin->getParent(), m_effectLayer);
    EXPECT_EQ(coin->getPosition(), pf::Vec2(1000.0f - 800.0f, 100.0f - vert)) << "no jump onto the HUD";
    EXPECT_EQ(coin->calcScreenSpaceCoord(), coin->getPosition());
    coinFrames(1, {});
    EXPECT_EQ(intsOf(UserEvent::HIT_NPC).size(), 1u);

    // The leading 1 is the frame already run by coinFrames above. The total is the 0.9 s flight
    // plus about one frame.
    const int frames = 1 + stepUntil([coin] { return coin->canRemove(); }, 60, [coin](float dt) { coin->update(dt); });
    EXPECT_NEAR(frames * kFrame, 0.9f + kFrame, 0.05f);
    EXPECT_EQ(intsOf(UserEvent::GET_COIN_ANIMATION), std::vector<int>{1});
    // The flight ends 48 px from the left edge and 48 px below the top.
    EXPECT_NEAR(coin->getPositionX(), 48.0f, 0.01f);
    EXPECT_NEAR(coin->getPositionY(), GlobalData::sScreenHeight - 48.0f, 0.01f);
    EXPECT_EQ(intsOf(UserEvent::HIT_NPC).size(), 1u);
}

TEST_F(CoinsAndGoldTest, OnlyOneFlightStartsPerTenthOfASecondTheOthersAreCountedLater)
{
    // The hero stands far away, so the touch states written below are the sole trigger.
    heroAt(5000.0f, 0.0f);
    Coin* first = coinAt(0.0f, 0.0f);
    Coin* second = coinAt(64.0f, 0.0f);
    Coin* third = coinAt(128.0f, 0.0f);
    *static_cast<int*>(first->getUserData()) = 1; // touched, as the pick test would
    coinFrames(1, {first}); // the flight starts at game time 0
    *static_cast<int*>(second->getUserData()) = 1;
    coinFrames(1, {first, second}); // one frame later: inside the window
    EXPECT_TRUE(first->isVisible());
    // A coin refused a flight is hidden but still goes to state 2, so it stays in the normal
    // course and is counted after a delay.
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(second->getTouchState(), 2);

    coinFrames(3, {first, second}); // 0.133 s after the second's start
    EXPECT_TRUE(intsOf(UserEvent::GET_COIN_ANIMATION).empty());
    // This is the fifth engine frame since the second coin started: four gave 4/30 = 0.133 s
    // without an event, five give 0.167 s.
    coinFrames(1, {first, second}); // 0.167 s: the hidden one is counted
    EXPECT_EQ(intsOf(UserEvent::GET_COIN_ANIMATION), std::vector<int>{1});
    EXPECT_TRUE(second->canRemove());
    EXPECT_FALSE(first->canRemove());

    *static_cast<int*>(third->getUserData()) = 1; // past the window: flies
    // Six frames, 0.2 s, have passed since the first flight began, so the 0.1 s window is over.
    coinFrames(1, {first, third});
    EXPECT_TRUE(third->isVisible());
    stepUntil([first] { return first->canRemove(); }, 60, [first, third](float dt) {
        first->update(dt);
        third->update(dt);
    });
    // One entry is the hidden second coin, the other the first. The third started 0.2 s after the
    // first and is still flying.
    EXPECT_EQ(intsOf(UserEvent::GET_COIN_ANIMATION), (std::vector<int>{1, 1}));
}

TEST_F(CoinsAndGoldTest, GemReportsTypeOneAndPopsWhereItIsInsteadOfFlying)
{
    heroAt(1010.0f, 80.0f);
    Coin* gem = coinAt(0.0f, 0.0f, 0, 1);
    coinFrames(2, {gem});
    EXPECT_EQ(intsOf(UserEvent::HIT_NPC), std::vector<int>{1});
    EXPECT_EQ(gem->getParent(), m_array);
    // The pop began on the second of the two frames above, so six engine frames, 0.2 s, have run
    // when the height and scale are read. That is halfway through its 0.4 s.
    coinFrames(5, {gem}); // 0.2 s of pop
    EXPECT_NEAR(gem->getPositionY(), 240.0f, 0.01f);
    EXPECT_NEAR(gem->getScale(), 1.5f, 1e-3f);
    const int frames = stepUntil([gem] { return gem->canRemove(); }, 30, [gem](float dt) { gem->update(dt); });
    // Seven frames ran before the loop. The extra frame in the sum is the one that only registered
    // the touch.
    EXPECT_NEAR((7 + frames) * kFrame, 0.4f + kFrame, 0.05f);
    EXPECT_EQ(intsOf(UserEvent::GET_COIN_ANIMATION), std::vector<int>{1});
}

TEST_F(CoinsAndGoldTest, NothingMovesOrIsTakenBeforeTheFirstLandingOrWhilePaused)
{
    heroAt(1010.0f, 80.0f);
    GlobalData::sbAttractive = true;
    // At world x 1100 the coin is outside the hero's rectangle, so it would move by attraction,
    // while the gold at (1015, 90) would be taken on the spot.
    Coin* coin = coinAt(100.0f, 0.0f);
    Gold* gold = Gold::create();
    ASSERT_NE(gold, nullptr);
    gold->setPosition(1015.0f, 90.0f);
    m_layer->addChild(gold);
    // Round 0 waits for the landing without a pause; round 1 is paused after the landing. Each
    // guard is thus tested alone.
    for (int guard = 0; guard < 2; ++guard) {
        GlobalData::sbWaitForFirstLanding = guard == 0;
        GlobalData::setPauseFlags(guard == 1 ? 1u : 0u);
        for (int i = 0; i < 5; ++i) {
            coin->update(kFrame);
            gold->update(kFrame);
        }
        EXPECT_EQ(coin->getPosition(), pf::Vec2(100.0f, 0.0f));
        EXPECT_EQ(coin->getTouchState(), 0);
        EXPECT_EQ(gold->getState(), 0);
    }
    GlobalData::setPauseFlags(0);
    // One update with both guards lifted does act, which shows that the guards were what held the
    // two back.
    coin->update(kFrame);
    gold->update(kFrame);
    EXPECT_NE(coin->getPosition(), pf::Vec2(100.0f, 0.0f));
    EXPECT_EQ(gold->getState(), 1);
}

TEST_F(CoinsAndGoldTest, CoinSoundsAskedForWithinATenthOfASecondPlayOnce)
{
    auto coinSounds = [] {
        int count = 0;
        for (int id : pf::AudioEngine::getAudioIds()) {
            count += pf::AudioEngine::getFile(id) == Coin::kSound ? 1 : 0;
        }
        return count;
    };
    GlobalData::getInstance()->setEnableSound(1);
    // The throttle reads game time: frames of game time, not the wall clock.
    pf::Engine* engine = pf::Engine::getInstance();
    ASSERT_EQ(engine->getGameTime(), 0.0);
    Coin::playSoundEffect(); // the first one plays at once
    EXPECT_EQ(coinSounds(), 1);
    engine->step(0.05f);
    Coin::playSoundEffect();
    EXPECT_EQ(coinSounds(), 1);
    engine->step(0.06f);
    // Now 0.11 s after the sound that played but 0.06 s after the refused one. It plays, so a
    // refused request does not restart the window.
    Coin::playSoundEffect();
    EXPECT_EQ(coinSounds(), 2);
}

TEST_F(CoinsAndGoldTest, GoldIsTakenAtItsPositionFliesUnthrottledAndCountsFive)
{
    TestPlayer* hero = heroAt(2000.0f, 100.0f); // bound rectangle (1975, 100, 50, 120)
    struct tagCASE
    {
        pf::Vec2 at;
        bool taken;
    } cases[] = {
        {pf::Vec2(1975.0f, 100.0f), true}, // corner: edges count
        {pf::Vec2(2025.0f, 220.0f), true},
        {pf::Vec2(2000.0f, 160.0f), true},
        {pf::Vec2(1974.0f, 160.0f), false},
        {pf::Vec2(2000.0f, 221.0f), false},
    };
    // Each piece gets a single update, enough for the touch and its event but not for the flight,
    // so none of them adds to the counts checked at the end.
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        Gold* gold = Gold::create();
        gold->setPosition(c.at);
        m_layer->addChild(gold);
        gold->update(kFrame);
        EXPECT_EQ(gold->getState(), c.taken ? 1 : 0);
        gold->removeFromParent();
    }
    // Gold reports itself as 18, where coins and gems report 1. Three of the five positions are
    // inside or on the edge.
    EXPECT_EQ(intsOf(UserEvent::HIT_NPC), (std::vector<int>{18, 18, 18}));

    Gold* a = Gold::create();
    Gold* b = Gold::create();
    a->setPosition(2000.0f, 150.0f);
    b->setPosition(2010.0f, 150.0f);
    m_layer->addChild(a);
    m_layer->addChild(b);
    // The first frame takes both pieces and the second starts both flights together. A second coin
    // would be hidden here.
    stepFrames(2, [a, b](float dt) {
        a->update(dt);
        b->update(dt);
    });
    EXPECT_EQ(a->getParent(), m_effectLayer);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    stepUntil([a, b] { return !a->checkState() && !b->checkState(); }, 60, [a, b](float dt) {
        a->update(dt);
        b->update(dt);
    });
    EXPECT_EQ(intsOf(UserEvent::GET_COIN_ANIMATION), (std::vector<int>{5, 5}));
    (void)hero;
}

TEST_F(CoinsAndGoldTest, GoldPulsesByOnePointOneFiveAfterAShortWait)
{
    Gold* gold = Gold::create();
    ASSERT_NE(gold->getChild(), nullptr);
    m_layer->addChild(gold);
    stepFrames(5); // 0.17 s: still waiting
    EXPECT_FLOAT_EQ(gold->getChild()->getScale(), 1.0f);
    float largest = 0.0f;
    // The frame of the peak isn't fixed by the test, so it keeps the largest scale seen over 24
    // frames, 0.8 s.
    for (int i = 0; i < 24; ++i) {
        stepFrames(1);
        largest = std::max(largest, gold->getChild()->getScale());
    }
    EXPECT_NEAR(largest, 1.15f, 0.01f);
    EXPECT_TRUE(gold->getPickRect().size.width == 0.0f && gold->getPickRect().size.height == 0.0f);
    // With a null argument this still sets the pick rectangle, 78 px square and centred on the
    // piece, but makes no body. Before the call the rectangle is empty, and gold is then taken by
    // its position alone.
    gold->initPhysicsBody(nullptr);
    EXPECT_EQ(gold->getPickRect(), pf::Rect(-39.0f, -39.0f, 78.0f, 78.0f));
    EXPECT_EQ(gold->getPhysicsBody(), nullptr);
}

TEST_F(CoinsAndGoldTest, GoldStandsStillBetweenPauseAndResume)
{
    heroAt(5000.0f, 0.0f);
    Gold* gold = Gold::create();
    gold->setPosition(1000.0f, 300.0f);
    m_layer->addChild(gold);
    gold->runAction(pf::MoveBy::create(1.0f, pf::Vec2(100.0f, 0.0f)));
    // No pause flag is set: the event by itself has to stop the running move, and the resume event
    // has to let it go on.
    dispatchPlain(UserEvent::PAUSE_GAME);
    stepFrames(10);
    EXPECT_EQ(gold->getPosition(), pf::Vec2(1000.0f, 300.0f));
    dispatchPlain(UserEvent::RESUME_GAME);
    stepFrames(10);
    EXPECT_GT(gold->getPositionX(), 1000.0f);
}

} // namespace
