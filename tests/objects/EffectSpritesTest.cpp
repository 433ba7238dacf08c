/*
 * Runs the effect sprites frame by frame at 1/30 s and checks where they are and when they end.
 * The tests that step frames pass an owner function that calls the effect's update(), while the
 * engine step advances the actions. The end is read from getState(), which turns negative, and the
 * number of frames times kFrame gives the elapsed seconds. The coin popup and the title banner are
 * given an effect layer before they are stepped, because they move onto it during their run. The
 * blur test steps no frames and only draws.
 */
#include "objects/ObjectTest.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "objects/CoinEffect.h"
#include "objects/FullScreenBlur.h"
#include "objects/SceneEffect.h"
#include "objects/TitleEffect.h"
#include "platform/Engine.h"
#include "platform/RenderTexture.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

namespace {

class EffectSpritesTest : public ObjectTest
{
protected:
    // Hides the three-argument place() of ObjectTest: an effect gets no physics body here and goes
    // straight into the scene, not into the object layer.
    template <typename Effect>
    Effect* place(Effect* effect, const pf::Vec2& at)
    {
        EXPECT_NE(effect, nullptr);
        effect->setPosition(at);
        m_scene->addChild(effect);
        return effect;
    }
};

TEST_F(EffectSpritesTest, SceneEffectRisesDriftsAndEndsAfterOneSecond)
{
    GlobalData::moveSpeed = 300.0f;
    SceneEffect* effect = place(SceneEffect::create("Images/effect/offset.png"), pf::Vec2(100.0f, 200.0f));
    ASSERT_NE(effect->getPicture(), nullptr);
    auto owner = [effect](float dt) { effect->update(dt); };

    stepFrames(15, owner); // 0.5 s: the rise is over
    // The rise is read from the picture and the drift from the effect node, so the two do not mix.
    // The effect moves by moveSpeed times the time: 100 + 300 * 0.5 = 250.
    EXPECT_NEAR(effect->getPicture()->getPositionY(), 150.0f, 0.01f);
    EXPECT_NEAR(effect->getPositionX(), 100.0f + 300.0f * 0.5f, 0.01f);
    EXPECT_EQ(effect->getState(), 0);

    // The 15 frames already stepped count too: 15 more make 30 / 30 = 1 s. If the end never came,
    // the limit would stop the loop at 75 frames, 2.5 s, and the time check would fail.
    const int more = stepUntil([effect] { return effect->getState() < 0; }, 60, owner);
    EXPECT_NEAR((15 + more) * kFrame, 1.0f, 0.05f);
}

TEST_F(EffectSpritesTest, SceneEffectEndsAtItsTimerWhenItsPictureIsHeldUp)
{
    SceneEffect* effect = place(SceneEffect::create("Images/effect/offset.png"), pf::Vec2());
    // With the picture's actions paused, the end cannot come from them. The timer counted in
    // update() is left, and it runs out at 1.5 s, or 45 frames.
    effect->getPicture()->pause();
    const int frames = stepUntil([effect] { return effect->getState() < 0; }, 90, [effect](float dt) { effect->update(dt); });
    EXPECT_NEAR(frames * kFrame, 1.5f, 0.05f);
}

TEST_F(EffectSpritesTest, SceneEffectWithoutItsPictureEndsAtItsFirstUpdate)
{
    // create() returns an effect even when its picture cannot be loaded. The state stays 0 until
    // an update ends it, so a caller has to expect a null getPicture() meanwhile.
    SceneEffect* effect = place(SceneEffect::create("Images/effect/none.png"), pf::Vec2());
    EXPECT_EQ(effect->getPicture(), nullptr);
    EXPECT_EQ(effect->getState(), 0);
    effect->update(kFrame);
    EXPECT_EQ(effect->getState(), -1);
}

TEST_F(EffectSpritesTest, CoinPopupReportsItsAmountOnceAtTheCounter)
{
    recordInt(UserEvent::GET_COIN_ANIMATION);
    pf::Node* layer = makeEffectLayer();
    GlobalData::getInstance()->setDistance(1000.0f);
    GlobalData::moveSpeed = 200.0f;
    pf::Sprite* roleLayer = pf::Sprite::create();
    m_scene->addChild(roleLayer);
    CoinEffect* popup = CoinEffect::create(100);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getText(), "+100");
    popup->setPosition(1500.0f, 300.0f);
    roleLayer->addChild(popup, -1);
    auto owner = [popup](float dt) { popup->update(dt); };

    stepFrames(6, owner); // 0.2 s of rising: drifts with the hero
    // 1500 + 200 * 0.2 = 1540, still in the coordinates of roleLayer; the change of parent comes
    // later in the flight.
    EXPECT_NEAR(popup->getPositionX(), 1500.0f + 200.0f * 0.2f, 0.01f);
    EXPECT_EQ(popup->getParent(), roleLayer);

    // The wait ends at the first recorded event, 42 frames or 1.4 s after the start, so the checks
    // below see the popup in the frame in which it reports.
    const int frames = 6 + stepUntil([this] { return !intsOf(UserEvent::GET_COIN_ANIMATION).empty(); }, 120, owner);
    EXPECT_NEAR(frames * kFrame, 1.4f, 0.05f);
    EXPECT_EQ(intsOf(UserEvent::GET_COIN_ANIMATION), std::vector<int>{100});
    EXPECT_EQ(popup->getState(), -1);
    EXPECT_EQ(popup->getParent(), layer);
    // The popup is now a child of the effect layer, so its position is in screen coordinates: 48
    // px from the left and the top edge.
    EXPECT_NEAR(popup->getPositionX(), 48.0f, 0.01f);
    EXPECT_NEAR(popup->getPositionY(), GlobalData::sScreenHeight - 48.0f, 0.01f);

