#include "support/EngineFixture.h"

#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Scene.h"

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

pf::Scene* EngineFixture::runScene(float dt)
{
    engine = pf::Engine::getInstance();
    scene = pf::Scene::create();
    engine->runWithScene(scene);
    engine->step(dt);
    return scene;
}

void EngineFixture::steps(int count, float dt)
{
    for (int i = 0; i < count; ++i) {
        pf::Engine::getInstance()->step(dt);
    }
}
