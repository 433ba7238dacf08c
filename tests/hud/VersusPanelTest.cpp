// The versus entry: the side's daily reset and ticks, and the fight button's
// refusals, energy prompt and battle start, pressed twice during a handshake.
#include "hud/HudTest.h"

#include "SceneLayerBase.h"
#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/DataClock.h"
#include "data/GlobalData.h"
#include "hud/VersusPanel.h"
#include "net/NetChannel.h"
#include "net/NetService.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/nodes/Sprite.h"

#include <new>

namespace {

// Presses the fight button under different player states and watches the count of waiting events,
// the energy prompt and the length of the game channel's queue. VersusScreen is a bare
// SceneLayerBase that opens a real waiting panel when the event comes; in the tests without it the
// event is just counted. The fixture starts on the wolf side with a power of 1000 in stage mode,
// so a press starts a battle unless a test changes that state.
class VersusScreen : public SceneLayerBase
{
public:
    static VersusScreen* create()
    {
        auto* layer = new (std::nothrow) VersusScreen();
        if (layer != nullptr && layer->init()) {
            layer->autorelease();
            return layer;
        }
        delete layer;
        return nullptr;
    }
};

class VersusPanelTest : public HudTest
{
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
            UserEvent::WAITING_PANEL_SHOW, [this](pf::EventCustom*) { ++waits; });
        GlobalData* data = GlobalData::getInstance();
        data->setWolfPlayer(true);
        data->setGameMode(GlobalData::GAME_MODE_STAGE);
        data->setPhysicalPower(data->getWolfCategory(), true, 1000);
        ZorvaneGame::getInstance();  // its start-up request is queued before the counts
    }
    int waits = 0;
};

TEST_F(VersusPanelTest, ANewDayClearsTheSidesCountersAndTicks)
{
    GlobalData* data = GlobalData::getInstance();
    const int today = DataClock::dayNumber();
    // The battle counter dates from yesterday and the kill counter from today, so one create()
    // must reset the first and keep the second.
    data->setLastVersusDay(today - 1);
    data->setTodayVersusTimes(5);
    data->setTodayVersusTimesReward(1);
    data->setLastVersusKillDay(today);
    data->setTodayVersusKills(40);
    data->setTodayVersusKillsReward(1);
    VersusPanel* panel = VersusPanel::create();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(data->getLastVersusDay(), today);
    EXPECT_EQ(data->getTodayVersusTimes(), 0);
    // Both tasks were marked as rewarded above, yet the tick of the one that was reset must be
    // off.
    EXPECT_FALSE(panel->getBattleTick()->isVisible());
    // The kill task was today's already: kept, and its tick shows.
    EXPECT_EQ(data->getTodayVersusKills(), 40);
    EXPECT_TRUE(panel->getKillTick()->isVisible());
    EXPECT_EQ(panel->getWindow()->getContentSize(), pf::Size(592.0f, 384.0f));
    EXPECT_NE(panel->getWindow()->getChildByTag(VersusPanel::kTaskGroupTag), nullptr);
}

TEST_F(VersusPanelTest, FightRefusesOrPromptsOrStartsTheBattle)
{
    GlobalData* data = GlobalData::getInstance();
    VersusPanel* panel = VersusPanel::create();
    m_scene->addChild(panel);
    NetChannel* game = NetService::getInstance()->getGameChannel();
    // Requests may already wait here, so later checks compare with this length instead of a fixed
    // number.
    const size_t queued = game->getQueueSize();

    // Category 4 is refused silently, with neither a waiting event nor a prompt.
    data->setWolfCategory(4);
    panel->onClickFightBtnHandler(nullptr);
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(panel->getEnergyPrompt(), nullptr);

    data->setWolfCategory(1);
    data->setPhysicalPower(1, true, 0);
    data->updatePhysicalPower();
    // Set again after the update, so that the press meets a power of 0 whatever the update did.
    data->setPhysicalPower(1, true, 0);
    panel->onClickFightBtnHandler(nullptr);
    EXPECT_EQ(waits, 0);
    EXPECT_NE(panel->getEnergyPrompt(), nullptr);
    // A press that ends in the prompt must leave the mode alone; it changes when the battle
    // starts.
    EXPECT_EQ(data->getGameMode(), GlobalData::GAME_MODE_STAGE);
    // 80 frames of 0.05 s are 4 s, by which time the prompt has gone by itself.
    frames(80, 0.05f);
    EXPECT_EQ(panel->getEnergyPrompt(), nullptr);

    data->setPhysicalPower(1, true, 1000);
    panel->onClickFightBtnHandler(nullptr);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(data->getGameMode(), GlobalData::GAME_MODE_VERSUS);
    EXPECT_EQ(game->getQueueSize(), queued + 1);
}

TEST_F(VersusPanelTest, ASecondFightDuringTheHandshakeIsIgnored)
{
    VersusScreen* screen = VersusScreen::create();
    m_scene->addChild(screen);
    VersusPanel* panel = VersusPanel::create();
    // The screen is in the scene and holds the panel in its own panel root, so the press and the
    // waiting panel meet in one screen.
    screen->getPanelRoot()->addChild(panel, 999);
    NetChannel* game = NetService::getInstance()->getGameChannel();
    const size_t queued = game->getQueueSize();
    panel->onClickFightBtnHandler(nullptr);
    // Without an open waiting panel the second press would prove nothing, so the test stops here
    // if there is none.
    ASSERT_NE(screen->getWaitingPanel(), nullptr);
    panel->onClickFightBtnHandler(nullptr);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(game->getQueueSize(), queued + 1);
    // Once the waiting panel timed out, fight works again.
    frames(160, 0.05f);
    // 160 frames of 0.05 s are 8 s, enough for the time-out.
    EXPECT_EQ(screen->getWaitingPanel(), nullptr);
    panel->onClickFightBtnHandler(nullptr);
    EXPECT_EQ(waits, 2);
}

} // namespace
