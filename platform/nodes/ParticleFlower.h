// Ready-made particle effect. A soft burst: many-coloured particles open outwards in every direction and curl slowly back.
// Endless until stopped; every setting can be changed after creation.
#pragma once

#include "platform/nodes/ParticleSystem.h"

namespace pf {

class ParticleFlower : public ParticleSystem {
public:
    static constexpr int kDefaultTotalParticles = 250;

    // Autoreleased; no texture until one is set.
    static ParticleFlower* create();
    // Null below 1.
    static ParticleFlower* createWithTotalParticles(int count);

    bool initWithTotalParticles(int count) override;

protected:
    ParticleFlower() = default;
};

} // namespace pf
