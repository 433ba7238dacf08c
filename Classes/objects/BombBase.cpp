/*
 * Flies a missile at a constant horizontal speed and decides when it is finished. init picks the
 * speed by the player's side, initPhysicsBody applies it, and update renews it until the state
 * turns negative.
 */
#include "objects/BombBase.h"

#include "data/GlobalData.h"
#include "objects/Bomb.h"
#include "platform/ParticleSystem.h"

#include <box2d/box2d.h>

BombBase::BombBase(const std::string& imageName, NpcDefine::tagNPC_TYPE_ENUM type)
    : NpcBase(imageName, type)
{
}

BombBase::~BombBase()
{
    if (m_pTrail != nullptr) {
        m_pTrail->release();
        m_pTrail = nullptr;
    }
}

bool BombBase::init()
{
    if (!NpcBase::init()) {
        return false;
    }
    // With a normal speed of 400 this gives -200 on the wolf side and 700 on the rabbit side.
    m_fFlightSpeed = GlobalData::normalSpeed * (GlobalData::getInstance()->getWolfPlayer() ? -0.5f : 1.75f);
    return true;
}

void BombBase::addTrail()
{
    // A second trail would overwrite the retained pointer, and the first could no longer be
    // released.
    if (m_pTrail != nullptr) {
        return;
    }
    m_pTrail = Bomb::makeTrail();
    if (m_pTrail != nullptr) {
        m_pTrail->retain();
        addChild(m_pTrail, -1);
    }
}

void BombBase::start()
{
}

void BombBase::initPhysicsBody(b2World* world)
{
    initCatalogueBody(world);
    setVelocity(pf::Vec2(m_fFlightSpeed, 0.0f));
}

void BombBase::update(float)
{
    if (GlobalData::sbWaitForFirstLanding || GlobalData::anyPauseBitSet(GlobalData::PAUSE_BIT_UPDATES)) {
        return;
    }
    if (m_nState == 0) {
        setVelocity(pf::Vec2(m_fFlightSpeed, 0.0f));
    } else if (m_nState == 1) {
        // State 1 lasts until this update, which disables the missile and skips the position test
        // below.
        setEnable(false);
        m_nState = -1;
    }
    if (m_nState < 0) {
        return;
    }
    const float distance = GlobalData::getInstance()->getDistance();
    const float x = getPositionX();
    // The limits are offsets from the distance run, so they move along with it.
    if (x < distance + GlobalData::sKeyPosM || x > distance + GlobalData::sKeyPosN ||
        (m_fFlightSpeed > 0.0f && x > distance + GlobalData::sRightTH) ||
        (m_fFlightSpeed < 0.0f && x < distance + GlobalData::sLeftTH)) {
        m_nState = -1;
    }
}
