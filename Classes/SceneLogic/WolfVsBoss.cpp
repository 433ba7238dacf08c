/*
 * Sets up the boss run for the wolf side and feeds the boss's health into the shared rules. sideOf
 * bundles the values that differ by side, and VsBossBase receives them in its constructor. init
 * then adds the two units to the world the base has made, and update runs the base frame before
 * the side rules.
 */
#include "SceneLogic/WolfVsBoss.h"

#include "SceneWrapper.h"
#include "data/GlobalData.h"
#include "units/RabbitBoss.h"
#include "units/WolfPlayer3.h"

#include <box2d/b2_world.h>

#include <new>

namespace {

// A free function, because the base constructor needs the finished struct before any member of
// WolfVsBoss exists.
VsBossBase::tagSIDE sideOf()
{
    VsBossBase::tagSIDE side;
    side.wolf = true;
    side.playerScreenShare = 0.2f;
    side.throwOffset = pf::Vec2(40.0f, 150.0f);
    side.throwDelay = 0.096f;
    return side;
}

} // namespace

SceneWrapper* WolfVsBoss::createScene()
{
    SceneWrapper* scene = SceneWrapper::create();
    WolfVsBoss* layer = create();
    if (scene == nullptr || layer == nullptr)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

WolfVsBoss* WolfVsBoss::create()
{
    auto* layer = new (std::nothrow) WolfVsBoss();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

WolfVsBoss::WolfVsBoss() : VsBossBase(sideOf())
{
    GlobalData::getInstance()->setWolfPlayer(true);
}

bool WolfVsBoss::init()
{
    if (!VsBossBase::init())
        return false;
    const float w = GlobalData::sScreenWidth;
    WolfPlayer3* hero = WolfPlayer3::create();
    RabbitBoss* boss = RabbitBoss::create();
    // Checked before either pointer is stored, so a failed creation leaves m_pPlayer and m_pBoss
    // untouched by this method.
    if (hero == nullptr || boss == nullptr)
        return false;
    m_pPlayer = hero;
    // A width of 1000 puts the hero at 200 and the boss at 600, a lead of 400 for the boss.
    placeUnit(hero, 0.2f * w);
    m_pBoss = boss;
    placeUnit(boss, 0.6f * w);
    // Done last, once both units are in place. Box2D keeps the bare pointer without owning it, so
    // the layer must stay alive while the world can report contacts.
    m_pWorld->SetContactListener(this);
    return true;
}

void WolfVsBoss::update(float dt)
{
    if (GlobalData::anyPauseBitSet(1))
        return;
    VsBossBase::update(dt);
    // The cast relies on init storing a RabbitBoss in m_pBoss. The pointer is tested after the
    // base frame, and without a boss the rules get 0 health.
    runSideRules(m_pBoss != nullptr ? static_cast<RabbitBoss*>(m_pBoss)->getHP() : 0.0f);
}
