// The boss bonus run in its own Box2D world: the countdown, the first-time
// guide, throws, coins for hits, the catch of each side, the wolf side's
// escape, the bitten rabbit's end, and hits and kills from inside the step.
#include "BonusRunFixture.h"

#include "SceneLogic/PhysicsScene.h"
#include "SceneLogic/RabbitVsBoss.h"
#include "SceneLogic/WolfVsBoss.h"
#include "SceneWrapper.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "hud/IconButton.h"
#include "hud/ProgressBar.h"
#include "hud/PropItemWrapper.h"
#include "hud/UICoinEffect.h"
#include "objects/BossBombBase.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/nodes/Sprite.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"
#include "units/RabbitBoss.h"
#include "units/WolfBoss.h"

#include <box2d/b2_world.h>

namespace {

// Pushes either side's boss run and steps it to the points the tests start from. The base scene
// below counts as one, so a scene count above 1 means the boss run is still on the stack.
class BossRunTest : public BonusRunFixture
{
protected:
    // A fatal gtest check cannot be used in a function that returns a value, so a failed create is
    // reported here and handed back as null for the caller to assert on. On success the layer has
    // been entered with a step of no length, so its clock still shows the full 20 seconds.
    template <class Layer>
    Layer* pushRun()
    {
        SceneWrapper* scene = SceneWrapper::create();
        Layer* layer = Layer::create();
        EXPECT_NE(layer, nullptr);
        if (layer == nullptr)
            return nullptr;
        scene->addChild(layer);
        push(scene);
        return layer;
    }
    static void untilLanded()
    {
        // Allows 60 frames, two seconds, for the landing that the run waits for.
        for (int i = 0; i < 60 && GlobalData::sbWaitForFirstLanding; ++i)
            frames(1);
        EXPECT_FALSE(GlobalData::sbWaitForFirstLanding);
    }
    // Runs frames until the bonus scene has popped (at most `seconds`);
    // returns the seconds it took.
    static float untilPopped(float seconds)
    {
        float t = 0.0f;
        // Running out of time also ends the loop, so callers that need the pop itself check the
        // scene count afterwards.
        while (sceneCount() > 1 && t < seconds) {
            frames(1);
            t += kFrame;
        }
        frames(1);
        // The run below would clear the flag on its way back.
        GlobalData::bRainbowMode = false;
        return t;
    }
};

TEST_F(BossRunTest, CountdownShowsWholeSecondsAndNeverANegativeOne)
{
    auto* layer = pushRun<RabbitVsBoss>();
    ASSERT_NE(layer, nullptr);
    // A dead boss neither catches nor escapes: the run lasts its time.
    layer->getBoss()->addBuffEx(BUFF_DEAD, 30.5f, 7, 0);
    EXPECT_FALSE(GlobalData::getInstance()->getWolfPlayer());
    EXPECT_TRUE(GlobalData::bRainbowMode);
    EXPECT_EQ(GlobalData::spPlayer, layer->getPlayer());
    PropItemWrapper* timer = layer->getTimerCounter();
    ASSERT_NE(timer, nullptr);
    EXPECT_FLOAT_EQ(timer->getTargetNumber(), 20.0f);
    // The counter shows the time left rounded down: after one frame 19.97 seconds remain and it
    // reads 19.
    frames(1);
    EXPECT_FLOAT_EQ(timer->getTargetNumber(), 19.0f);
    float lowest = 20.0f;
    float t = 0.0f;
    // The run outlives its clock by the end ramp and the fade. The lowest value is therefore
    // followed until the scene has gone, which is where a counter that kept running would drop
    // below 0.
    while (sceneCount() > 1 && t < 25.0f) {
        frames(1);
        t += kFrame;
        lowest = std::min(lowest, timer->getTargetNumber());
    }
    EXPECT_FLOAT_EQ(lowest, 0.0f);
    // 20 seconds of play, 1 of end ramp and 0.5 of fade make 21.5. The tolerance also takes in the
    // frame stepped before the count began.
    EXPECT_NEAR(t, 20.0f + 1.0f + 0.5f, 0.2f);
    EXPECT_EQ(sceneCount(), 1u);
}

TEST_F(BossRunTest, GuideFreezesTheRunUntilTheFirstPressThrows)
{
    // 0xFF leaves bit 0x100 clear, the one that marks this guide as seen.
    GlobalData::setGuideFlags(0xFF);
    auto* layer = pushRun<WolfVsBoss>();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->isGuideShown());
    ASSERT_NE(layer->getGuideLayer(), nullptr);
    EXPECT_EQ(layer->getButton1()->getParent(), layer->getGuideLayer());
    EXPECT_FALSE(layer->getButton1()->isEnabled());
    const pf::Vec2 boss = layer->getBoss()->getPosition();
    // The buttons wake up about half a second in: 14 frames are 0.47 s and still too early, 16
    // frames are 0.53 s.
    frames(14);
    EXPECT_FALSE(layer->getButton2()->isEnabled());
    frames(2);
    EXPECT_TRUE(layer->getButton1()->isEnabled());
    EXPECT_TRUE(layer->getButton2()->isEnabled());
    // The guide has now been up for 46 frames, a second and a half, yet the clock, the distance
    // and the boss must stand exactly where they started.
    frames(30);
    EXPECT_FLOAT_EQ(layer->getTimeLeft(), 20.0f);
    EXPECT_FLOAT_EQ(GlobalData::rainbowDistance, 0.0f);
    EXPECT_EQ(layer->getBoss()->getPosition(), boss);

