// A particle emitter (gravity mode): particles born at the emission rate move, grow,
// fade and spin over their life. Time comes only from update(dt) and randomness only
// from pf::Random, so stepped runs replay; a finished system can remove itself.
#pragma once

#include "platform/base/Value.h"
#include "platform/nodes/Texture2D.h"
#include "platform/scene/Node.h"

#include <string>
#include <vector>

namespace pf {

// What a ready-made effect (ParticleFire, ...) sets up; see initWithPreset.
struct ParticlePreset {
    Vec2 gravity;
    float radialAccel = 0.0f;
    float tangentialAccel = 0.0f;
    float angle = 0.0f;
    float angleVar = 0.0f;
    float speed = 0.0f;
    float speedVar = 0.0f;
    Vec2 posVar;
    float life = 0.0f;
    float lifeVar = 0.0f;
    float startSize = 0.0f;
    float startSizeVar = 0.0f;
    Color4F startColor;
    Color4F startColorVar;
    Color4F endColor;
    Color4F endColorVar;
};

class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1.0f;
    static constexpr float kStartSizeEqualToEndSize = -1.0f;
    // The most particles a description file may ask for; more are clamped.
    static constexpr int kMaxParticles = 10000;

    // FREE: particles stay where they were born in the world; RELATIVE: they follow
    // the parent but not the emitter; GROUPED: they move with the emitter.
    enum class PositionType { FREE, RELATIVE, GROUPED };

    struct Particle {
        Vec2 position;      // relative to the birth origin
        Vec2 startPosition; // birth origin (world for FREE, parent space for RELATIVE)
        Vec2 direction;     // velocity, pixels per second
        float radialAccel = 0.0f;
        float tangentialAccel = 0.0f;
        Color4F color;
        Color4F deltaColor;
        float size = 0.0f;
        float deltaSize = 0.0f;
        float rotation = 0.0f;
        float deltaRotation = 0.0f;
        float timeToLive = 0.0f;
    };

    // From a particle plist (the usual keys: "maxParticles", "duration", "angle",
    // "speed", "gravityx", "particleLifespan", "startParticleSize", "startColorRed",
    // "rotationStart", "sourcePositionVariancex", "textureFileName" (beside the
    // plist, else an asset path), "blendFuncDestination" 1 = additive, ... with
    // "…Variance" twins). Autoreleased; null when the file is missing or empty.
    static ParticleSystem* create(const std::string& plist);
    // An empty system of this many particles with neutral settings; null below 1.
    static ParticleSystem* createWithTotalParticles(int count);
    ~ParticleSystem() override;

    virtual bool initWithTotalParticles(int count);
    bool initWithFile(const std::string& plist);
    bool initWithDictionary(const ValueMap& dictionary, const std::string& directory);

    // Starts over: no particles, elapsed 0, active.
    void resetSystem();
    // Emits no more; living particles run out.
    void stopSystem();
    bool isActive() const { return m_active; }
    bool isFull() const { return int(m_particles.size()) >= m_totalParticles; }
    int getParticleCount() const { return int(m_particles.size()); }
    const std::vector<Particle>& getParticles() const { return m_particles; }
    // Seconds since the start (or the last reset) while active.
    float getElapsed() const { return m_elapsed; }

