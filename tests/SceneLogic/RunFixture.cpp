/*
 * Puts the game into a known state before a test and drives real scenes by hand. SetUp sets the
 * paths, the view and the seed before it creates the game data and the item atlas. After that,
 * start brings up a scene and frames moves it on, while layer and core look the run up anew in
 * whatever scene is running. Recorded events are kept by name in two maps that the listeners fill.
 */
#include "SceneLogic/RunFixture.h"

#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/CoreScene.h"
#include "data/GlobalData.h"
#include "foundation/AtlasImage.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/io/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"
#include "support/GameTestSupport.h"

void RunFixture::SetUp()
{
    const std::string folder = GameTestSupport::makeTempFolder("run");
    ASSERT_FALSE(folder.empty());
    m_dir = folder + "/";
    pf::FileSystem::getInstance()->setWritablePath(m_dir);
    pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
    pf::setLogSink([](pf::LogLevel, const std::string&) {});
    GameTestSupport::useDesignView();
    pf::Random::seed(1234);
    GlobalData::getInstance();
    AtlasImage::createAtlasImage("Configs/gameItem_atlas.plist");
}

// The game is reset while its writable folder still exists; the folder goes last.
void RunFixture::TearDown()
{
    GameTestSupport::resetAll();
    pf::Random::resetForTests();
    GameTestSupport::removeFolder(m_dir);
}

void RunFixture::start(pf::Scene* scene)
{
    ASSERT_NE(scene, nullptr);
    pf::Engine* engine = pf::Engine::getInstance();
    if (engine->getRunningScene() == nullptr)
        engine->runWithScene(scene);
    else
        engine->replaceScene(scene);
    // A step of no duration lets the scene take over without game time passing.
    engine->step(0.0f);
}

void RunFixture::frames(int count, float dt)
{
    for (int i = 0; i < count; ++i)
        pf::Engine::getInstance()->step(dt);
}

BrakmoorSceneLayer* RunFixture::layer()
{
    return GameTestSupport::runningLayer<BrakmoorSceneLayer>();
}

CoreScene* RunFixture::core()
{
    BrakmoorSceneLayer* run = layer();
    return run != nullptr ? run->getSceneNode() : nullptr;
}

void RunFixture::record(const std::string& name)
{
    // A second listener for the same name would count its events twice, so a repeated call only
    // clears the results.
    const bool known = m_counts.count(name) != 0;
    m_counts[name] = 0;
    m_ints[name].clear();
    if (known)
        return;
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(name, [this, name](pf::EventCustom* e) {
        ++m_counts[name];
        // Non-null user data is read as an int, so only events that carry a pointer to one may be
        // recorded.
        m_ints[name].push_back(e->getUserData() != nullptr ? *static_cast<int*>(e->getUserData()) : -999999);
    });
}

int RunFixture::countOf(const std::string& name) const
{
    auto it = m_counts.find(name);
    return it != m_counts.end() ? it->second : 0;
}