    // The one press does everything: it closes the guide, marks it as seen, gives the buttons back
    // to the UI layer and already counts as a throw.
    layer->onClickBtn2Handler(nullptr);
    EXPECT_FALSE(layer->isGuideShown());
    EXPECT_EQ(layer->getGuideLayer(), nullptr);
    EXPECT_NE(GlobalData::getGuideFlags() & 0x100u, 0u);
    EXPECT_EQ(layer->getButton1()->getParent(), layer->getUILayer());
    EXPECT_EQ(layer->getButton2()->getParent(), layer->getUILayer());
    EXPECT_TRUE(layer->getPlayer()->hasBuff(BUFF_THROW));
    // Two frames are 0.067 s and the third makes 0.1 s, so the item has to appear on exactly that
    // one.
    frames(2);
    EXPECT_TRUE(layer->getThrownItems().empty()); // the wolf's item leaves 0.096 s after the press
    frames(1);
    ASSERT_EQ(layer->getThrownItems().size(), 1u);
    EXPECT_EQ(layer->getThrownItems().front()->getBodyTag(), 0x600 + 11);
    EXPECT_LT(layer->getTimeLeft(), 20.0f);

    // For good: the next boss run has no guide.
    untilPopped(25.0f);
    ASSERT_EQ(sceneCount(), 1u);
    auto* again = pushRun<WolfVsBoss>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isGuideShown());
    EXPECT_EQ(again->getGuideLayer(), nullptr);
}

TEST_F(BossRunTest, HitsPayAtOnceAndTheCounterFollowsTheFlyingCoins)
{
    struct tagCASE
    {
        int kind;
        int coins;
        size_t flying;
        int value;
    };
    // Coins in the air times the value of each is the whole pay: 2 times 1, 10 times 10, 1 times
    // 1.
    const tagCASE cases[] = {{9, 2, 2, 1}, {7, 100, 10, 10}, {11, 1, 1, 1}};
    auto* layer = pushRun<RabbitVsBoss>();
    ASSERT_NE(layer, nullptr);
    untilLanded();
    for (const tagCASE& c : cases) {
        const int before = GlobalData::getInstance()->getNumOfCoins();
        // Read again for each case, since the counter goes on from the previous ones.
        const float shown = layer->getCoinCounter()->getTargetNumber();
        int kind = c.kind;
        // The purse is paid in full during this call, while the counter on screen waits for the
        // coins to arrive. A run that ends with coins still in the air therefore loses none.
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::ADD_COIN_EFFECT, &kind);
        EXPECT_EQ(GlobalData::getInstance()->getNumOfCoins(), before + c.coins) << c.kind;
        ASSERT_EQ(layer->getCoinEffects().size(), c.flying) << c.kind;
        for (UICoinEffect* coin : layer->getCoinEffects())
            EXPECT_EQ(coin->getAmount(), c.value) << c.kind;
        EXPECT_FLOAT_EQ(layer->getCoinCounter()->getTargetNumber(), shown) << c.kind;
        for (int i = 0; i < 120 && !layer->getCoinEffects().empty(); ++i)
            frames(1);
        EXPECT_TRUE(layer->getCoinEffects().empty()) << c.kind;
        EXPECT_FLOAT_EQ(layer->getCoinCounter()->getTargetNumber(), shown + float(c.coins)) << c.kind;
        // The arriving coins only move the counter; paying on arrival as well would show here as
        // double the amount.
        EXPECT_EQ(GlobalData::getInstance()->getNumOfCoins(), before + c.coins) << c.kind;
    }
    // Without user data: nothing.
    const size_t none = layer->getCoinEffects().size();
    pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::ADD_COIN_EFFECT, nullptr);
    EXPECT_EQ(layer->getCoinEffects().size(), none);
}

