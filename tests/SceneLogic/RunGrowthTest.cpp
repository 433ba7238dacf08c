#include "WorldTestFixture.h"

#include "SceneLogic/CoreScene.h"
#include "data/GlobalData.h"
#include "RunDriver.h"
#include "units/PlayerBase.h"

#include <cstdio>

using RunGrowthTest = WorldTest;

TEST_F(RunGrowthTest, Probe)
{
    RunDriver driver;
    ASSERT_TRUE(driver.start({9, 1, 1}));
    for (int i = 0; i < 20; ++i) {
        driver.play(10.0f);
        PlayerBase* hero = driver.scene()->getPlayer();
        std::printf("t=%.0f pause=%u wait=%d dist=%.0f hero=(%.0f,%.0f) state=%d revives=%d ends=%d bodies=%zu\n",
                    driver.gameSeconds(), GlobalData::getPauseFlags(), int(GlobalData::sbWaitForFirstLanding),
                    GlobalData::getInstance()->getDistance(), hero ? hero->getPositionX() : -1.f,
                    hero ? hero->getPositionY() : -1.f, hero ? hero->getMotionState() : -1, driver.revives(),
                    driver.stageEnds(), driver.counts().bodies);
    }
}
