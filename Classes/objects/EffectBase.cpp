/*
 * Builds a thrown item as a bare sprite node with a picture child and, on request, a particle
 * trail, both chosen by kind from one table. The state starts at 0 and becomes 1 once the picture
 * exists; the base advance only reports whether it is above 0, so the flight itself comes from
 * subclasses. The node keeps one reference each to trail and target and gives them back in its
 * destructor.
 */
#include "objects/EffectBase.h"

#include "data/NpcDefine.h"
#include "platform/ParticleFire.h"
#include "platform/ParticleGalaxy.h"
#include "platform/ParticleMeteor.h"
#include "platform/Sprite.h"
#include "platform/TextureCache.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace {
constexpr float kBoxSide = 54.0f;
const char* const kTrailTexture = "Images/effect/fire.png";

struct tagPROJECTILE_LOOK
{
    int kind;
    const char* picture;
    pf::ParticleSystem* (*makeTrail)();
    float life;
};

pf::ParticleSystem* makeFire() { return pf::ParticleFire::create(); }
pf::ParticleSystem* makeGalaxy() { return pf::ParticleGalaxy::create(); }
pf::ParticleSystem* makeMeteor() { return pf::ParticleMeteor::create(); }

const tagPROJECTILE_LOOK kLooks[] = {
    {NpcDefine::NPC_TYPE_BANANA, "Images/peach.png", makeFire, 0.35f},
    {NpcDefine::NPC_TYPE_LEAF, "Images/knife.png", makeGalaxy, 0.45f},
    {NpcDefine::NPC_TYPE_STONE, "Images/gourd.png", makeMeteor, 0.35f},
};
constexpr float kLifeVar = 0.05f;
}

EffectBase::EffectBase(int type)
    : m_nType(type)
{
    // Outside code that holds only the node can change the state through this pointer, so the
    // field must live as long as the node.
    setUserData(&m_nState);
}

EffectBase::~EffectBase()
{
    if (m_pTrail != nullptr) {
        m_pTrail->release();
        m_pTrail = nullptr;
    }
    setTarget(nullptr);
}

void EffectBase::update(float)
{
}

void EffectBase::initPhysicsBody(b2World* world)
{
    SceneObjectBase::initPhysicsBody(world);
    // The kind sits in the low bits of the tag: a gourd, kind 7, gets 0x607.
    setBodyTag(BODY_CAT_EFFECT | m_nType);
    b2BodyDef def;
    def.type = b2_kinematicBody;
    createBody(def, [](b2Body* body) {
        addBoxFixture(body, pf::Size(kBoxSide, kBoxSide), pf::Vec2(0.0f, 0.0f), 0.0f, GROUND_FILTER);
    });
}

bool EffectBase::advance(pf::Node*, float)
{
    return m_nState > 0;
}

void EffectBase::setTarget(pf::Node* target)
{
    if (target == m_pTarget) {
        return;
    }
    // The new target is retained before the old one is released, because letting go of the old one
    // could otherwise destroy the new one with it.
    if (target != nullptr) {
        target->retain();
    }
    if (m_pTarget != nullptr) {
        m_pTarget->release();
    }
    m_pTarget = target;
}

bool EffectBase::initProjectile(bool withTrail)
{
    if (!pf::Sprite::init()) {
        return false;
    }
    for (const tagPROJECTILE_LOOK& look : kLooks) {
        if (look.kind != m_nType) {
            continue;
        }
        if (withTrail) {
            pf::ParticleSystem* trail = look.makeTrail();
            if (trail != nullptr) {
                trail->setLife(look.life);
                trail->setLifeVar(kLifeVar);
                trail->setTexture(pf::TextureCache::getInstance()->addImage(kTrailTexture));
                trail->setPosition(0.0f, 0.0f);
                // This reference is separate from the child list's, so m_pTrail stays valid until
                // the destructor even if the children are removed earlier.
                trail->retain();
                m_pTrail = trail;
                addChild(trail, 0);
            }
        }
        pf::Sprite* picture = pf::Sprite::create(look.picture);
        if (picture != nullptr) {
            addChild(picture);
            m_nState = STATE_LAUNCHED;
        }
        break;
    }
    // A kind that is not in the table also ends here, with state 0.
    return true;
}

void EffectBase::grow(float dt)
{
    // The sum runs on past the cap and only the shown scale is clamped: from 1 it reaches 4 after
    // 1.5 s.
    m_fScale += kGrowthPerSecond * dt;
    setScale(std::min(m_fScale, kMaxScale));
}

bool EffectBase::isItemKind(int kind)
{
    return kind == NpcDefine::NPC_TYPE_STONE || kind == NpcDefine::NPC_TYPE_BANANA || kind == NpcDefine::NPC_TYPE_LEAF;
}
