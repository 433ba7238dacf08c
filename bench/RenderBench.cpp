// The draw pass of a still scene: 500 sprites in ten layers, headless. Reports
// the time per frame and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/nodes/Sprite.h"
#include "platform/nodes/Texture2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/HeadlessBackend.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kLayers = 10;
constexpr int kSpritesPerLayer = 50;
constexpr float kFrame = 1.0f / 60.0f;

// Paths longer than a small string, as the game's are.
std::string texturePath(int i)
{
    char path[64];
    std::snprintf(path, sizeof path, "Images/track/decoration/piece_%03d.png", i % 40);
    return path;
}

// Builds the still scene once and keeps it on stage.
pf::Scene* stillScene()
{
    pf::Engine* engine = pf::Engine::getInstance();
    pf::Scene* scene = pf::Scene::create();
    pf::Texture2D* textures[40];
    for (int i = 0; i < 40; ++i) {
        textures[i] = pf::Texture2D::create(texturePath(i), 64, 48);
        // Held by this function while the sprites are being made, and matched by the release after
        // the loops.
        textures[i]->retain();
    }
    for (int l = 0; l < kLayers; ++l) {
        pf::Layer* layer = pf::Layer::create();
        layer->setOpacity(static_cast<uint8_t>(200 + l));
        layer->setPosition(float(l) * 3.0f, 0.0f);
        scene->addChild(layer, l);
        for (int s = 0; s < kSpritesPerLayer; ++s) {
            // Runs from 0 to 499 across the layers. Layer 2, sprite 5 gives 105: texture 25,
            // column 5 and row 4, so position (250, 144), with rotation 0 because 105 is a
            // multiple of 7.
            const int i = l * kSpritesPerLayer + s;
            pf::Sprite* sprite = pf::Sprite::createWithTexture(textures[i % 40]);
            sprite->setPosition(float(i % 25) * 50.0f, float(i / 25) * 36.0f);
            sprite->setRotation(float(i % 7) * 5.0f);
            layer->addChild(sprite);
        }
    }
    for (pf::Texture2D* texture : textures) {
        texture->release();
    }
    engine->runWithScene(scene);
    // A step of no game time gets the scene's first frame done before any measuring.
    engine->step(0.0f);
    return scene;
}

void FrameOf500StillSprites(benchmark::State& state)
{
    pf::Engine* engine = pf::Engine::getInstance();
    stillScene();
    for (int i = 0; i < 10; ++i) {
        engine->step(kFrame); // warm the backend's buffers
    }
    long allocations = 0;
    for (auto _ : state) {
        // The counter is read right around the step, so allocations made by the benchmark loop
        // itself stay out of the sum.
        const long before = allocationCount();
        engine->step(kFrame);
        allocations += allocationCount() - before;
    }
    // Checks for 10 x 50 = 500 quads, because a time taken with sprites missing would say nothing
    // about this scene.
    if (engine->getHeadlessBackend()->getQuadCount() != kLayers * kSpritesPerLayer) {
        state.SkipWithError("the backend did not get one quad per sprite");
    }
    state.counters["allocs/frame"] = benchmark::Counter(double(allocations) / double(state.iterations()));
    // The library may call this function several times with different iteration counts, so each
    // call builds its own scene and drops the engine at the end.
    pf::Engine::resetForTests();
}
BENCHMARK(FrameOf500StillSprites)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
