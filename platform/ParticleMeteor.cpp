/*
 * Builds an endless emitter whose slow, bluish particles are swept away by a strong diagonal
 * gravity. The base init runs first, since the preset and the emission rate rely on a system that
 * has accepted its count; a refusal ends in a null result.
 */
#include "platform/ParticleMeteor.h"

#include <new>

namespace pf {

ParticleMeteor* ParticleMeteor::create() {
    return createWithTotalParticles(kDefaultTotalParticles);
}

ParticleMeteor* ParticleMeteor::createWithTotalParticles(int count) {
    auto* system = new (std::nothrow) ParticleMeteor();
    if (system != nullptr && system->initWithTotalParticles(count)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

bool ParticleMeteor::initWithTotalParticles(int count) {
    if (!ParticleSystem::initWithTotalParticles(count)) {
        return false;
    }
    setDuration(kDurationInfinity);
    // Pulls left and up with equal force; against a launch speed of only 16 it soon decides the
    // direction of the trail.
    setGravity(Vec2(-180.0f, 180.0f));
    setAngle(90.0f);
    setAngleVar(360.0f);
    setSpeed(16.0f);
    setSpeedVar(6.0f);
    setLife(1.8f);
    setLifeVar(0.9f);
    setStartSize(56.0f);
    setStartSizeVar(10.0f);
    setEndSize(kStartSizeEqualToEndSize);
    setStartColor(Color4F(0.25f, 0.4f, 0.75f, 1.0f));
    setStartColorVar(Color4F(0.0f, 0.0f, 0.2f, 0.1f));
    setEndColor(Color4F(0.0f, 0.0f, 0.0f, 1.0f));
    setEndColorVar(Color4F(0.0f, 0.0f, 0.0f, 0.0f));
    setBlendAdditive(true);
    // The whole count alive at once, on average.
    setEmissionRate(float(getTotalParticles()) / getLife());
    return true;
}

} // namespace pf
