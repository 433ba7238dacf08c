/*
 * Stages the boss fight with the wolf flag off: RabbitPlayer3 stands at 80% of the screen width,
 * WolfBoss at 20%, and the layer itself receives the world's contact callbacks. sideOf bundles the
 * settings that the VsBossBase constructor takes. After the base frame, update runs the side rules
 * with the boss's HP.
 */
#include "SceneLogic/RabbitVsBoss.h"

#include "SceneWrapper.h"
#include "data/GlobalData.h"
#include "units/WolfBoss.h"
#include "units/RabbitPlayer3.h"

#include <box2d/b2_world.h>

#include <new>

namespace {

VsBossBase::tagSIDE sideOf()
{
    VsBossBase::tagSIDE side;
    side.wolf = false;
    side.playerScreenShare = 0.8f;
    side.throwOffset = pf::Vec2(0.0f, 80.0f);
    side.throwDelay = 0.111f;
    return side;
}

} // namespace

SceneWrapper* RabbitVsBoss::createScene()
{
    SceneWrapper* scene = SceneWrapper::create();
    RabbitVsBoss* layer = create();
    if (scene == nullptr || layer == nullptr)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

RabbitVsBoss* RabbitVsBoss::create()
{
    auto* layer = new (std::nothrow) RabbitVsBoss();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

RabbitVsBoss::RabbitVsBoss() : VsBossBase(sideOf())
{
    GlobalData::getInstance()->setWolfPlayer(false);
}

bool RabbitVsBoss::init()
{
    if (!VsBossBase::init())
        return false;
    const float w = GlobalData::sScreenWidth;
    RabbitPlayer3* hero = RabbitPlayer3::create();
    WolfBoss* boss = WolfBoss::create();
    // Checked before either pointer is stored, so a failure here leaves m_pPlayer and m_pBoss
    // untouched.
    if (hero == nullptr || boss == nullptr)
        return false;
    m_pPlayer = hero;
    placeUnit(hero, 0.8f * w);
    m_pBoss = boss;
    placeUnit(boss, 0.2f * w);
    m_pWorld->SetContactListener(this);
    return true;
}

void RabbitVsBoss::update(float dt)
{
    if (GlobalData::anyPauseBitSet(1))
        return;
    VsBossBase::update(dt);
    // The cast relies on m_pBoss being the WolfBoss stored by init; without a boss the rules get 0
    // HP.
    runSideRules(m_pBoss != nullptr ? static_cast<WolfBoss*>(m_pBoss)->getHP() : 0.0f);
}
