/*
 * Runs a particle emitter as a scene node. An init call stores the settings and schedules update,
 * which then spawns particles, advances the clock and moves or removes the living ones, in that
 * order. Birth fixes a particle's random values and its change per second, so later setting
 * changes reach only particles born afterwards, apart from gravity, blending, texture and position
 * type, which are read live. birthOrigin and draw must agree on the coordinate space of each
 * position type. Everything works on m_particles, whose order is free to change.
 */
#include "platform/nodes/ParticleSystem.h"

#include "platform/base/Log.h"
#include "platform/base/Numeric.h"
#include "platform/base/Random.h"
#include "platform/io/FileSystem.h"
#include "platform/nodes/TextureCache.h"
#include "platform/scene/RenderBackend.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace pf {

namespace {

const float kDegreesToRadians = 3.14159265358979f / 180.0f;

float minusOneToOne() {
    return Random::nextFloat(-1.0f, 1.0f);
}

float clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

// Each channel gets its own draw and is clamped: base 0.9 with variance 0.2 lands between 0.7 and
// 1.0, with every draw above 0.5 giving 1.0.
Color4F randomColour(const Color4F& base, const Color4F& variance) {
    return Color4F(clamp01(base.r + variance.r * minusOneToOne()), clamp01(base.g + variance.g * minusOneToOne()),
                   clamp01(base.b + variance.b * minusOneToOne()), clamp01(base.a + variance.a * minusOneToOne()));
}

// A missing key is not an error; callers pass a fallback only where 0 would be the wrong default.
float numberOf(const ValueMap& map, const char* key, float fallback = 0.0f) {
    auto found = map.find(key);
    return found == map.end() ? fallback : found->second.asFloat();
}

// A channel missing from the map reads as 0, so a colour with no keys at all is transparent black.
Color4F colourOf(const ValueMap& map, const char* prefix) {
    const std::string p(prefix);
    return Color4F(numberOf(map, (p + "Red").c_str()), numberOf(map, (p + "Green").c_str()),
                   numberOf(map, (p + "Blue").c_str()), numberOf(map, (p + "Alpha").c_str()));
}

// Clamping comes before the cast: 1.01 would otherwise round to 258 and wrap to 2. Rounding is to
// nearest, so 0.5 gives 128.
uint8_t toByte(float v) {
    return uint8_t(std::lround(clamp01(v) * 255.0f));
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& plist) {
    auto* system = new (std::nothrow) ParticleSystem();
    if (system != nullptr && system->initWithFile(plist)) {
        system->autorelease();
        return system;
    }
    // The object was not autoreleased, so it is deleted directly; a failed allocation also ends
    // here, where deleting null does nothing.
    delete system;
    return nullptr;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int count) {
    return autoreleaseWithTotalParticles(new (std::nothrow) ParticleSystem(), count);
}

ParticleSystem::~ParticleSystem() {
    if (m_texture != nullptr) {
        m_texture->release();
    }
}

// Restarts the emission state but leaves the other settings alone; callers that fill in settings
// do so after this succeeds.
bool ParticleSystem::initWithTotalParticles(int count) {
    if (count < 1) {
        logWarn("ParticleSystem: a system needs at least one particle (got %d)", count);
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    m_totalParticles = count;
    m_particles.clear();
    // Reserving the full count up front spares update from reallocating while particles are born.
    m_particles.reserve(size_t(count));
    m_active = true;
    m_elapsed = 0.0f;
    m_emitCounter = 0.0f;
    scheduleUpdate(); // paused until the system is on stage
    return true;
}

bool ParticleSystem::initWithPreset(int count, const ParticlePreset& preset) {
    // The qualified call matters: a virtual one would land in an effect's override, and an
    // override that calls initWithPreset would recurse without end.
    if (!ParticleSystem::initWithTotalParticles(count)) {
        return false;
    }
    m_duration = kDurationInfinity;
    m_gravity = preset.gravity;
    m_radialAccel = preset.radialAccel;
    m_tangentialAccel = preset.tangentialAccel;
    m_angle = preset.angle;
    m_angleVar = preset.angleVar;
    m_speed = preset.speed;
    m_speedVar = preset.speedVar;
    m_posVar = preset.posVar;
    m_life = preset.life;
    m_lifeVar = preset.lifeVar;
    m_startSize = preset.startSize;
    m_startSizeVar = preset.startSizeVar;
    // With this marker addParticle leaves deltaSize at 0.
    m_endSize = kStartSizeEqualToEndSize;
    m_startColor = preset.startColor;
    m_startColorVar = preset.startColorVar;
    m_endColor = preset.endColor;
    m_endColorVar = preset.endColorVar;
    m_blendAdditive = true;
    // Needs m_totalParticles and m_life in place first. With 150 particles living 3 seconds the
    // rate is 50 per second, so births balance deaths at about 150 alive.
    setEmissionRate(float(m_totalParticles) / m_life);
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plist) {
    FileSystem* files = FileSystem::getInstance();
    // An empty name skips the lookup and fails through the same path as a file that is not found.
    const std::string fullPath = plist.empty() ? std::string() : files->fullPathForFilename(plist);
    if (fullPath.empty()) {
        logWarn("ParticleSystem: no particle file \"%s\"", plist.c_str());
        return false;
    }
    const ValueMap dictionary = files->getValueMapFromFile(fullPath);
    if (dictionary.empty()) {
        logWarn("ParticleSystem: \"%s\" is not a particle plist", plist.c_str());
        return false;
    }
    // The directory comes from the name as given, not from the resolved path, so the texture
    // beside the plist is looked up in the same form as the plist was.
    return initWithDictionary(dictionary, directoryOf(plist));
}

// Overwrites the settings it reads even when a key is absent, using the fallback. Source position
// and auto-removal are not read from the map and keep their values.
bool ParticleSystem::initWithDictionary(const ValueMap& d, const std::string& directory) {
    int maxParticles = clampedInt(numberOf(d, "maxParticles"));
    if (maxParticles > kMaxParticles) {
        logWarn("ParticleSystem: %d particles are too many; using %d", maxParticles, kMaxParticles);
        maxParticles = kMaxParticles;
    }
    // A map without "maxParticles" gives 0 and is refused here, before any setting is touched.
    if (!initWithTotalParticles(maxParticles)) {
        return false;
    }
    // No duration in the file means endless emission, not a duration of 0, which would stop after
    // the first update that advances time.
    m_duration = numberOf(d, "duration", kDurationInfinity);
    m_angle = numberOf(d, "angle");
    m_angleVar = numberOf(d, "angleVariance");
    m_speed = numberOf(d, "speed");
    m_speedVar = numberOf(d, "speedVariance");
    m_gravity = Vec2(numberOf(d, "gravityx"), numberOf(d, "gravityy"));
    m_radialAccel = numberOf(d, "radialAcceleration");
    m_radialAccelVar = numberOf(d, "radialAccelVariance");
    m_tangentialAccel = numberOf(d, "tangentialAcceleration");
    m_tangentialAccelVar = numberOf(d, "tangentialAccelVariance");
    m_life = numberOf(d, "particleLifespan");
    m_lifeVar = numberOf(d, "particleLifespanVariance");
    m_startSize = numberOf(d, "startParticleSize");
    m_startSizeVar = numberOf(d, "startParticleSizeVariance");
    m_endSize = numberOf(d, "finishParticleSize", kStartSizeEqualToEndSize);
    m_endSizeVar = numberOf(d, "finishParticleSizeVariance");
    m_startColor = colourOf(d, "startColor");
    m_startColorVar = colourOf(d, "startColorVariance");
    m_endColor = colourOf(d, "finishColor");
    m_endColorVar = colourOf(d, "finishColorVariance");
    m_startSpin = numberOf(d, "rotationStart");
    m_startSpinVar = numberOf(d, "rotationStartVariance");
    m_endSpin = numberOf(d, "rotationEnd");
    m_endSpinVar = numberOf(d, "rotationEndVariance");
    m_posVar = Vec2(numberOf(d, "sourcePositionVariancex"), numberOf(d, "sourcePositionVariancey"));
    // Any destination factor other than 1 selects normal blending.
    m_blendAdditive = clampedInt(numberOf(d, "blendFuncDestination")) == 1;
    const int positionType = clampedInt(numberOf(d, "positionType"));
    // Unknown position types fall back to FREE, as 0 does.
    m_positionType = positionType == 1 ? PositionType::RELATIVE
                   : positionType == 2 ? PositionType::GROUPED : PositionType::FREE;
    // Another emitter type only earns a warning; loading goes on with the gravity values.
    if (clampedInt(numberOf(d, "emitterType")) != 0) {
        logWarn("ParticleSystem: only the gravity emitter type is supported; using gravity mode");
    }
    // The file format gives no rate: the whole count lives at once.
    m_emissionRate = m_life > 0.0f ? float(m_totalParticles) / m_life : 0.0f;

    auto textureName = d.find("textureFileName");
    if (textureName != d.end() && !textureName->second.asString().empty()) {
        const std::string name = textureName->second.asString();
        TextureCache* cache = TextureCache::getInstance();
        // The copy beside the plist wins; the bare name is tried when there is no directory or
        // that load gives null.
        Texture2D* texture = directory.empty() ? nullptr : cache->addImage(directory + name);
        setTexture(texture != nullptr ? texture : cache->addImage(name));
    }
    return true;
}

// Settings and the reserved storage stay; only the run itself starts again.
void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0.0f;
    m_emitCounter = 0.0f;
    m_particles.clear();
}

// Particles already born stay in the list, and update keeps ageing and moving them until they
// expire.
void ParticleSystem::stopSystem() {
    m_active = false;
    m_elapsed = m_duration;
    m_emitCounter = 0.0f;
}

// The emission rate is not recomputed, so a larger limit alone does not raise the average number
// alive; that follows rate times life.
void ParticleSystem::setTotalParticles(int count) {
    if (count < 1) {
        logWarn("ParticleSystem::setTotalParticles: at least one particle (got %d)", count);
        return;
    }
    m_totalParticles = count;
    if (int(m_particles.size()) > count) {
        m_particles.resize(size_t(count));
    }
}

void ParticleSystem::setTexture(Texture2D* texture) {
    assignRetained(m_texture, texture);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // A removal with cleanup drops the update; being added again brings it back.
    scheduleUpdate();
}

// The returned origin is stored in the particle and undergoes the matching transform in draw. For
// an emitter at (100, 50) under an untransformed parent, FREE stores that world point and the
// particle stays behind when the emitter moves. GROUPED stores zero because draw applies the
// emitter's current transform.
Vec2 ParticleSystem::birthOrigin() const {
    switch (m_positionType) {
    case PositionType::FREE:
        return convertToWorldSpace(Vec2::ZERO);
    case PositionType::RELATIVE:
        return getPosition();
    case PositionType::GROUPED:
        break;
    }
    return Vec2::ZERO;
}

// Does not check the limit; the caller must test isFull first. Random values are drawn in
// statement order, so moving or adding draws changes replayed runs.
void ParticleSystem::addParticle() {
    Particle p;
    // A large variance can draw a negative life, which becomes 0; such a particle is removed later
    // in the same update.
    p.timeToLive = std::max(0.0f, m_life + m_lifeVar * minusOneToOne());
    // Only the divisions use this floor, which keeps a zero life from dividing by zero.
    const float lifeForDeltas = std::max(p.timeToLive, 1e-6f);

    p.position = Vec2(m_sourcePosition.x + m_posVar.x * minusOneToOne(),
                      m_sourcePosition.y + m_posVar.y * minusOneToOne());
    p.startPosition = birthOrigin();

    const Color4F start = randomColour(m_startColor, m_startColorVar);
    const Color4F end = randomColour(m_endColor, m_endColorVar);
    p.color = start;
    // Change per second that reaches the end colour at death: alpha 1 to 0 over 2 seconds gives
    // -0.5.
    p.deltaColor = Color4F((end.r - start.r) / lifeForDeltas, (end.g - start.g) / lifeForDeltas,
                           (end.b - start.b) / lifeForDeltas, (end.a - start.a) / lifeForDeltas);

    p.size = std::max(0.0f, m_startSize + m_startSizeVar * minusOneToOne());
    // The exact comparison is sound because the marker is assigned, not computed. When it matches,
    // no random number is drawn for the end size.
    if (m_endSize != kStartSizeEqualToEndSize) {
        const float endSize = std::max(0.0f, m_endSize + m_endSizeVar * minusOneToOne());
        p.deltaSize = (endSize - p.size) / lifeForDeltas;
    }

    const float startSpin = m_startSpin + m_startSpinVar * minusOneToOne();
    const float endSpin = m_endSpin + m_endSpinVar * minusOneToOne();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / lifeForDeltas;

    const float angle = (m_angle + m_angleVar * minusOneToOne()) * kDegreesToRadians;
    const float speed = m_speed + m_speedVar * minusOneToOne();
    // A speed variance above the speed can make the speed negative, which sends the particle the
    // opposite way.
    p.direction = Vec2(std::cos(angle), std::sin(angle)) * speed;
    p.radialAccel = m_radialAccel + m_radialAccelVar * minusOneToOne();
    p.tangentialAccel = m_tangentialAccel + m_tangentialAccelVar * minusOneToOne();

    m_particles.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (dt < 0.0f) {
        dt = 0.0f;
    }
    if (m_active && m_emissionRate > 0.0f) {
        // At rate 50 the interval is 0.02; a step of 0.05 emits two particles and carries 0.01
        // into the next update.
        const float interval = 1.0f / m_emissionRate;
        // Time spent full is not saved up, so a freed slot does not release a burst of overdue
        // particles.
        if (!isFull()) {
            m_emitCounter += dt;
        }
        while (!isFull() && m_emitCounter >= interval) {
            addParticle();
            m_emitCounter -= interval;
        }
    }
    // The clock runs after emission, so the step that ends the duration still emits. The test is
    // strict: with duration 1 and steps of 0.5, the third update stops the system.
    if (m_active) {
        m_elapsed += dt;
        if (m_duration != kDurationInfinity && m_duration < m_elapsed) {
            stopSystem();
        }
    }

    // Particles born above take part in this pass too and age by the whole dt.
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.0f) {
            // The last particle fills the gap, making removal constant time. The index is not
            // advanced, because the particle moved in still needs this step.
            p = m_particles.back(); // order among particles carries no meaning
            m_particles.pop_back();
            continue;
        }
        // Radial pulls towards the birth point, tangential turns around it.
        Vec2 radial;
        const float distance = p.position.length();
        // At the birth point there is no outward direction, and dividing by the distance would
        // fail; just gravity acts there.
        if (distance > 1e-6f) {
            radial = p.position / distance;
        }
        // The outward direction turned a quarter counter-clockwise: (1, 0) gives (0, 1). Since
        // radial points outward, a positive radialAccel pushes away from the birth point and a
        // negative one pulls back.
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 acceleration = radial * p.radialAccel + tangential * p.tangentialAccel + m_gravity;
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest, gravity -100 over 0.1 seconds gives speed -10 and a move of -1. Swapping the lines
        // changes every path.
        p.direction += acceleration * dt;
        p.position += p.direction * dt;
        p.color = Color4F(p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                          p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt);
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    // Stopping and the last death can fall in the same update, so this check comes last.
    // Unscheduling first also ends the updates of a system that has no parent.
    if (!m_active && m_particles.empty() && m_autoRemoveOnFinish) {
        unscheduleUpdate();
        if (getParent() != nullptr) {
            removeFromParentAndCleanup(true); // the scheduler keeps us alive until this call returns
        }
    }
}

