// Base of the versus rival's missiles (knife, peach, gourd): on the wolf side they
// fly left at half the normal speed, on the rabbit side right at 1.75 times it,
// with a fire trail. Touched, or past its threshold in its flight direction, or
// outside the removal lines, a missile is finished at its next update.
#pragma once

#include "objects/NpcBase.h"

namespace pf {
class ParticleSystem;
}

class BombBase : public NpcBase
{
public:
    ~BombBase() override;

    bool init() override;
    void update(float dt) override;
    // Kinematic 54 x 54 box, velocity (flight speed, 0) at once.
    void initPhysicsBody(b2World* world) override;
    // Nothing: the missile does not bob.
    void start() override;

    float getFlightSpeed() const { return m_fFlightSpeed; }
    pf::ParticleSystem* getTrail() const { return m_pTrail; }

protected:
    BombBase(const std::string& imageName, NpcDefine::tagNPC_TYPE_ENUM type);
    // The trail, behind the picture; a subclass's init makes it.
    void addTrail();

private:
    pf::ParticleSystem* m_pTrail = nullptr; // retained
    float m_fFlightSpeed = -200.0f;
};
