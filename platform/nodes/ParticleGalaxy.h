// Ready-made particle effect. A swirl: particles spiral in towards the emitter, pulled inwards and pushed around it.
// Endless until stopped; every setting can be changed after creation.
#pragma once

#include "platform/nodes/ParticleSystem.h"

namespace pf {

class ParticleGalaxy : public ParticleSystem {
public:
    static constexpr int kDefaultTotalParticles = 200;

    // Autoreleased; no texture until one is set.
    static ParticleGalaxy* create();
    // Null below 1.
    static ParticleGalaxy* createWithTotalParticles(int count);

    bool initWithTotalParticles(int count) override;

protected:
    ParticleGalaxy() = default;
};

} // namespace pf
