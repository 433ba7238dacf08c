/*
 * Plays stage 1 with the jump pilot and prints hits, deaths and a status line for reading; the
 * only thing the test body asserts is that the started scene has a core. Each turn of the loop
 * advances one frame before the pilot acts, so the pilot answers the newest state. The run ends at
 * the first STAGE_END or after 3600 frames.
 */
#include "SceneLogic/RunFixture.h"

#include "JumpPilot.h"
#include "UserEvent.h"
#include "SceneLogic/CoreScene.h"
#include "SceneLogic/RabbitStageLayer.h"
#include "SceneWrapper.h"
#include "data/GlobalData.h"
#include "units/PlayerBase.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "platform/EventCustom.h"
#include "units/EnemyBase.h"

TEST_F(RunFixture, SmokeStageOne)
{
    record(UserEvent::STAGE_END);
    record(UserEvent::SHOW_REVIVE);
    GlobalData::getInstance()->setStageLevel(1);
    start(RabbitStageLayer::createScene());
    ASSERT_NE(core(), nullptr);
    JumpPilot pilot;
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(UserEvent::HIT_NPC, [](pf::EventCustom* e) {
        printf("hit %d at x=%.0f y=%.0f plan=%zu\n", *static_cast<int*>(e->getUserData()), core()->getPlayerPosX(),
               core()->getPlayer()->getPositionY(), core()->getPlayer()->getJumpPlan().size());
    });
    for (int i = 0; i < 30 * 120 && countOf(UserEvent::STAGE_END) == 0; ++i) {
        frames(1);
        pilot.step();
        // Static, so it survives from one iteration to the next: a death prints once, on the frame
        // the flag turns true, and not again until it has been false.
        static bool wasDead = false;
        if (core()->isPlayerDead() && !wasDead) {
            printf("death at x=%.0f y=%.0f buffs:", core()->getPlayerPosX(), core()->getPlayer()->getPositionY());
            for (int b : {291, 517, 1108, 290, 289, 516}) if (core()->getPlayer()->hasBuff(b)) printf(" %d", b);
            printf(" wolf x=%.0f\n", core()->getEnemy()->getPositionX());
        }
        wasDead = core()->isPlayerDead();
        if (i % 90 == 0)
            printf("t=%d d=%.0f x=%.0f pause=%u wait=%d dead=%d jumps=%d revive=%d\n", i, GlobalData::getInstance()->getDistance(),
                   core()->getPlayerPosX(), GlobalData::getPauseFlags(), GlobalData::sbWaitForFirstLanding,
                   core()->isPlayerDead(), pilot.getJumps(), countOf(UserEvent::SHOW_REVIVE));
    }
}
