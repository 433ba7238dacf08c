#include "units/RabbitPlayer.h"
#include "units/WolfPlayer.h"

#include "UnitTestWorld.h"
#include "UnitsFixture.h"
#include "data/GlobalData.h"
#include "platform/Scene.h"

#include <cstdio>

namespace {

class HeroWorldTest : public UnitsFixture
{
protected:
    void SetUp() override
    {
        UnitsFixture::SetUp();
        world.reset(new UnitTestWorld(m_scene));
    }
    void TearDown() override
    {
        world.reset();
        UnitsFixture::TearDown();
    }
    std::unique_ptr<UnitTestWorld> world;
};

TEST_F(HeroWorldTest, Probe)
{
    world->planner().setGround(-512, 4096, 1);
    world->layGround();
    RabbitPlayer* hero = RabbitPlayer::create();
    ASSERT_NE(hero, nullptr);
    world->addUnit(hero, 512, 200);
    std::printf("normal %f basic %f move %f j1 %f j2 %f g %f factor %d\n", GlobalData::normalSpeed,
                GlobalData::basicSpeed, GlobalData::moveSpeed, GlobalData::sJumpSpeed1, GlobalData::sJumpSpeed2,
                GlobalData::sGravity, GlobalData::getInstance()->getSpeedFactor());
    for (int i = 0; i < 20; ++i) {
        world->frame();
        std::printf("%d y %f vy %f state %d wait %d\n", i, hero->getPositionY(), hero->getVelocity().y,
                    hero->getMotionState(), GlobalData::sbWaitForFirstLanding);
    }
}

} // namespace
