/*
 * Checks the bubble effect in two halves: what create() does at once, playing a sound and placing
 * one child by kind and side, and what the running scene then does to the bubble over a second.
 * The timing test counts frames of a thirtieth of a second and reads scale, height, opacity and
 * state between them. State 0 means the effect is still going, -1 that it has finished.
 */
#include "objects/BubbleEffectBase.h"

#include "SpriteBase.h"
#include "UnitsFixture.h"
#include "platform/scene/Scene.h"

#include <vector>

namespace {

using BubbleTest = UnitsFixture;

TEST_F(BubbleTest, EachKindPlaysItsSoundAndSitsBySide)
{
    struct Case
    {
        ENUM_BUBBLE_EFFECT_TYPE kind;
        bool wolf;
        std::vector<std::string> sounds;
        float x, y;
    };
    const Case cases[] = {
        {BUBBLE_HIT, false, {"Audio/hit.wav"}, 20, 80},
        {BUBBLE_FLAWLESS, true, {}, 40, 140},
        {BUBBLE_HATEFUL, false, {"Audio/diushi.ogg"}, 20, 80},
        {BUBBLE_CHEER, true, {"Audio/pelvorSuccess.ogg"}, 40, 140},
        {BUBBLE_CHEER, false, {"Audio/skarrowSuccess.ogg"}, 20, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        clearSounds();
        BubbleEffectBase* bubble = BubbleEffectBase::create(c.kind, c.wolf);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(sounds(), c.sounds);
        ASSERT_EQ(bubble->getChildren().size(), 1u);
        EXPECT_FLOAT_EQ(bubble->getChildren()[0]->getPositionX(), c.x);
        EXPECT_FLOAT_EQ(bubble->getChildren()[0]->getPositionY(), c.y);
    }
}

TEST_F(BubbleTest, IsTheGamesBaseSprite)
{
    BubbleEffectBase* bubble = BubbleEffectBase::create(BUBBLE_FLAWLESS, false);
    ASSERT_NE(bubble, nullptr);
    // Going through a Node pointer makes the dynamic_cast a run-time check; from BubbleEffectBase
    // it could be settled at compile time.
    pf::Node* node = bubble;
    EXPECT_NE(dynamic_cast<SpriteBase*>(node), nullptr);
}

TEST_F(BubbleTest, GrowsRisesHoldsFadesAndFinishesAtOneSecond)
{
    BubbleEffectBase* bubble = BubbleEffectBase::create(BUBBLE_HIT, false);
    ASSERT_NE(bubble, nullptr);
    m_scene->addChild(bubble);
    EXPECT_FLOAT_EQ(bubble->getScale(), 0.1f);
    stepFrames(9, 0.1f / 3.0f); // 0.3 s
    EXPECT_NEAR(bubble->getScale(), 1.0f, 1e-3);
    EXPECT_NEAR(bubble->getPositionY(), 90.0f, 1e-2);
    stepFrames(15, 0.1f / 3.0f); // 0.8 s
    EXPECT_EQ(bubble->getOpacity(), 255);
    EXPECT_EQ(bubble->getState(), 0);
    stepFrames(5, 0.1f / 3.0f); // 0.9667 s
    EXPECT_LT(bubble->getOpacity(), 255);
    EXPECT_EQ(bubble->getState(), 0);
    // Frame 30 falls on 1 s, where float rounding may leave the sum just short, so the check waits
    // for frame 31.
    stepFrames(2, 0.1f / 3.0f);
    EXPECT_EQ(bubble->getState(), -1);
}

} // namespace
