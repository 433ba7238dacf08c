// Ready-made particle effect. A glowing trail: blue-white particles thrown in every direction and pulled up-left, so a moving emitter leaves a tail.
// Endless until stopped; every setting can be changed after creation.
#pragma once

#include "platform/nodes/ParticleSystem.h"

namespace pf {

class ParticleMeteor : public ParticleSystem {
public:
    static constexpr int kDefaultTotalParticles = 150;

    // Autoreleased; no texture until one is set.
    static ParticleMeteor* create();
    // Null below 1.
    static ParticleMeteor* createWithTotalParticles(int count);

    bool initWithTotalParticles(int count) override;

protected:
    ParticleMeteor() = default;
};

} // namespace pf
