/*
 * Builds an endless emitter of blue particles whose paths curl around the source. Creation goes
 * through initWithTotalParticles(), where the base init must succeed before the preset is applied;
 * otherwise the object is deleted and null is returned.
 */
#include "platform/ParticleGalaxy.h"

#include <new>

namespace pf {

ParticleGalaxy* ParticleGalaxy::create() {
    return createWithTotalParticles(kDefaultTotalParticles);
}

ParticleGalaxy* ParticleGalaxy::createWithTotalParticles(int count) {
    auto* system = new (std::nothrow) ParticleGalaxy();
    if (system != nullptr && system->initWithTotalParticles(count)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

bool ParticleGalaxy::initWithTotalParticles(int count) {
    if (!ParticleSystem::initWithTotalParticles(count)) {
        return false;
    }
    setDuration(kDurationInfinity);
    setGravity(Vec2(0.0f, 0.0f));
    // Inward and sideways acceleration are equally strong here, so particles are turned around the
    // centre as much as they are drawn to it.
    setRadialAccel(-80.0f);
    setTangentialAccel(80.0f);
    setAngle(90.0f);
    setAngleVar(360.0f);
    setSpeed(60.0f);
    setSpeedVar(10.0f);
    setLife(4.0f);
    setLifeVar(1.0f);
    setStartSize(36.0f);
    setStartSizeVar(10.0f);
    setEndSize(kStartSizeEqualToEndSize);
    setStartColor(Color4F(0.15f, 0.25f, 0.75f, 1.0f));
    setStartColorVar(Color4F(0.0f, 0.0f, 0.0f, 0.0f));
    setEndColor(Color4F(0.0f, 0.0f, 0.0f, 1.0f));
    setEndColorVar(Color4F(0.0f, 0.0f, 0.0f, 0.0f));
    setBlendAdditive(true);
    // The whole count alive at once, on average.
    setEmissionRate(float(getTotalParticles()) / getLife());
    return true;
}

} // namespace pf
