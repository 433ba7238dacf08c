#include "platform/nodes/ParticleFire.h"

#include <new>

namespace pf {

namespace {

// A rising flame: warm, fading to black, emitted from a wide base.
const ParticlePreset kFire = {
    Vec2(0.0f, 0.0f),                  // gravity
    0.0f, 0.0f,                        // radial, tangential acceleration
    90.0f, 12.0f,                      // angle and its spread
    64.0f, 18.0f,                      // speed and its spread
    Vec2(36.0f, 16.0f),                // birth spread
    2.8f, 0.3f,                        // life and its spread
    50.0f, 10.0f,                      // start size and its spread
    Color4F(0.8f, 0.3f, 0.1f, 1.0f),   // start colour
    Color4F(0.1f, 0.05f, 0.0f, 0.0f),  // start colour spread
    Color4F(0.0f, 0.0f, 0.0f, 1.0f),   // end colour
    Color4F(0.0f, 0.0f, 0.0f, 0.0f),   // end colour spread
};

} // namespace

ParticleFire* ParticleFire::create() {
    return createWithTotalParticles(kDefaultTotalParticles);
}

ParticleFire* ParticleFire::createWithTotalParticles(int count) {
    return autoreleaseWithTotalParticles(new (std::nothrow) ParticleFire(), count);
}

bool ParticleFire::initWithTotalParticles(int count) {
    return initWithPreset(count, kFire);
}

} // namespace pf