void ParticleSystem::draw(RenderBackend& renderer, const AffineTransform& nodeToWorld) {
    if (m_texture == nullptr || m_particles.empty()) {
        return;
    }
    // Where a particle's (origin + offset) lands in the world for each position type.
    AffineTransform originToWorld = nodeToWorld;
    if (m_positionType == PositionType::FREE) {
        originToWorld = AffineTransform::IDENTITY;
    } else if (m_positionType == PositionType::RELATIVE) {
        if (!getNodeToParentTransform().isInvertible()) {
            return; // scaled to zero: nothing shows
        }
        // Undoing the node's own transform and then applying nodeToWorld leaves the parent's
        // transform to world, the space RELATIVE origins are stored in.
        originToWorld = getNodeToParentTransform().invert().concat(nodeToWorld);
    }
    // Submits one quad per particle, as the full path does, so the counts match; corners, colour
    // and opacity are left unset.
    if (!renderer.needsGeometry()) { // counted, not worked out
        DrawQuad counted;
        counted.texture = m_texture;
        counted.textureRect = Rect(Vec2::ZERO, m_texture->getContentSize());
        counted.blend = m_blendAdditive ? BlendMode::Additive : BlendMode::Normal;
        for (size_t i = 0; i < m_particles.size(); ++i) {
            renderer.drawQuad(counted);
        }
        return;
    }
    const uint8_t opacity = getVisitOpacity();
    const Color3B tint = getVisitColor();
    const Size textureSize = m_texture->getContentSize();
    for (const Particle& p : m_particles) {
        const Vec2 centre = originToWorld.apply(p.startPosition + p.position);
        const float half = p.size * 0.5f;
        const float radians = -p.rotation * kDegreesToRadians; // clockwise
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const Vec2 offsets[4] = {Vec2(-half, -half), Vec2(half, -half), Vec2(half, half), Vec2(-half, half)};
        DrawQuad quad;
        quad.texture = m_texture;
        quad.textureRect = Rect(Vec2::ZERO, textureSize);
        quad.blend = m_blendAdditive ? BlendMode::Additive : BlendMode::Normal;
        for (int k = 0; k < 4; ++k) {
            quad.corners[k] = centre + Vec2(offsets[k].x * c - offsets[k].y * s, offsets[k].x * s + offsets[k].y * c);
        }
        // Multiplies two bytes as fractions of 255; adding 127 rounds to nearest. 200 with 200
        // gives 157, where plain division would give 156.
        quad.opacity = uint8_t((unsigned(toByte(p.color.a)) * opacity + 127u) / 255u);
        quad.color = Color3B(uint8_t((unsigned(toByte(p.color.r)) * tint.r + 127u) / 255u),
                             uint8_t((unsigned(toByte(p.color.g)) * tint.g + 127u) / 255u),
                             uint8_t((unsigned(toByte(p.color.b)) * tint.b + 127u) / 255u));
        renderer.drawQuad(quad);
    }
}

} // namespace pf