TEST_F(BossRunTest, BurstsSpreadTheirCoinsAcrossTheTop)
{
    auto* layer = pushRun<RabbitVsBoss>();
    ASSERT_NE(layer, nullptr);
    untilLanded();
    // A hit 400 px straight below the top point; the run held so that only the
    // coins' launch moves them: each leaves along (offset, 400).
    GlobalData::setPauseBits(1);
    // The top point lies midway between the hero and the boss, so a hit at that x sends an
    // unshifted coin straight up.
    const float middle = (layer->getPlayer()->getPositionX() + layer->getBoss()->getPositionX()) * 0.5f;
    struct tagCASE
    {
        int kind;
        float spacing;
        size_t count;
    };
    // Kind 9 aims its two coins 400 to the left and right of the middle. Kind 7 spreads ten in
    // steps of 384, from -1728 to 1728. Kind 11 has a single coin and no offset.
    for (const tagCASE& c : {tagCASE{9, 800.0f, 2}, tagCASE{7, 384.0f, 10}, tagCASE{11, 0.0f, 1}}) {
        layer->addCoinEffect(c.kind, pf::Vec2(middle, 320.0f));
        ASSERT_EQ(layer->getCoinEffects().size(), c.count) << c.kind;
        std::vector<pf::Vec2> from;
        for (UICoinEffect* coin : layer->getCoinEffects())
            from.push_back(coin->getPosition());
        frames(1);
        for (size_t i = 0; i < c.count; ++i) {
            const pf::Vec2 d = layer->getCoinEffects()[i]->getPosition() - from[i];
            // Centres the row on 0: with two coins the factors are -0.5 and 0.5, which at a
            // spacing of 800 gives -400 and 400, and so slopes of -1 and 1 over the height of 400.
            const float offset = (float(i) - float(c.count - 1) * 0.5f) * c.spacing;
            // Checked first because the next line divides by it.
            ASSERT_GT(d.y, 0.0f) << c.kind;
            EXPECT_NEAR(d.x / d.y, offset / 400.0f, 0.01f) << c.kind << " " << i;
        }
        // Empties the list so that the next kind's count and indexes start from 0.
        layer->clearCoinEffects();
    }
    // The pause bits are static, so the hold has to be lifted by hand.
    GlobalData::clearPauseBits(1);
}

// On the rabbit's side the boss comes from behind and bites the hero; on the wolf's side the hero
// catches a boss that is ahead. CATCH thus marks whoever grabs and BITTEN whoever is grabbed.
TEST_F(BossRunTest, CatchOnEachSide)
{
    {
        auto* layer = pushRun<RabbitVsBoss>();
        ASSERT_NE(layer, nullptr);
        untilLanded();
        PlayerBase* hero = layer->getPlayer();
        EnemyBase* boss = layer->getBoss();
        boss->locateTo(hero->getPositionX() - 150.0f, hero->getPositionY());
        frames(1);
        EXPECT_TRUE(boss->hasBuff(BUFF_CATCH));
        EXPECT_TRUE(hero->hasBuff(BUFF_BITTEN));
        EXPECT_FALSE(layer->getButton1()->isEnabled());
        // The buttons have to stay off through the catch and not only on its first frame.
        frames(20);
        EXPECT_FALSE(layer->getButton1()->isEnabled());
        EXPECT_FALSE(layer->getButton2()->isEnabled());
        // Lets the rabbit's run pop, so that the second side is pushed over the base scene alone.
        untilPopped(10.0f);
    }
    {
        auto* layer = pushRun<WolfVsBoss>();
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(GlobalData::getInstance()->getWolfPlayer());
        untilLanded();
        PlayerBase* hero = layer->getPlayer();
        EnemyBase* boss = layer->getBoss();
        boss->locateTo(hero->getPositionX() + 150.0f, hero->getPositionY());
        frames(1);
        EXPECT_TRUE(hero->hasBuff(BUFF_CATCH));
        EXPECT_TRUE(boss->hasBuff(BUFF_BITTEN));
        EXPECT_FALSE(layer->getButton2()->isEnabled());
    }
}

