/*
 * Builds a knife whose speed is fixed in init and given to its body in initPhysicsBody, so init
 * has to come first. It also supplies the fire trail that BombBase uses for its missiles.
 */
#include "objects/Bomb.h"

#include "data/GlobalData.h"
#include "platform/ParticleMeteor.h"
#include "platform/TextureCache.h"

#include <box2d/box2d.h>

Bomb::Bomb()
    : NpcBase("Images/knife.png", NpcDefine::NPC_TYPE_BOMB)
{
}

Bomb* Bomb::create()
{
    auto* bomb = new Bomb();
    if (bomb->init()) {
        bomb->autorelease();
        return bomb;
    }
    delete bomb;
    return nullptr;
}

Bomb::~Bomb()
{
    if (m_pTrail != nullptr) {
        m_pTrail->release();
        m_pTrail = nullptr;
    }
}

pf::ParticleSystem* Bomb::makeTrail()
{
    pf::ParticleMeteor* trail = pf::ParticleMeteor::create();
    // No trail is not an error: init then leaves the field null and still succeeds.
    if (trail == nullptr) {
        return nullptr;
    }
    trail->setLife(0.35f);
    trail->setLifeVar(0.05f);
    trail->setTexture(pf::TextureCache::getInstance()->addImage("Images/effect/fire.png"));
    trail->setPosition(0.0f, 0.0f);
    return trail;
}

bool Bomb::init()
{
    if (!NpcBase::init()) {
        return false;
    }
    m_pTrail = makeTrail();
    if (m_pTrail != nullptr) {
        // This own reference, given back in the destructor, keeps getTrail valid even if the child
        // is removed.
        m_pTrail->retain();
        addChild(m_pTrail, -1);
    }
    // Negative means left: a normal speed of 400 gives -200.
    m_fFlightSpeed = -0.5f * GlobalData::normalSpeed;
    return true;
}

void Bomb::start()
{
}

void Bomb::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
    setVelocity(pf::Vec2(m_fFlightSpeed, 0.0f));
}

void Bomb::update(float)
{
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_UPDATES)) {
        return;
    }
}
