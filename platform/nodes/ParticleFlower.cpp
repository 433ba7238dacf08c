#include "platform/nodes/ParticleFlower.h"

#include <new>

namespace pf {

namespace {

// A soft burst: many-coloured particles open outwards and curl slowly back.
const ParticlePreset kFlower = {
    Vec2(0.0f, 0.0f),                  // gravity
    -60.0f, 16.0f,                     // radial, tangential acceleration
    90.0f, 360.0f,                     // angle and its spread
    80.0f, 10.0f,                      // speed and its spread
    Vec2(0.0f, 0.0f),                  // birth spread
    4.0f, 1.0f,                        // life and its spread
    30.0f, 10.0f,                      // start size and its spread
    Color4F(0.5f, 0.5f, 0.5f, 1.0f),   // start colour
    Color4F(0.5f, 0.5f, 0.5f, 0.5f),   // start colour spread
    Color4F(0.0f, 0.0f, 0.0f, 1.0f),   // end colour
    Color4F(0.0f, 0.0f, 0.0f, 0.0f),   // end colour spread
};

} // namespace

ParticleFlower* ParticleFlower::create() {
    return createWithTotalParticles(kDefaultTotalParticles);
}

ParticleFlower* ParticleFlower::createWithTotalParticles(int count) {
    return autoreleaseWithTotalParticles(new (std::nothrow) ParticleFlower(), count);
}

bool ParticleFlower::initWithTotalParticles(int count) {
    return initWithPreset(count, kFlower);
}

} // namespace pf
