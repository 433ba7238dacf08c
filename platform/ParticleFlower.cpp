/*
 * Builds an endless emitter that throws particles in all directions from its source, with a pull
 * on their radial and tangential motion. The preset is applied only after the base system has
 * accepted the particle count; if it refuses, creation returns null.
 */
#include "platform/ParticleFlower.h"

#include <new>

namespace pf {

ParticleFlower* ParticleFlower::create() {
    return createWithTotalParticles(kDefaultTotalParticles);
}

ParticleFlower* ParticleFlower::createWithTotalParticles(int count) {
    auto* system = new (std::nothrow) ParticleFlower();
    if (system != nullptr && system->initWithTotalParticles(count)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

bool ParticleFlower::initWithTotalParticles(int count) {
    if (!ParticleSystem::initWithTotalParticles(count)) {
        return false;
    }
    setDuration(kDurationInfinity);
    setGravity(Vec2(0.0f, 0.0f));
    // The negative sign makes the radial acceleration point inwards, against the outward launch,
    // while the smaller tangential one bends the paths sideways.
    setRadialAccel(-60.0f);
    setTangentialAccel(16.0f);
    setAngle(90.0f);
    setAngleVar(360.0f);
    setSpeed(80.0f);
    setSpeedVar(10.0f);
    setLife(4.0f);
    setLifeVar(1.0f);
    setStartSize(30.0f);
    setStartSizeVar(10.0f);
    setEndSize(kStartSizeEqualToEndSize);
    setStartColor(Color4F(0.5f, 0.5f, 0.5f, 1.0f));
    setStartColorVar(Color4F(0.5f, 0.5f, 0.5f, 0.5f));
    setEndColor(Color4F(0.0f, 0.0f, 0.0f, 1.0f));
    setEndColorVar(Color4F(0.0f, 0.0f, 0.0f, 0.0f));
    setBlendAdditive(true);
    // The whole count alive at once, on average.
    setEmissionRate(float(getTotalParticles()) / getLife());
    return true;
}

} // namespace pf
