/*
 * Builds an endless particle emitter with a narrow upward spread and warm colours. Both create
 * functions end in initWithTotalParticles(), which sets the base system up first and then applies
 * the preset. A failed base init makes them delete the object and return null.
 */
#include "platform/ParticleFire.h"

#include <new>

namespace pf {

ParticleFire* ParticleFire::create() {
    return createWithTotalParticles(kDefaultTotalParticles);
}

ParticleFire* ParticleFire::createWithTotalParticles(int count) {
    auto* system = new (std::nothrow) ParticleFire();
    if (system != nullptr && system->initWithTotalParticles(count)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

bool ParticleFire::initWithTotalParticles(int count) {
    if (!ParticleSystem::initWithTotalParticles(count)) {
        return false;
    }
    setDuration(kDurationInfinity);
    setGravity(Vec2(0.0f, 0.0f));
    setAngle(90.0f);
    setAngleVar(12.0f);
    setSpeed(64.0f);
    setSpeedVar(18.0f);
    setPosVar(Vec2(36.0f, 16.0f));
    setLife(2.8f);
    setLifeVar(0.3f);
    setStartSize(50.0f);
    setStartSizeVar(10.0f);
    setEndSize(kStartSizeEqualToEndSize);
    setStartColor(Color4F(0.8f, 0.3f, 0.1f, 1.0f));
    setStartColorVar(Color4F(0.1f, 0.05f, 0.0f, 0.0f));
    // Blending is additive, so a particle that reaches black adds no light and fades out although
    // its alpha stays 1.
    setEndColor(Color4F(0.0f, 0.0f, 0.0f, 1.0f));
    setEndColorVar(Color4F(0.0f, 0.0f, 0.0f, 0.0f));
    setBlendAdditive(true);
    // The whole count alive at once, on average.
    setEmissionRate(float(getTotalParticles()) / getLife());
    return true;
}

} // namespace pf
