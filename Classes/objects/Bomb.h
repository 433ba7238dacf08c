// The knife the rabbit runner throws back at the wolf hero: set flying left at
// half the normal speed when placed, with a fire trail, it flies on after a hit
// until the terrain drops it.
#pragma once

#include "objects/NpcBase.h"

namespace pf {
class ParticleSystem;
}

class Bomb : public NpcBase
{
public:
    static Bomb* create();
    ~Bomb() override;

    bool init() override;
    // Frame guard only: the body keeps the velocity it got when placed.
    void update(float dt) override;
    // Kinematic 54 x 54 box, velocity (flight speed, 0) at once.
    void initPhysicsBody(b2World* world) override;
    // Nothing: the knife does not bob.
    void start() override;

    float getFlightSpeed() const { return m_fFlightSpeed; }
    pf::ParticleSystem* getTrail() const { return m_pTrail; }

    // The fire trail of every missile, retained by the caller's field.
    static pf::ParticleSystem* makeTrail();

protected:
    Bomb();

private:
    pf::ParticleSystem* m_pTrail = nullptr; // retained
    float m_fFlightSpeed = -200.0f;
};