    // Fewer than the living particles drops the newest. Below 1 is refused.
    void setTotalParticles(int count);
    int getTotalParticles() const { return m_totalParticles; }
    // Seconds, or kDurationInfinity.
    void setDuration(float duration) { m_duration = duration; }
    float getDuration() const { return m_duration; }
    // Particles per second.
    void setEmissionRate(float rate) { m_emissionRate = rate < 0.0f ? 0.0f : rate; }
    float getEmissionRate() const { return m_emissionRate; }
    void setLife(float life) { m_life = life; }
    float getLife() const { return m_life; }
    void setLifeVar(float v) { m_lifeVar = v; }
    float getLifeVar() const { return m_lifeVar; }
    void setSpeed(float speed) { m_speed = speed; }
    float getSpeed() const { return m_speed; }
    void setSpeedVar(float v) { m_speedVar = v; }
    float getSpeedVar() const { return m_speedVar; }
    // Degrees, counter-clockwise from the x axis (90 = up).
    void setAngle(float degrees) { m_angle = degrees; }
    float getAngle() const { return m_angle; }
    void setAngleVar(float v) { m_angleVar = v; }
    float getAngleVar() const { return m_angleVar; }
    void setGravity(const Vec2& gravity) { m_gravity = gravity; }
    const Vec2& getGravity() const { return m_gravity; }
    void setRadialAccel(float a) { m_radialAccel = a; }
    float getRadialAccel() const { return m_radialAccel; }
    void setRadialAccelVar(float v) { m_radialAccelVar = v; }
    float getRadialAccelVar() const { return m_radialAccelVar; }
    void setTangentialAccel(float a) { m_tangentialAccel = a; }
    float getTangentialAccel() const { return m_tangentialAccel; }
    void setTangentialAccelVar(float v) { m_tangentialAccelVar = v; }
    float getTangentialAccelVar() const { return m_tangentialAccelVar; }
    void setStartSize(float size) { m_startSize = size; }
    float getStartSize() const { return m_startSize; }
    void setStartSizeVar(float v) { m_startSizeVar = v; }
    float getStartSizeVar() const { return m_startSizeVar; }
    // kStartSizeEqualToEndSize keeps each particle at its start size.
    void setEndSize(float size) { m_endSize = size; }
    float getEndSize() const { return m_endSize; }
    void setEndSizeVar(float v) { m_endSizeVar = v; }
    float getEndSizeVar() const { return m_endSizeVar; }
    void setStartColor(const Color4F& c) { m_startColor = c; }
    const Color4F& getStartColor() const { return m_startColor; }
    void setStartColorVar(const Color4F& c) { m_startColorVar = c; }
    const Color4F& getStartColorVar() const { return m_startColorVar; }
    void setEndColor(const Color4F& c) { m_endColor = c; }
    const Color4F& getEndColor() const { return m_endColor; }
    void setEndColorVar(const Color4F& c) { m_endColorVar = c; }
    const Color4F& getEndColorVar() const { return m_endColorVar; }
    // Degrees, clockwise like node rotation.
    void setStartSpin(float degrees) { m_startSpin = degrees; }
    float getStartSpin() const { return m_startSpin; }
    void setStartSpinVar(float v) { m_startSpinVar = v; }
    float getStartSpinVar() const { return m_startSpinVar; }
    void setEndSpin(float degrees) { m_endSpin = degrees; }
    float getEndSpin() const { return m_endSpin; }
    void setEndSpinVar(float v) { m_endSpinVar = v; }
    float getEndSpinVar() const { return m_endSpinVar; }
    // Birth point in node space and its random spread (+/- per axis).
    void setSourcePosition(const Vec2& p) { m_sourcePosition = p; }
    const Vec2& getSourcePosition() const { return m_sourcePosition; }
    void setPosVar(const Vec2& v) { m_posVar = v; }
    const Vec2& getPosVar() const { return m_posVar; }
    // The system retains the texture; null draws nothing.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }
    void setBlendAdditive(bool additive) { m_blendAdditive = additive; }
    bool isBlendAdditive() const { return m_blendAdditive; }
    void setPositionType(PositionType type) { m_positionType = type; }
    PositionType getPositionType() const { return m_positionType; }
    // When on, the system leaves its parent (with cleanup) in the update where it
    // has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }

    void onEnter() override;
    void update(float dt) override;
    // One quad per particle, centred on it, sized and spun as it is.
    void draw(RenderBackend& renderer, const AffineTransform& nodeToWorld) override;

protected:
    ParticleSystem() = default;

    // The create step the ready-made effects share: initWithTotalParticles(count) on
    // a fresh system, then autorelease; one that fails (or was not allocated) is
    // deleted and null returned.
    template <typename System>
    static System* autoreleaseWithTotalParticles(System* system, int count)
    {
        if (system != nullptr && system->initWithTotalParticles(count)) {
            system->autorelease();
            return system;
        }
        delete system;
        return nullptr;
    }
    // The set-up of a ready-made effect: ParticleSystem::initWithTotalParticles(count)
    // (not the override), then the preset's values; endless, each particle keeps its
    // start size, blended additively, emitting so that the whole count is alive at
    // once on average.
    bool initWithPreset(int count, const ParticlePreset& preset);

private:
    void addParticle();
    Vec2 birthOrigin() const;

    std::vector<Particle> m_particles;
    int m_totalParticles = 0;
    bool m_active = true;
    float m_elapsed = 0.0f;
    float m_emitCounter = 0.0f;

    float m_duration = kDurationInfinity;
    float m_emissionRate = 0.0f;
    float m_life = 0.0f;
    float m_lifeVar = 0.0f;
    float m_speed = 0.0f;
    float m_speedVar = 0.0f;
    float m_angle = 0.0f;
    float m_angleVar = 0.0f;
    Vec2 m_gravity;
    float m_radialAccel = 0.0f;
    float m_radialAccelVar = 0.0f;
    float m_tangentialAccel = 0.0f;
    float m_tangentialAccelVar = 0.0f;
    float m_startSize = 0.0f;
    float m_startSizeVar = 0.0f;
    float m_endSize = kStartSizeEqualToEndSize;
    float m_endSizeVar = 0.0f;
    Color4F m_startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color4F m_startColorVar{0.0f, 0.0f, 0.0f, 0.0f};
    Color4F m_endColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color4F m_endColorVar{0.0f, 0.0f, 0.0f, 0.0f};
    float m_startSpin = 0.0f;
    float m_startSpinVar = 0.0f;
    float m_endSpin = 0.0f;
    float m_endSpinVar = 0.0f;
    Vec2 m_sourcePosition;
    Vec2 m_posVar;
    Texture2D* m_texture = nullptr;
    bool m_blendAdditive = false;
    PositionType m_positionType = PositionType::FREE;
    bool m_autoRemoveOnFinish = false;
};

} // namespace pf
