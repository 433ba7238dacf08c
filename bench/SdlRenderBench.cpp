// Frames drawn through the SDL software backend into a 1280 x 720 offscreen
// picture: the game's own logo screen some seconds after launch, real run
// screens (a versus run at 60 s, a stage run) as the pilot plays on, and a
// synthetic sprite scene (three full-screen backgrounds, two of them faded; 500
// sprites, half of them mirrored and a tenth turned; 30 labels, a colour layer
// and a clip) that measures the backend alone. Every image is a placeholder, as
// no art exists. Each reports its fastest frame beside the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

#include "AppDelegate.h"
#include "RunDriver.h"
#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/nodes/ClippingNode.h"
#include "platform/nodes/DrawNode.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/SystemLabel.h"
#include "platform/nodes/Texture2D.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/View.h"
#include "platform/window/PictureWriter.h"
#include "support/BenchWorkspace.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

using Clock = std::chrono::steady_clock;

// Times each iteration's frame by hand; the fastest one is the noise floor.
void timeFrames(benchmark::State& state, const std::function<void()>& frame)
{
    double fastest = std::numeric_limits<double>::infinity();
    for (auto _ : state) {
        const auto start = Clock::now();
        frame();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        fastest = std::min(fastest, seconds);
    }
    state.counters["min_ms"] = fastest * 1e3;
}

void quiet()
{
    pf::setLogSink([](pf::LogLevel, const std::string&) {});
}

void useDesignView()
{
    pf::View* view = pf::View::create("bench", pf::Rect(0, 0, 1280, 720));
    view->setDesignResolutionSize(1280, 720, pf::ResolutionPolicy::SHOW_ALL);
    pf::Engine::getInstance()->setView(view);
}

pf::Scene* syntheticScene()
{
    pf::Scene* scene = pf::Scene::create();
    scene->addChild(pf::ColorLayer::create(pf::Color4B(90, 140, 200, 255), 1280, 720));
    for (int i = 0; i < 3; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, "Images/bg/layer%d.png", i);
        pf::Sprite* background = pf::Sprite::createWithTexture(pf::Texture2D::create(path, 1280, 720));
        background->setAnchorPoint(pf::Vec2(0, 0));
        background->setOpacity(uint8_t(255 - 60 * i));
        scene->addChild(background);
    }
    for (int i = 0; i < 500; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, "Images/track/piece_%02d.png", i % 40);
        pf::Sprite* sprite = pf::Sprite::createWithTexture(pf::Texture2D::create(path, 64, 48));
        sprite->setPosition(float(i % 25) * 52.0f, float(i / 25) * 36.0f);
        if (i % 10 == 0) { // a few turned ones; the rest upright, as most of a run is
            sprite->setRotation(float(i % 70) * 0.5f + 5.0f);
        }
        sprite->setFlippedX(i % 2 == 0);
        scene->addChild(sprite);
    }
    pf::DrawNode* stencil = pf::DrawNode::create();
    stencil->drawSolidRect(pf::Vec2(100, 100), pf::Vec2(600, 400), pf::Color4F(1, 1, 1, 1));
    pf::ClippingNode* clip = pf::ClippingNode::create(stencil);
    clip->addChild(pf::ColorLayer::create(pf::Color4B(0, 0, 0, 128), 1280, 720));
    scene->addChild(clip);
    for (int i = 0; i < 30; ++i) {
        pf::SystemLabel* label = pf::SystemLabel::create("Score " + std::to_string(i * 137), "Arial", 24.0f);
        label->setPosition(float(100 + (i % 6) * 200), float(100 + (i / 6) * 120));
        scene->addChild(label);
    }
    return scene;
}

void BM_SdlSyntheticSprites(benchmark::State& state)
{
    quiet();
    useDesignView();
    pf::PictureWriter picture(1280, 720);
    pf::Engine* engine = pf::Engine::getInstance();
    engine->setRenderBackend(picture.getBackend());
    engine->runWithScene(syntheticScene());
    engine->step(kFrame); // makes the placeholders and text once
    timeFrames(state, [engine] { engine->step(kFrame); });
    engine->setRenderBackend(nullptr);
    pf::Engine::resetForTests();
}
BENCHMARK(BM_SdlSyntheticSprites)->UseManualTime()->Unit(benchmark::kMillisecond);

// A run played headless to `at` seconds of game time, then drawn frame by frame
// while the game and the pilot go on.
void BM_SdlRunScreen(benchmark::State& state, int sceneCode, int stageLevel, float at)
{
    BenchWorkspace workspace("sdl-run");
    RunDriver driver;
    if (!driver.start({sceneCode, stageLevel, 1})) {
        state.SkipWithError("the run did not start");
        return;
    }
    driver.play(at);
    pf::Engine* engine = pf::Engine::getInstance();
    {
        pf::PictureWriter picture(1280, 720);
        engine->setRenderBackend(picture.getBackend());
        driver.frame(); // makes the placeholders and text once
        timeFrames(state, [&driver] { driver.frame(); });
        engine->setRenderBackend(nullptr);
    }
    state.counters["game_s"] = driver.gameSeconds();
}
BENCHMARK_CAPTURE(BM_SdlRunScreen, versus_60s, 9, 1, 60.0f)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SdlRunScreen, stage1_20s, 7, 1, 20.0f)->UseManualTime()->Unit(benchmark::kMillisecond);

// The screen the game shows 3 s after launch, without a host activity or a server.
void BM_SdlGameScreen(benchmark::State& state)
{
    quiet();
    char folder[] = "/tmp/zorvane-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_DEFAULT_RESOURCES);
    pf::FileSystem::getInstance()->setWritablePath(std::string(folder) + "/");
    AppDelegate app;
    app.initViewAttributes();
    app.applicationDidFinishLaunching();
    pf::Engine* engine = pf::Engine::getInstance();
    for (int i = 0; i < 90; ++i) {
        engine->step(kFrame);
    }
    pf::PictureWriter picture(1280, 720);
    engine->setRenderBackend(picture.getBackend());
    engine->step(kFrame);
    timeFrames(state, [engine] { engine->step(kFrame); });
    engine->setRenderBackend(nullptr);
    std::system((std::string("rm -rf ") + folder).c_str());
}
BENCHMARK(BM_SdlGameScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