TEST_F(BossRunTest, WolfSideEndsWhenTheBossEscapes)
{
    auto* layer = pushRun<WolfVsBoss>();
    ASSERT_NE(layer, nullptr);
    untilLanded();
    frames(10);
    // 200 px past the key position, counted from the distance run so far, is far enough ahead to
    // count as an escape.
    layer->getBoss()->locateTo(GlobalData::rainbowDistance + GlobalData::sKeyPos9 + 200.0f, 400.0f);
    frames(1);
    // The escape raises the end flag on one frame and the next one puts it back to 0, so the two
    // values have to be read one frame apart.
    EXPECT_EQ(layer->getEndFlag(), 1);
    frames(1);
    EXPECT_EQ(layer->getEndFlag(), 0);
    // At most 72 frames, 2.4 seconds, have gone by since the push, so it is not the clock that
    // ends this run.
    EXPECT_GT(layer->getTimeLeft(), 15.0f);
    EXPECT_LT(untilPopped(2.0f), 1.0f);
    EXPECT_EQ(sceneCount(), 1u);
}

TEST_F(BossRunTest, BittenRabbitsGhostEndsTheRunEarly)
{
    // Registered before the run is pushed, so an end event sent at any time in it is counted.
    recordIntEvent(UserEvent::BOSS_SCENE_END);
    auto* layer = pushRun<RabbitVsBoss>();
    ASSERT_NE(layer, nullptr);
    untilLanded();
    layer->getBoss()->locateTo(layer->getPlayer()->getPositionX() - 100.0f, layer->getPlayer()->getPositionY());
    const float t = untilPopped(10.0f);
    // Exactly one: the bite, the ghost and the end ramp follow one another, and only one of these
    // steps may announce the end.
    EXPECT_EQ(eventsOf(UserEvent::BOSS_SCENE_END).size(), 1u);
    // Ghost at 0.9 s, gone 1 s later, then the end ramp and the fade.
    EXPECT_NEAR(t, 0.9f + 1.0f + 1.0f + 0.5f, 0.3f);
    EXPECT_EQ(sceneCount(), 1u);
}

// Box2D locks its world during a step, and bodies must not be created or destroyed from a contact
// callback. Changes that a hit asks for are held back and carried out once the step is over, which
// this checks for both sides.
TEST_F(BossRunTest, HitsAndKillsFromInsideTheStepLandAfterIt)
{
    for (int side = 0; side < 2; ++side) {
        // The cast gives both branches a common type; the two layer classes are siblings and would
        // not convert to each other.
        VsBossBase* layer = side ? static_cast<VsBossBase*>(pushRun<WolfVsBoss>()) : pushRun<RabbitVsBoss>();
        ASSERT_NE(layer, nullptr);
        untilLanded();
        bool insideStep = false;
        // Notes whether the world is locked at the moment the hit is announced. If the event never
        // comes the flag stays false and the check fails too.
        auto* listener = pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
            UserEvent::ENEMY_EFFECT, [&](pf::EventCustom*) { insideStep = layer->getPhysicsScene()->isLocked(); });
        // A gourd right on the boss: the contact rules hit it in the next step.
        BossBombBase* gourd = BossBombBase::create(7);
        ASSERT_NE(gourd, nullptr);
        gourd->initPhysicsBody(layer->getWorld());
        const pf::Vec2 at = layer->getBoss()->getPosition() + pf::Vec2(0.0f, 100.0f);
        gourd->locateTo(at.x, at.y);
        layer->getWorldLayer()->addChild(gourd);
        frames(1);
        EXPECT_TRUE(insideStep) << side;
        EXPECT_EQ(gourd->getState(), -1) << side;
        EXPECT_TRUE(layer->getBoss()->hasBuff(BUFF_DEAD)) << side;
        // Nothing may be left waiting after the frame, or the change would reach the next step
        // late.
        EXPECT_EQ(layer->getPhysicsScene()->getPendingChangeCount(), 0u);
        // The listener refers to variables of this pass of the loop, so it must go before they do.
        pf::Engine::getInstance()->getEventDispatcher()->removeListener(listener);
        if (side == 0) {
            // The rabbit side's boss touching the hero kills it from inside the step.
            recordIntEvent(UserEvent::KILL_PLAYER);
            // A dead boss does not catch, so it has to be brought back before it can touch the
            // hero.
            layer->getBoss()->removeBuff(BUFF_DEAD);
            layer->getBoss()->locateTo(layer->getPlayer()->getPositionX(), layer->getPlayer()->getPositionY());
            frames(2);
            EXPECT_FALSE(eventsOf(UserEvent::KILL_PLAYER).empty());
            EXPECT_TRUE(layer->getPlayer()->hasBuff(BUFF_FELL));
        }
        // 25 seconds is more than a full run of 21.5, so the scene pops whichever way this side
        // ends.
        untilPopped(25.0f);
        EXPECT_EQ(sceneCount(), 1u);
    }
}

} // namespace
