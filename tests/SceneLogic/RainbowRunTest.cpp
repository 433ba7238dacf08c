// The rainbow bonus run pushed over a scene: the wait for the first landing,
// pattern placement against the coin budget (real table and one with empty
// slots), gold on the effect layer, the end after the last pattern, the pop,
// and what it does to the game data and the HUD on the way.
#include "BonusRunFixture.h"

#include "SceneLogic/RabbitRainbow.h"
#include "SceneLogic/WolfRainbow.h"
#include "SceneLogic/XBody.h"
#include "SceneWrapper.h"
#include "UserEvent.h"
#include "data/CoinArrayData.h"
#include "data/GlobalData.h"
#include "hud/MainPanel.h"
#include "objects/CoinArray.h"
#include "objects/Gold.h"
#include "platform/scene/Engine.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"
#include "platform/nodes/Sprite.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"

#include <algorithm>

namespace {

// Pushes a rainbow bonus run over the scene below and steps it frame by frame, from the fall to
// the first landing through the patterns to the pop. Progress is read from the layer's getters and
// from GlobalData, whose statics for distance, mode and landing are shared with the scene
// underneath. The HUD is a single object that the run borrows and gives back. Patterns follow the
// distance, while a budget of 128 coins limits which of them may be drawn. ProbeRainbow just opens
// the count of placed coins, so that the budget test can start close to the limit.
class ProbeRainbow : public RabbitRainbow
{
public:
    static ProbeRainbow* create()
    {
        auto* layer = new ProbeRainbow();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    using RainbowBase::m_nCoinsPlaced;
};

class RainbowRunTest : public BonusRunFixture
{
protected:
    // Pushes a rabbit-side (or wolf-side) rainbow run and returns its layer.
    template <class Layer>
    Layer* pushRun()
    {
        // The layer joins its scene before the push, so that it is in place when the scene is
        // entered. The fatal assertions need a void function, so a missing layer is reported and
        // returned as null for the caller to assert on.
        SceneWrapper* scene = SceneWrapper::create();
        Layer* layer = Layer::create();
        EXPECT_NE(layer, nullptr);
        if (layer == nullptr)
            return nullptr;
        scene->addChild(layer);
        push(scene);
        return layer;
    }
    // Frames until the hero has landed (at most 2 s).
    static void untilLanded()
    {
        // The limit of 60 frames keeps a hero that doesn't land from hanging the test; the check
        // after the loop reports it.
        for (int i = 0; i < 60 && GlobalData::sbWaitForFirstLanding; ++i)
            frames(1);
        EXPECT_FALSE(GlobalData::sbWaitForFirstLanding);
    }
};

TEST_F(RainbowRunTest, EntryStartsTheRunOnTheBorrowedHud)
{
    // Bits are set and recording begins before the push, so that the entry itself has to clear
    // them and send RESUME_GAME once.
    GlobalData::setPauseBits(3);
    recordIntEvent(UserEvent::RESUME_GAME);
    auto* layer = pushRun<RabbitRainbow>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTag(), 305419896);
    EXPECT_TRUE(GlobalData::bRainbowMode);
    EXPECT_FLOAT_EQ(GlobalData::rainbowDistance, 0.0f);
    EXPECT_TRUE(layer->isStarted());
    EXPECT_FLOAT_EQ(layer->getTimeLeft(), 10.0f);
    EXPECT_FALSE(GlobalData::anyPauseBitSet(3));
    EXPECT_EQ(eventsOf(UserEvent::RESUME_GAME).size(), 1u);
    MainPanel* hud = MainPanel::peekInstance();
    ASSERT_NE(hud, nullptr);
    // The HUD instance itself hangs under the run's content node for as long as the run lasts.
    EXPECT_EQ(hud->getParent(), layer->getContentNode());
    EXPECT_EQ(hud->getLocalZOrder(), 990);
    EXPECT_EQ(GlobalData::spPlayer, layer->getPlayer());
    EXPECT_EQ(MainPanel::getEffectLayer(), layer->getEffectLayer());
    EXPECT_EQ(hud->getUseItemFlags() & MainPanel::USE_ITEM_BIT_LAYER_READY, 0u);
    // One and a half screens: 1920 px at a width of 1280.
    EXPECT_FLOAT_EQ(layer->getNextArrayX(), 1.5f * GlobalData::sScreenWidth);
    // The light ground: x 0..W, y 80..180 in the ground node's space.
    const pf::Rect ground = layer->getGroundBody()->getRect();
    EXPECT_FLOAT_EQ(ground.origin.y, 80.0f);
    EXPECT_FLOAT_EQ(ground.origin.y + ground.size.height, 180.0f);
    EXPECT_EQ(layer->getGroundBody()->getTag(), 256);
}

TEST_F(RainbowRunTest, BeforeTheFirstLandingOnlyTheLightWorldSteps)
{
    auto* layer = pushRun<WolfRainbow>();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(GlobalData::sbWaitForFirstLanding);
    // The fall is the only thing that may change before the landing: y drops, while distance and
    // time left keep their starting values.
    const float y0 = layer->getPlayer()->getPositionY();
    frames(3);
    EXPECT_LT(layer->getPlayer()->getPositionY(), y0);
    EXPECT_FLOAT_EQ(GlobalData::rainbowDistance, 0.0f);
    EXPECT_FLOAT_EQ(layer->getTimeLeft(), 10.0f);
    EXPECT_TRUE(layer->getCoinArrays().empty());
    untilLanded();
    // The hero comes to rest exactly on the top edge of the light ground, 80 + 100 = 180.
    EXPECT_FLOAT_EQ(layer->getPlayer()->getPositionY(), 180.0f);
    frames(3);
    // The run goes at one and a half times the normal speed: with 530 px/s, three frames give 0.1
    // s x 795 = 79.5 px.
    EXPECT_NEAR(GlobalData::rainbowDistance, 3.0f * kFrame * 1.5f * GlobalData::normalSpeed, 0.5f);
    EXPECT_FLOAT_EQ(layer->getRunner()->getPositionX(), GlobalData::sKeyPos7 + GlobalData::rainbowDistance);
}

TEST_F(RainbowRunTest, FirstPatternWhenTheDistancePassesHalfAScreen)
{
    auto* layer = pushRun<RabbitRainbow>();
    ASSERT_NE(layer, nullptr);
    untilLanded();
    float before = GlobalData::rainbowDistance;
    for (int i = 0; i < 60 && layer->getCoinArrays().empty(); ++i) {
        // Read before each frame, so that the loop ends with the distances on both sides of the
        // frame that placed the pattern. Half a screen has to lie between them.
        before = GlobalData::rainbowDistance;
        frames(1);
    }
    ASSERT_EQ(layer->getCoinArrays().size(), 1u);
    const float half = 0.5f * GlobalData::sScreenWidth;
    EXPECT_LE(before, half);
    EXPECT_GT(GlobalData::rainbowDistance, half);
    CoinArray* first = layer->getCoinArrays().front();
    EXPECT_FLOAT_EQ(first->getPositionX(), 1.5f * GlobalData::sScreenWidth);
    EXPECT_FLOAT_EQ(first->getPositionY(), 264.0f);
    // A gap of 768 px follows each pattern: one 500 px wide, placed at 1920, puts the next at
    // 3188.
    EXPECT_FLOAT_EQ(layer->getNextArrayX(), first->getPositionX() + first->getTotalWidth() + 768.0f);
    // 1 to 4 gold pieces in the middle of the gap.
    const size_t gold = layer->getGold().size();
    EXPECT_GE(gold, 1u);
    EXPECT_LE(gold, 4u);
    float cx = 0.0f;
    // Adds up the mean x of the pieces; the mean has to fall on the middle of the gap, 384 px
    // before the next pattern, however many pieces were drawn.
    for (Gold* piece : layer->getGold())
        cx += piece->getPositionX() / float(gold);
    EXPECT_NEAR(cx, layer->getNextArrayX() - 384.0f, 0.01f);
}

TEST_F(RainbowRunTest, BudgetKeepsEveryDrawStrictlyBelowTheCoinsLeft)
{
    // A table with empty slots: only slots 3 (n coins) and 7 (m < n coins).
    CoinArrayData* saved[GlobalData::kNumOfArrayConfigSlots];
    // The table is global and shared with the other tests, so its pointers are copied here and put
    // back at the end.
    std::copy(std::begin(GlobalData::allArrayConfigData), std::end(GlobalData::allArrayConfigData), saved);
    const int count = GlobalData::numOfCoinArrayConfigs;
    ASSERT_GT(count, 8);
    CoinArrayData* big = nullptr;
    CoinArrayData* small = nullptr;
    // Looks for two entries with different coin counts and skips equal ones. Counts of 12, 12 and
    // 20 first make 12 the big one; the 20 then takes its place and the 12 becomes the small one.
    for (int i = 0; i < count && (big == nullptr || small == nullptr); ++i) {
        CoinArrayData* data = saved[i];
        if (data == nullptr)
            continue;
        if (big == nullptr)
            big = data;
        else if (data->getNumOfCoins() < big->getNumOfCoins())
            small = data;
        else if (data->getNumOfCoins() > big->getNumOfCoins()) {
            small = big;
            big = data;
        }
    }
    ASSERT_NE(small, nullptr);
    std::fill(std::begin(GlobalData::allArrayConfigData), std::end(GlobalData::allArrayConfigData), nullptr);
    GlobalData::allArrayConfigData[3] = big;
    GlobalData::allArrayConfigData[7] = small;

    // Created without being pushed: GenerateCoinArray is called directly, and no frame adds
    // patterns of its own.
    ProbeRainbow* layer = ProbeRainbow::create();
    ASSERT_NE(layer, nullptr);
    layer->retain();
    const int n = big->getNumOfCoins();
    // A pattern fits only if the sum stays below 128. With n = 20 and a small one of 12 the count
    // starts at 108: 108 + 20 = 128 is refused, 108 + 12 = 120 is placed, and the next 12 would
    // give 132, so the following rounds place nothing.
    layer->m_nCoinsPlaced = 128 - n; // exactly n left: the big one is not eligible
    for (int i = 0; i < 10; ++i) {
        const int placed = layer->m_nCoinsPlaced;
        const float x = layer->getNextArrayX();
        layer->GenerateCoinArray(x);
        if (placed + small->getNumOfCoins() < 128) {
            EXPECT_EQ(layer->m_nCoinsPlaced, placed + small->getNumOfCoins()) << i;
            EXPECT_EQ(layer->getCoinArrays().back()->getNumOfCoins(), small->getNumOfCoins());
        } else {
            EXPECT_EQ(layer->m_nCoinsPlaced, placed) << i; // nothing fits: nothing placed
            // A refused draw leaves the next position alone as well, so no empty stretch is
            // reserved.
            EXPECT_FLOAT_EQ(layer->getNextArrayX(), x);
        }
        EXPECT_LT(layer->m_nCoinsPlaced, 128);
    }
    layer->release();
    std::copy(std::begin(saved), std::end(saved), GlobalData::allArrayConfigData);
}

TEST_F(RainbowRunTest, WholeRunOnTheRealTableEndsAfterTheLastPatternAndPops)
{
    recordIntEvent(UserEvent::HIT_NPC);
    for (unsigned seed : {1u, 77u, 4242u}) {
        pf::Random::seed(seed);
        // Forgets the hits of the previous seed, which would otherwise be counted against this
        // run's coins.
        m_events.clear();
        const int coinsBefore = GlobalData::getInstance()->getNumOfCoins();
        auto* layer = pushRun<RabbitRainbow>();
        ASSERT_NE(layer, nullptr);
        // The pop lets go of the scene while the loop still reads the layer, so the test holds its
        // own reference.
        layer->retain();
        untilLanded();
        float t = 0.0f;
        float lastPatternGone = -1.0f;
        float endAt = -1.0f;
        int maxPlaced = 0;
        // Ends when the pushed scene has gone; the 30 s limit stops a run that doesn't end.
        while (sceneCount() > 1 && t < 30.0f) {
            const bool hadPatterns = !layer->getCoinArrays().empty();
            frames(1);
            t += kFrame;
            maxPlaced = std::max(maxPlaced, layer->getCoinsPlaced());
            // Notes the frame in which the list turns empty. The time must have run out too, since
            // the list may also be empty between patterns earlier in the run.
            if (hadPatterns && layer->getCoinArrays().empty() && layer->getTimeLeft() < 0.0f)
                lastPatternGone = t;
            if (endAt < 0.0f && layer->getEndFlag() == 0)
                endAt = t;
        }
        EXPECT_EQ(sceneCount(), 1u) << seed;
        frames(1); // the pop lands at the start of the next frame
        EXPECT_LT(maxPlaced, 128) << seed;
        ASSERT_GE(endAt, 0.0f) << seed;
        // The ten seconds of the run plus one second of waiting, less two frames of tolerance for
        // where the frame borders fall.
        EXPECT_GE(endAt, 11.0f - 2.0f * kFrame) << seed;
        // Patterns still on screen after ten seconds put the end off: the extra second then counts
        // from the last one's disappearance.
        if (lastPatternGone > 10.0f) {
            EXPECT_NEAR(endAt - lastPatternGone, 1.0f, 2.5f * kFrame) << seed;
        }
        // Popped: the flag stays for the run below to clear, the HUD is free again.
        EXPECT_EQ(GlobalData::spPlayer, nullptr);
        EXPECT_EQ(MainPanel::peekInstance()->getParent(), nullptr);
        EXPECT_EQ(MainPanel::getEffectLayer(), nullptr);
        int coinHits = 0;
        for (int type : eventsOf(UserEvent::HIT_NPC))
            coinHits += type == 1 ? 1 : 0;
        EXPECT_GT(coinHits, 0) << seed;
        // A coin can be hit once at most, so the hits can't exceed the coins placed. The balance
        // may grow by more than the hits, hence the lower bound in the next check.
        EXPECT_LE(coinHits, maxPlaced) << seed;
        EXPECT_GE(GlobalData::getInstance()->getNumOfCoins() - coinsBefore, coinHits) << seed;
        layer->release();
        // Done here in place of the scene below, so that the next seed doesn't start with the flag
        // already set.
        GlobalData::bRainbowMode = false;
    }
}

TEST_F(RainbowRunTest, GoldOnTheEffectLayerIsOnlyDroppedByItsState)
{
    auto* layer = pushRun<RabbitRainbow>();
    ASSERT_NE(layer, nullptr);
    untilLanded();
    for (int i = 0; i < 60 && layer->getGold().empty(); ++i)
        frames(1);
    ASSERT_FALSE(layer->getGold().empty());
    Gold* piece = layer->getGold().front();
    // Keeps the piece alive while it has no parent; the effect layer holds it from then on.
    piece->retain();
    piece->removeFromParentAndCleanup(false);
    MainPanel::getEffectLayer()->addChild(piece);
    piece->release();
    // Far to the left of the view, where a piece judged by its position would be dropped.
    piece->setPositionX(-5000.0f);
    const size_t held = layer->getGold().size();
    layer->removeInvisibleNpc();
    EXPECT_EQ(layer->getGold().size(), held);
    EXPECT_EQ(layer->getGold().front(), piece);
    // Changes the state and leaves the position as it is, so the second sweep drops the piece for
    // its state alone.
    piece->invalidate();
    layer->removeInvisibleNpc();
    EXPECT_EQ(layer->getGold().size(), held - 1);
    // Compares pointers without reading through them, so it doesn't matter whether the piece still
    // exists.
    EXPECT_EQ(std::count(layer->getGold().begin(), layer->getGold().end(), piece), 0);
}

TEST_F(RainbowRunTest, PausedRunStandsAndTheHeroBodyIsOff)
{
    auto* layer = pushRun<RabbitRainbow>();
    ASSERT_NE(layer, nullptr);
    untilLanded();
    frames(5);
    const float distance = GlobalData::rainbowDistance;
    // The bits stop the run's frames, while pauseGame switches off the hero's body; the test
    // applies both and later undoes both.
    GlobalData::setPauseBits(7);
    layer->pauseGame();
    EXPECT_FALSE(layer->getPlayer()->getEnable());
    frames(10);
    EXPECT_FLOAT_EQ(GlobalData::rainbowDistance, distance);
    GlobalData::clearPauseBits(7);
    layer->resumeGame();
    EXPECT_TRUE(layer->getPlayer()->getEnable());
    frames(1);
    // A single frame after the resume is enough to show that the distance moves on from where it
    // stood.
    EXPECT_GT(GlobalData::rainbowDistance, distance);
}

} // namespace
