// Whole bonus runs entered from a real endless run, with the bonus runs the
// launch wires: rainbow and boss, rabbit and wolf side, at several jump-hint
// counts of the tutorial. Each runs to its end with no tutorial hint, pops,
// and the covered run goes on.
#include "SceneLogic/RunFixture.h"

#include "AppDelegate.h"
#include "RunDriver.h"
#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/CoreScene.h"
#include "SceneLogic/RainbowBase.h"
#include "SceneLogic/VsBossBase.h"
#include "UserEvent.h"
#include "data/GlobalData.h"
#include "hud/IconButton.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "support/GameTestSupport.h"

namespace {

class WholeBonusRunTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        BrakmoorSceneLayer::bonusRunMaker() = &AppDelegate::createBonusRun;
    }
    void TearDown() override
    {
        BrakmoorSceneLayer::bonusRunMaker() = nullptr;
        RunFixture::TearDown();
    }
};

TEST_F(WholeBonusRunTest, EachBonusRunEndsAndTheCoveredRunGoesOn)
{
    struct Case
    {
        int sceneCode; // the endless run of a side
        int kind;      // 0 rainbow, 1 boss
        unsigned jumpHints;
    };
    const Case cases[] = {
        {5, 0, 0}, {5, 0, 3}, {5, 0, 5}, {5, 1, 0}, {5, 1, 3}, {5, 1, 5},
        {6, 0, 0}, {6, 0, 3}, {6, 0, 5}, {6, 1, 0}, {6, 1, 3}, {6, 1, 5},
    };
    // The boss run's 20 s and its guide, the rainbow run's 10 s, the fades.
    constexpr float kBonusLimit = 40.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scene " << c.sceneCode << " kind " << c.kind << " hints "
                                          << c.jumpHints);
        RunDriver driver;
        ASSERT_TRUE(driver.start({c.sceneCode, 1, 11}));
        driver.play(3.0f);
        BrakmoorSceneLayer* run = driver.layer();
        ASSERT_NE(run, nullptr);
        ASSERT_FALSE(GlobalData::anyPauseBitSet(1));

        // A player still in the jump tutorial; the bonus run's own guide not yet seen.
        GlobalData::setGuideFlags(c.jumpHints);
        record(UserEvent::GUIDE_SHOW_JUMP);
        record(UserEvent::GUIDE_SHOW_USE_ITEM);
        run->changeScene(c.kind);
        SceneLayerBase* bonus = nullptr;
        for (int i = 0; i < 60 && bonus == nullptr; ++i) {
            frames(1);
            bonus = c.kind == 1 ? static_cast<SceneLayerBase*>(GameTestSupport::runningLayer<VsBossBase>())
                                : static_cast<SceneLayerBase*>(GameTestSupport::runningLayer<RainbowBase>());
        }
        ASSERT_NE(bonus, nullptr);

        float t = 0.0f;
        float timeLeft = -1.0f;
        float fullTime = -1.0f;
        while (t < kBonusLimit && GameTestSupport::runningLayer<BrakmoorSceneLayer>() == nullptr) {
            if (auto* boss = GameTestSupport::runningLayer<VsBossBase>()) {
                timeLeft = boss->getTimeLeft();
                fullTime = VsBossBase::kRunSeconds;
                // The first press ends the boss run's guide.
                if (boss->isGuideShown() && boss->getButton1()->isEnabled())
                    boss->onClickBtn1Handler(nullptr);
            } else if (auto* rainbow = GameTestSupport::runningLayer<RainbowBase>()) {
                timeLeft = rainbow->getTimeLeft();
                fullTime = RainbowBase::kRunSeconds;
            }
            frames(1);
            t += kFrame;
        }
        ASSERT_EQ(GameTestSupport::runningLayer<BrakmoorSceneLayer>(), run)
            << "stuck with " << timeLeft << " s left";
        // It ran its clock (the wolf side's boss may escape, a bitten rabbit ends it early).
        EXPECT_LT(timeLeft, fullTime - 5.0f);
        EXPECT_EQ(countOf(UserEvent::GUIDE_SHOW_JUMP), 0);
        EXPECT_EQ(countOf(UserEvent::GUIDE_SHOW_USE_ITEM), 0);
        EXPECT_FALSE(GlobalData::bRainbowMode);
        EXPECT_EQ(GlobalData::getGuideFlags() & 0xFFu, c.jumpHints);

        // The covered run goes on.
        const float distance = GlobalData::getInstance()->getDistance();
        driver.play(3.0f);
        EXPECT_FALSE(GlobalData::anyPauseBitSet(1));
        EXPECT_GT(GlobalData::getInstance()->getDistance(), distance + GlobalData::normalSpeed);
    }
}

} // namespace
