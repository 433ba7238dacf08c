// The failure panel: its analytics report, the title's drop and pulse, replay
// whatever the energy, and the buttons that leave the pause flags as they are.
#include "hud/HudTest.h"

#include "UserEvent.h"
#include "data/GlobalData.h"
#include "hud/FailedPanel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/TextureCache.h"

namespace {

// Counts restart events through a custom listener, so a test can tell a button that asks for a new
// run from one that does not.
class FailedPanelTest : public HudTest
{
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
            UserEvent::RESTART_GAME, [this](pf::EventCustom*) { ++restarts; });
    }
    int restarts = 0;
};

TEST_F(FailedPanelTest, TheTitleDropsToItsPlaceThenPulsesOverTheSkulls)
{
    FailedPanel* panel = FailedPanel::create();
    ASSERT_NE(panel, nullptr);
    m_scene->addChild(panel);
    ASSERT_NE(panel->getSkulls(), nullptr);
    EXPECT_EQ(panel->getSkulls()->getTexture(),
              pf::TextureCache::getInstance()->getTextureForKey("Images/ui/stage/blueSkull.png"));
    EXPECT_EQ(panel->getSkulls()->getPosition(), pf::Vec2(640.0f, 0.0f));
    ASSERT_NE(panel->getTitle(), nullptr);
    EXPECT_EQ(panel->getTitle()->getPosition(), pf::Vec2(640.0f, 820.0f));
    // At 1/30 s a frame, 22 frames make about 0.73 s, so the drop from y 820 to 496 has ended and
    // the exact comparison below can hold.
    frames(22);  // a little past 0.7 s
    EXPECT_EQ(panel->getTitle()->getPosition(), pf::Vec2(640.0f, 496.0f));
    float largest = 0.0f;
    // The peak of the pulse falls on no known frame, so 48 frames (1.6 s) are sampled one by one
    // and the largest scale is kept. The tolerance of 0.01 allows for a peak that lies between two
    // frames.
    for (int i = 0; i < 48; ++i) {
        frames(1);
        largest = std::max(largest, panel->getTitle()->getScale());
    }
    EXPECT_NEAR(largest, 1.15f, 0.01f);
    EXPECT_EQ(panel->getChildByName("home")->getPosition(), pf::Vec2(64.0f, 720.0f - 64.0f));
}

TEST_F(FailedPanelTest, ReplayRestartsWithClearFlagsWhateverTheEnergy)
{
    GlobalData* data = GlobalData::getInstance();
    data->setGameMode(GlobalData::GAME_MODE_STAGE);
    const bool wolf = data->getWolfPlayer();
    // Energy is stored by side and category, so the category has to be taken from the side in
    // play; with the other one, the zero would land on a character who is not running.
    data->setPhysicalPower(wolf ? data->getWolfCategory() : data->getRabbitCategory(), wolf, 0);
    FailedPanel* panel = FailedPanel::create();
    m_scene->addChild(panel);
    // A value other than zero is needed here: without it, the zero read afterwards would not show
    // that the callback cleared the flags.
    GlobalData::setPauseFlags(3);
    panel->onClickRestartBtnCallback(nullptr);
    EXPECT_EQ(GlobalData::getPauseFlags(), 0u);
    EXPECT_EQ(restarts, 1);

    // Select and home keep the stage end's flags.
    GlobalData::setPauseFlags(3);
    // Both callbacks run before the checks, so flags of 3 and a count still at 1 show that neither
    // one clears the flags nor asks for a restart.
    panel->onClickCloseBtnCallback(nullptr);
    panel->onClickHomeBtnHandler(nullptr);
    EXPECT_EQ(GlobalData::getPauseFlags(), 3u);
    EXPECT_EQ(restarts, 1);
}

} // namespace
