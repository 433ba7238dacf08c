#include "platform/nodes/ParticleGalaxy.h"

#include <new>

namespace pf {

namespace {

// A swirl: pulled in towards the emitter and pushed around it.
const ParticlePreset kGalaxy = {
    Vec2(0.0f, 0.0f),                  // gravity
    -80.0f, 80.0f,                     // radial, tangential acceleration
    90.0f, 360.0f,                     // angle and its spread
    60.0f, 10.0f,                      // speed and its spread
    Vec2(0.0f, 0.0f),                  // birth spread
    4.0f, 1.0f,                        // life and its spread
    36.0f, 10.0f,                      // start size and its spread
    Color4F(0.15f, 0.25f, 0.75f, 1.0f), // start colour
    Color4F(0.0f, 0.0f, 0.0f, 0.0f),   // start colour spread
    Color4F(0.0f, 0.0f, 0.0f, 1.0f),   // end colour
    Color4F(0.0f, 0.0f, 0.0f, 0.0f),   // end colour spread
};

} // namespace

ParticleGalaxy* ParticleGalaxy::create() {
    return createWithTotalParticles(kDefaultTotalParticles);
}

ParticleGalaxy* ParticleGalaxy::createWithTotalParticles(int count) {
    return autoreleaseWithTotalParticles(new (std::nothrow) ParticleGalaxy(), count);
}

bool ParticleGalaxy::initWithTotalParticles(int count) {
    return initWithPreset(count, kGalaxy);
}

} // namespace pf
