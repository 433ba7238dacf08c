#include "platform/nodes/ParticleMeteor.h"

#include <new>

namespace pf {

namespace {

// A glowing trail: thrown in every direction and pulled up-left.
const ParticlePreset kMeteor = {
    Vec2(-180.0f, 180.0f),             // gravity
    0.0f, 0.0f,                        // radial, tangential acceleration
    90.0f, 360.0f,                     // angle and its spread
    16.0f, 6.0f,                       // speed and its spread
    Vec2(0.0f, 0.0f),                  // birth spread
    1.8f, 0.9f,                        // life and its spread
    56.0f, 10.0f,                      // start size and its spread
    Color4F(0.25f, 0.4f, 0.75f, 1.0f), // start colour
    Color4F(0.0f, 0.0f, 0.2f, 0.1f),   // start colour spread
    Color4F(0.0f, 0.0f, 0.0f, 1.0f),   // end colour
    Color4F(0.0f, 0.0f, 0.0f, 0.0f),   // end colour spread
};

} // namespace

ParticleMeteor* ParticleMeteor::create() {
    return createWithTotalParticles(kDefaultTotalParticles);
}

ParticleMeteor* ParticleMeteor::createWithTotalParticles(int count) {
    return autoreleaseWithTotalParticles(new (std::nothrow) ParticleMeteor(), count);
}

bool ParticleMeteor::initWithTotalParticles(int count) {
    return initWithPreset(count, kMeteor);
}

} // namespace pf