    // Another second of updates on the ended popup must not send the amount again.
    stepFrames(30, owner);
    EXPECT_EQ(intsOf(UserEvent::GET_COIN_ANIMATION).size(), 1u);
}

TEST_F(EffectSpritesTest, CoinPopupHeldPastThreeSecondsGoesUnreported)
{
    recordInt(UserEvent::GET_COIN_ANIMATION);
    makeEffectLayer();
    CoinEffect* popup = place(CoinEffect::create(7), pf::Vec2(300.0f, 300.0f));
    auto owner = [popup](float dt) { popup->update(dt); };
    stepFrames(18, owner); // flying since 0.5 s
    EXPECT_EQ(popup->getState(), 1);
    // The pause holds the flight in state 1, but the test keeps calling update(), whose own time
    // limit ends the popup at 3 s, or 90 frames.
    popup->pause();
    const int frames = 18 + stepUntil([popup] { return popup->getState() < 0; }, 120, owner);
    EXPECT_NEAR(frames * kFrame, 3.0f, 0.05f);
    // The event must not come late either, once the popup's actions may run again.
    popup->resume();
    stepFrames(30, owner);
    EXPECT_TRUE(intsOf(UserEvent::GET_COIN_ANIMATION).empty());
}

TEST_F(EffectSpritesTest, TitleBannerMovesOverTheHudToTheHerosSide)
{
    pf::Node* layer = makeEffectLayer();
    pf::Node* hero = pf::Node::create();
    m_scene->addChild(hero);
    GlobalData::spPlayer = hero;
    GlobalData::moveSpeed = 0.0f;
    GlobalData::getInstance()->setDistance(500.0f);
    TitleEffect* banner = place(TitleEffect::create("Images/effect/cheer.png"), pf::Vec2(900.0f, 400.0f));
    ASSERT_NE(banner->getPicture(), nullptr);
    EXPECT_FLOAT_EQ(banner->getPicture()->getScale(), 8.0f);
    auto owner = [banner](float dt) { banner->update(dt); };

    // State 1 marks the landing, at 84 frames or 2.8 s. By then the picture has shrunk from scale
    // 8 to 2 and the banner has changed its parent.
    const int landed = stepUntil([banner] { return banner->getState() == 1; }, 120, owner);
    EXPECT_NEAR(landed * kFrame, 2.8f, 0.05f);
    EXPECT_EQ(banner->getParent(), layer);
    EXPECT_FLOAT_EQ(banner->getPicture()->getScale(), 2.0f);
    const pf::Vec2 onScreen = banner->getPosition();
    EXPECT_NEAR(onScreen.x, 900.0f - 500.0f, 0.01f); // no drift: the hero stands
    // The count starts again from the landing: 21 more frames, or 0.7 s, bring the total to 3.5 s.
    const int ended = stepUntil([banner] { return banner->getState() < 0; }, 60, owner);
    EXPECT_NEAR((landed + ended) * kFrame, 3.5f, 0.05f);
    // Restarted on every update, the move only creeps towards (key position, 200).
    EXPECT_GT(banner->getPositionX(), onScreen.x);
    EXPECT_LT(banner->getPositionX(), GlobalData::sKeyPos1);
    EXPECT_LT(banner->getPositionY(), onScreen.y);
}

TEST_F(EffectSpritesTest, FullScreenBlurDrawsANodeIntoItsDesignSizedTarget)
{
    FullScreenBlur* blur = FullScreenBlur::create();
    ASSERT_NE(blur, nullptr);
    ASSERT_NE(blur->getRenderTarget(), nullptr);
    EXPECT_EQ(blur->getRenderTarget()->getTexture()->getPixelsWide(), 1280);
    EXPECT_EQ(blur->getRenderTarget()->getTexture()->getPixelsHigh(), 720);
    // The negative scale turns the picture upside down about its centre, and (640, 360) is the
    // middle of the 1280 x 720 target.
    EXPECT_FLOAT_EQ(blur->getScaleY(), -1.0f);
    EXPECT_EQ(blur->getPosition(), pf::Vec2(640.0f, 360.0f));
    EXPECT_NE(blur->getShaderSource().find("blurRadius"), std::string::npos);
    EXPECT_FLOAT_EQ(blur->getBlurRadius(), 11.0f);
    EXPECT_FLOAT_EQ(blur->getBlurSampleNum(), 5.0f);
    blur->setBlurRadius(4.0f);
    EXPECT_FLOAT_EQ(blur->getBlurRadius(), 4.0f);

    pf::Sprite* content = pf::Sprite::create("Images/effect/offset.png");
    ASSERT_NE(content, nullptr);
    blur->drawNode(content);
    // drawNode() has to close the pass it opens, and at least one quad must have reached the
    // target.
    EXPECT_FALSE(blur->getRenderTarget()->isRendering());
    EXPECT_GT(blur->getRenderTarget()->getTarget().getQuadCount(), 0u);
}

} // namespace
