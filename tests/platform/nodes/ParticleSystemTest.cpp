/*
 * Checks particle systems under stepped time: birth, ageing, stopping, removal, file reading,
 * presets, motion and drawing. The fixture puts a scene on stage, and time passes for a system
 * once it is a child of that scene and steps() is called. Steps are 1/30 s, so the expected counts
 * follow from rate, life and duration. Tests that look at a system after it may have left the
 * scene hold a reference of their own and release it at the end.
 */
#include "platform/base/Random.h"
#include "platform/nodes/ParticleFire.h"
#include "platform/nodes/ParticleFlower.h"
#include "platform/nodes/ParticleGalaxy.h"
#include "platform/nodes/ParticleMeteor.h"
#include "platform/nodes/ParticleSystem.h"
#include "platform/nodes/TextureCache.h"
#include "platform/scene/Engine.h"
#include "platform/scene/HeadlessBackend.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using pf::ParticleSystem;
using pf::Vec2;

namespace {

class ParticleSystemTest : public EngineFixture {
protected:
    void SetUp() override {
        silenceLog();
        useMediaAssets();
        runScene();
    }

    // A system whose particles live `life` seconds at `rate` per second, no variance.
    ParticleSystem* simple(int total, float rate, float life, float duration) {
        ParticleSystem* system = ParticleSystem::createWithTotalParticles(total);
        system->setEmissionRate(rate);
        system->setLife(life);
        system->setDuration(duration);
        return system;
    }
};

} // namespace

TEST_F(ParticleSystemTest, EmissionAdvancesWithSteppedTimeOnStageOnly) {
    ParticleSystem* system = simple(10, 3.0f, 10.0f, ParticleSystem::kDurationInfinity);
    system->retain(); // held across frames while off stage
    steps(15);        // not on stage yet: nothing happens
    EXPECT_EQ(system->getParticleCount(), 0);

    scene->addChild(system);
    // The scene now holds its own reference, so the system outlives this release.
    system->release();
    // One every 10 frames; checked a frame after each birth, away from float ties.
    const std::pair<int, int> afterSteps[] = {{11, 1}, {21, 2}, {31, 3}, {61, 6}};
    int done = 0;
    for (const auto& c : afterSteps) {
        // The table holds totals since the start, so just the difference is stepped: 11 frames,
        // then 21 - 11 = 10 more.
        steps(c.first - done);
        done = c.first;
        EXPECT_EQ(system->getParticleCount(), c.second) << "after " << c.first << " steps";
    }
    // After 181 frames, about 6 s, some 18 births are due, but the total is 10. With a life of 10
    // s none has died, so the system is full while still active.
    steps(120);
    EXPECT_EQ(system->getParticleCount(), 10); // capped by the total
    EXPECT_TRUE(system->isFull());
    EXPECT_TRUE(system->isActive());

    // A burst: the whole count in the first frame.
    ParticleSystem* burst = simple(50, 10000.0f, 10.0f, ParticleSystem::kDurationInfinity);
    scene->addChild(burst);
    // One frame at 10000 per second makes about 333 births due, far above the total of 50.
    steps(1);
    EXPECT_EQ(burst->getParticleCount(), 50);
}

TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLifeAndSystemsStopAfterTheirDuration) {
    ParticleSystem* system = simple(100, 30.0f, 0.5f, 1.0f);
    scene->addChild(system);
    steps(20);
    // At 30 births per second and a life of 0.5 s, 30 x 0.5 = 15 live at once; the tolerance of
    // one allows for a birth or death on the frame's edge.
    EXPECT_NEAR(system->getParticleCount(), 15, 1); // half a second's worth alive
    steps(11);                                    // past 1 s: stopped
    EXPECT_FALSE(system->isActive());
    // The last births come at about 1 s and live 0.5 s. These 16 frames bring the clock to 47 /
    // 30, about 1.57 s, just past their end.
    steps(16);                                    // the last ones die
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), scene);        // no auto-remove asked
    // A finished system can be started again without being taken out of the scene.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    steps(2);
    EXPECT_GT(system->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, AutoRemoveOnFinishUnderSteppedTime) {
    struct Case {
        const char* name;
        std::function<ParticleSystem*()> make;
        // For "plain" the duration and life give 0.5 + 0.3 = 0.8 s, or 24 frames; for "preset" 0.2
        // + 0.4 + 0.1 = 0.7 s, or 21 frames. The limit leaves a little room above that.
        int stepsToFinish; // upper bound
    };
    const Case cases[] = {
        {"plain", [this] { return simple(20, 20.0f, 0.3f, 0.5f); }, 30},
        {"preset", [] {
             ParticleSystem* s = pf::ParticleFlower::create();
             s->setDuration(0.2f);
             s->setLife(0.4f);
             s->setLifeVar(0.1f);
             return s;
         }, 30},
        {"from file", [] { return ParticleSystem::create("Particles/burst.plist"); }, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem* system = c.make();
        ASSERT_NE(system, nullptr);
        system->setAutoRemoveOnFinish(true);
        // Finishing makes the scene drop its reference, so this one keeps the pointer valid for
        // the checks after the loop.
        system->retain();
        scene->addChild(system);
        steps(3);
        EXPECT_GT(system->getParticleCount(), 0);
        EXPECT_EQ(system->getParent(), scene);
        int stepped = 3;
        // The step limit ends the loop if the system does not remove itself; the parent check
        // below then fails instead of the test hanging.
        while (system->getParent() != nullptr && stepped < c.stepsToFinish) {
            steps(1);
            ++stepped;
        }
        EXPECT_EQ(system->getParent(), nullptr);
        EXPECT_FALSE(system->isActive());
        EXPECT_EQ(system->getParticleCount(), 0);
        // The test's reference is the only one left, so neither the scene nor anything else still
        // holds the removed system.
        EXPECT_EQ(system->getReferenceCount(), 1u);
        steps(2); // nothing runs on a removed system
        system->release();
    }
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(ParticleSystemTest, StopSystemLetsTheLivingRunOutThenRemoves) {
    ParticleSystem* system = pf::ParticleMeteor::create();
    system->setAutoRemoveOnFinish(true);
    system->setLife(0.35f);
    system->setLifeVar(0.05f);
    scene->addChild(system);
    steps(10);
    ASSERT_GT(system->getParticleCount(), 0);
    // Taken before the system can remove itself, since its parent is read afterwards.
    system->retain();
    system->stopSystem();
    steps(1);
    EXPECT_EQ(system->getParent(), scene); // living particles still run out
    // The longest life is 0.35 + 0.05 = 0.4 s, or 12 frames. With the step before, 13 have passed
    // since the stop, so the last particle is gone.
    steps(12);
    EXPECT_EQ(system->getParent(), nullptr);
    system->release();
}

TEST_F(ParticleSystemTest, ReadsAParticleFile) {
    ParticleSystem* system = ParticleSystem::create("Particles/burst.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 20);
    EXPECT_FLOAT_EQ(system->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(system->getAngle(), 90.0f);
    EXPECT_FLOAT_EQ(system->getAngleVar(), 30.0f);
    EXPECT_FLOAT_EQ(system->getSpeed(), 100.0f);
    EXPECT_EQ(system->getGravity(), Vec2(0, -50));
    EXPECT_FLOAT_EQ(system->getRadialAccel(), 5.0f);
    EXPECT_FLOAT_EQ(system->getTangentialAccelVar(), 2.0f);
    EXPECT_FLOAT_EQ(system->getLife(), 1.0f);
    EXPECT_FLOAT_EQ(system->getStartSize(), 32.0f);
    EXPECT_FLOAT_EQ(system->getEndSize(), 8.0f);
    EXPECT_EQ(system->getStartColor(), pf::Color4F(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(system->getEndColor(), pf::Color4F(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(system->getEndSpin(), 180.0f);
    EXPECT_EQ(system->getPosVar(), Vec2(6, 3));
    EXPECT_TRUE(system->isBlendAdditive());
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::FREE);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 20.0f); // the whole count over one life
    // The texture is looked up beside the plist first.
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPath(), "Particles/spark.png");

    EXPECT_EQ(ParticleSystem::create("Particles/missing.plist"), nullptr);
    // This file exists for other uses; a plist without particle settings gives null just as a
    // missing one does.
    EXPECT_EQ(ParticleSystem::create("Sheets/items.plist"), nullptr); // no particles in it
    EXPECT_EQ(ParticleSystem::create(""), nullptr);
    EXPECT_EQ(ParticleSystem::createWithTotalParticles(0), nullptr);
}

TEST_F(ParticleSystemTest, PresetsAndTheirCounts) {
    struct Case {
        const char* name;
        std::function<ParticleSystem*()> make;
        int total;
    };
    const Case cases[] = {
        {"meteor", [] { return pf::ParticleMeteor::create(); }, pf::ParticleMeteor::kDefaultTotalParticles},
        {"fire", [] { return pf::ParticleFire::create(); }, pf::ParticleFire::kDefaultTotalParticles},
        {"galaxy", [] { return pf::ParticleGalaxy::create(); }, pf::ParticleGalaxy::kDefaultTotalParticles},
        {"flower", [] { return pf::ParticleFlower::create(); }, pf::ParticleFlower::kDefaultTotalParticles},
        {"flower 512", [] { return pf::ParticleFlower::createWithTotalParticles(512); }, 512},
        {"meteor 0", [] { return pf::ParticleMeteor::createWithTotalParticles(0); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem* system = c.make();
        // A total of 0 marks a preset that must not be created; the checks further down would use
        // a null pointer.
        if (c.total == 0) {
            EXPECT_EQ(system, nullptr);
            continue;
        }
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getTotalParticles(), c.total);
        EXPECT_EQ(system->getDuration(), ParticleSystem::kDurationInfinity);
        EXPECT_GT(system->getEmissionRate(), 0.0f);
        EXPECT_GT(system->getLife(), 0.0f);
        // Presets come without a texture, and a system without one draws nothing until it is set.
        EXPECT_EQ(system->getTexture(), nullptr);
    }
}

TEST_F(ParticleSystemTest, SeededRunsReplayAndMotionFollowsTheSettings) {
    auto runOnce = [this]() {
        // Seeded inside the lambda so that both runs start from the same random state.
        pf::Random::seed(1234);
        ParticleSystem* system = pf::ParticleGalaxy::create();
        scene->addChild(system);
        steps(20);
        std::vector<float> xs;
        for (const ParticleSystem::Particle& p : system->getParticles()) {
            xs.push_back(p.position.x);
        }
        // Takes the system off stage before the next run, so that it is not stepped along with the
        // new one.
        system->removeFromParent();
        return xs;
    };
    const std::vector<float> first = runOnce();
    ASSERT_FALSE(first.empty());
    // Compared exactly, not within a tolerance: the same seed and the same steps must give the
    // same floats.
    EXPECT_EQ(runOnce(), first);

    // Straight up at 90 px/s with no spread: after 1 s a particle born first is 90 px up (less gravity).
    ParticleSystem* system = simple(1, 100.0f, 5.0f, ParticleSystem::kDurationInfinity);
    system->setAngle(90.0f);
    system->setSpeed(90.0f);
    system->setGravity(Vec2(0, -10));
    system->setStartSize(10.0f);
    system->setEndSize(30.0f);
    system->setStartSpin(0.0f);
    system->setEndSpin(50.0f);
    scene->addChild(system);
    // The rate of 100 per second gives birth to the single particle in the first frame, so 30
    // steps make it about 1 s old.
    steps(30);
    ASSERT_EQ(system->getParticleCount(), 1);
    const ParticleSystem::Particle& p = system->getParticles()[0];
    EXPECT_NEAR(p.position.x, 0.0f, 1e-3);
    // Gravity takes off half of 10 x 1 squared, which is 5. The wide tolerance covers moving in
    // frames instead of along the exact curve.
    EXPECT_NEAR(p.position.y, 90.0f - 5.0f, 1.0f);
    // One of five seconds has passed, a fifth of the way: the size is 10 + 20 / 5 = 14 and the
    // rotation 50 / 5 = 10.
    EXPECT_NEAR(p.size, 14.0f, 0.2f);
    EXPECT_NEAR(p.rotation, 10.0f, 0.2f);
}

TEST_F(ParticleSystemTest, DrawHandsOneQuadPerParticle) {
    ParticleSystem* system = simple(5, 10000.0f, 10.0f, ParticleSystem::kDurationInfinity);
    system->setStartSize(8.0f);
    system->setPositionType(ParticleSystem::PositionType::GROUPED);
    system->setPosition(100, 100);
    scene->addChild(system);
    steps(1);
    const pf::HeadlessBackend& backend = recordDraws();
    // The particles exist, but without a texture they add no quads.
    EXPECT_EQ(backend.getQuadCount(), 0u); // no texture: nothing to show

    system->setTexture(pf::TextureCache::getInstance()->addImage("Particles/spark.png"));
    steps(1);
    ASSERT_EQ(backend.getQuadCount(), 5u);
    const pf::DrawQuad& quad = backend.getQuads()[0];
    EXPECT_EQ(quad.texture->getPath(), "Particles/spark.png");
    // The particles sit on the node at (100, 100) with a size of 8, so a quad reaches 4 to each
    // side: 96 to 104.
    EXPECT_NEAR(quad.corners[0].x, 96.0f, 1e-3);
    EXPECT_NEAR(quad.corners[2].y, 104.0f, 1e-3);
    EXPECT_EQ(quad.blend, pf::BlendMode::Normal);

    // The blend the system keeps (a file's, a preset's or set) reaches every quad.
    system->setBlendAdditive(true);
    steps(1);
    // Still 5 and not 10: the backend's list covers the last frame.
    ASSERT_EQ(backend.getQuadCount(), 5u);
    for (const pf::DrawQuad& q : backend.getQuads()) {
        EXPECT_EQ(q.blend, pf::BlendMode::Additive);
    }
}
