/*
 * Drives the one shared engine on behalf of a test: a scene is created, handed to the engine and
 * stepped by hand, so time moves only when the test says so. Settings made here live in
 * singletons, which is why the teardown resets them.
 */
#include "support/EngineFixture.h"

#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/HeadlessBackend.h"
#include "platform/scene/Scene.h"

#include <string>

void EngineFixture::TearDown()
{
    pf::Engine::resetForTests();
}

void EngineFixture::silenceLog()
{
    pf::setLogSink([](pf::LogLevel, const std::string&) {});
}

void EngineFixture::useMediaAssets()
{
    pf::FileSystem::getInstance()->setAssetRoot(std::string(ZORVANE_TEST_FIXTURES) + "/platform/media");
}

// Neither stored pointer is retained here, so both are for use within the test, before the
// teardown.
pf::Scene* EngineFixture::runScene(float dt)
{
    engine = pf::Engine::getInstance();
    scene = pf::Scene::create();
    engine->runWithScene(scene);
    engine->step(dt);
    return scene;
}

pf::HeadlessBackend& EngineFixture::recordDraws()
{
    pf::HeadlessBackend& backend = *pf::Engine::getInstance()->getHeadlessBackend();
    backend.setRecording(true);
    return backend;
}

// A count of zero or less steps nothing.
void EngineFixture::steps(int count, float dt)
{
    for (int i = 0; i < count; ++i) {
        pf::Engine::getInstance()->step(dt);
    }
}
