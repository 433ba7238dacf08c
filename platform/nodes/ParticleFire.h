// Ready-made particle effect. A rising flame: warm, fading to black, emitted from a wide base.
// Endless until stopped; every setting can be changed after creation.
#pragma once

#include "platform/nodes/ParticleSystem.h"

namespace pf {

class ParticleFire : public ParticleSystem {
public:
    static constexpr int kDefaultTotalParticles = 240;

    // Autoreleased; no texture until one is set.
    static ParticleFire* create();
    // Null below 1.
    static ParticleFire* createWithTotalParticles(int count);

    bool initWithTotalParticles(int count) override;

protected:
    ParticleFire() = default;
};

} // namespace pf
