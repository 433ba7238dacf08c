// The heroes' calls into the HUD and the coins as a real run connects them:
// the letterbox of the power modes on the run's own HUD, shown and hidden when
// they run out (and gone from a run replayed while it slides out), and the coin
// sound when the hero picks up coins.
#include "SceneLogic/RunFixture.h"

#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/CoreScene.h"
#include "SceneLogic/RabbitInfinity.h"
#include "SceneLogic/TerrainBase.h"
#include "SceneLogic/WolfInfinity.h"
#include "SceneWrapper.h"
#include "data/ColumnWord.h"
#include "data/GlobalData.h"
#include "hud/IconButton.h"
#include "hud/MainPanel.h"
#include "hud/PausePanel.h"
#include "objects/Coin.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/Engine.h"
#include "units/BuffItem.h"
#include "units/PlayerBase.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class HeroHooksRunTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        Coin::resetForTests();
    }
    void startEndless(bool wolf)
    {
        GlobalData::setGuideFlags(0xFFFFu);
        GlobalData::getInstance()->setWolfPlayer(wolf);
        GlobalData::getInstance()->setGameMode(GlobalData::GAME_MODE_INFINITY);
        start(wolf ? WolfInfinity::createScene() : RabbitInfinity::createScene());
        ASSERT_NE(core(), nullptr);
        for (int i = 0; i < 90 && GlobalData::sbWaitForFirstLanding; ++i)
            frames(1);
        ASSERT_FALSE(GlobalData::sbWaitForFirstLanding);
    }
};

TEST_F(HeroHooksRunTest, PowerModesShowTheLetterboxOfTheRunsHud)
{
    struct Case
    {
        const char* name;
        bool wolf;
        tagBUFF_TYPE_ENUM buff;
    };
    const Case cases[] = {
        {"rabbit flight", false, BUFF_FLY},
        {"wolf giant", true, BUFF_GIANT},
        {"wolf caster", true, BUFF_CASTER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startEndless(c.wolf);
        MainPanel* hud = MainPanel::peekInstance();
        ASSERT_NE(hud, nullptr);
        ASSERT_EQ(hud->getSuperModeShowState(), 0);
        PlayerBase* hero = core()->getPlayer();
        hero->addBuffEx(c.buff, 0.5f, 0, 0);
        ASSERT_TRUE(hero->hasBuff(c.buff));
        EXPECT_EQ(hud->getSuperModeShowState(), 1);
        frames(20);
        ASSERT_FALSE(hero->hasBuff(c.buff));
        EXPECT_EQ(hud->getSuperModeShowState(), 0);
        // The bars slide out before the next run takes the HUD.
        frames(10);
    }
}

TEST_F(HeroHooksRunTest, ARunRestartedWhileTheBarsSlideOutStartsWithoutTheLetterbox)
{
    // Frames after the power mode ends until the replay: the first while the
    // bars still slide out, the last after they are gone.
    for (int late : {0, 4, 12}) {
        SCOPED_TRACE(late);
        startEndless(true);
        MainPanel* hud = MainPanel::peekInstance();
        ASSERT_NE(hud, nullptr);
        PlayerBase* hero = core()->getPlayer();
        hero->addBuffEx(BUFF_GIANT, 0.2f, 0, 0);
        for (int i = 0; i < 30 && hero->hasBuff(BUFF_GIANT); ++i)
            frames(1);
        ASSERT_FALSE(hero->hasBuff(BUFF_GIANT));
        frames(late);

        // Pause, then replay from the pause panel.
        hud->pauseCallback(nullptr);
        frames(1);
        auto* pause = static_cast<PausePanel*>(layer()->getPausePanel());
        ASSERT_NE(pause, nullptr);
        BrakmoorSceneLayer* before = layer();
        pause->replayCallback(nullptr);
        frames(1);
        ASSERT_NE(layer(), before);
        EXPECT_EQ(hud->getSuperModeShowState(), 0);
        frames(15);
        EXPECT_EQ(hud->getSuperModeShowState(), 0);
        EXPECT_EQ(hud->getLetterbox()->getParent(), nullptr);
        EXPECT_TRUE(hud->getButtonContainer()->isVisible());
        EXPECT_TRUE(hud->getJumpButton()->isVisible());
        // The controls answer again: the pause button pauses the new run.
        hud->pauseCallback(nullptr);
        EXPECT_TRUE(GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_PANEL));
        GlobalData::setPauseFlags(0);
    }
}

TEST_F(HeroHooksRunTest, CoinsTheHeroPicksUpPlayTheCoinSound)
{
    for (bool wolf : {false, true}) {
        SCOPED_TRACE(wolf ? "wolf" : "rabbit");
        startEndless(wolf);
        PlayerBase* hero = core()->getPlayer();
        // A row of coins just ahead of the hero, at its height.
        unsigned column[ColumnWord::kWords] = {};
        column[3] = ColumnWord::make(1001, unsigned(hero->getPositionY() + 40.0f), 0);
        core()->getTerrain()->showCoinArray(column, 3, int(hero->getPositionX()) + 60);
        ASSERT_FALSE(core()->getTerrain()->getCoinArrays().empty());
        GlobalData* data = GlobalData::getInstance();
        const int coins = data->getNumOfCoins();
        const std::vector<int> before = pf::AudioEngine::getAudioIds();
        bool heard = false;
        for (int i = 0; i < 30 && !heard; ++i) {
            frames(1);
            for (int id : pf::AudioEngine::getAudioIds()) {
                if (std::find(before.begin(), before.end(), id) == before.end() &&
                    pf::AudioEngine::getFile(id) == Coin::kSound)
                    heard = true;
            }
        }
        EXPECT_GT(data->getNumOfCoins(), coins);
        EXPECT_TRUE(heard);
    }
}

} // namespace
