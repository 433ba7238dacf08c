// Base of the thrown items: the hero's knife, peach and gourd, the rival's shield
// missile and the items thrown in the boss run. They are no track objects: their
// owner calls advance(target, dt) every frame and removes one (with cleanup) as
// soon as advance returns false. The node's user data points at the state, which
// the contact rules set to -1 on a hit.
#pragma once

#include "SceneLogic/SceneObjectBase.h"

namespace pf {
class ParticleSystem;
}

class EffectBase : public SceneObjectBase
{
public:
    enum : int
    {
        STATE_IDLE = 0,     // no picture was made: the first advance ends it
        STATE_LAUNCHED = 1,
        STATE_FLYING = 2,
        STATE_FINISHED = -1,
    };
    static constexpr float kMaxScale = 4.0f;
    static constexpr float kGrowthPerSecond = 2.0f;

    ~EffectBase() override;

    // Projectiles move only through advance.
    void update(float dt) override;
    // Keeps the world and makes a kinematic 54 x 54 box at the origin, tag
    // 0x600 | kind, category 15, mask 2, friction 0; the creator then places it
    // with locateTo.
    void initPhysicsBody(b2World* world) override;
    // One frame of flight; false when the owner is to remove the projectile.
    virtual bool advance(pf::Node* target, float dt);

    int getState() const { return m_nState; }
    void setState(int state) { m_nState = state; }
    int getType() const { return m_nType; }
    // Retains the new target and releases the old one (null allowed).
    void setTarget(pf::Node* target);
    pf::Node* getTarget() const { return m_pTarget; }
    float getSpeed() const { return m_fSpeed; }
    pf::ParticleSystem* getTrail() const { return m_pTrail; }

protected:
    explicit EffectBase(int type);

    // Picture by kind (7 gourd, 9 peach, 11 knife) under its trail when asked
    // for; state 1 when the picture was made. False only when the sprite itself
    // cannot be initialised.
    bool initProjectile(bool withTrail);
    // scale += 2 x dt; the node shows at most 4.
    void grow(float dt);
    static bool isItemKind(int kind);

    pf::ParticleSystem* m_pTrail = nullptr; // retained
    pf::Node* m_pTarget = nullptr;          // retained
    float m_fSpeed = 0.0f;
    float m_fScale = 1.0f;
    int m_nType;
    int m_nState = STATE_IDLE;
};
