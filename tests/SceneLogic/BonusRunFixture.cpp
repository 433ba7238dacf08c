/*
 * Brings the engine to a known state before each bonus-run test and takes it down again
 * afterwards. The base scene stays at the bottom of the stack, so a scene count of 2 means a
 * pushed bonus run is still there and 1 means it has popped. Tests move time on with frames(),
 * while the listeners added by recordIntEvent() collect values in m_events for eventsOf() to read
 * later.
 */
#include "BonusRunFixture.h"

#include "SceneLogic/XWorld.h"
#include "data/GlobalData.h"
#include "hud/MainPanel.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventCustom.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/io/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"
#include "support/GameTestSupport.h"

void BonusRunFixture::SetUp()
{
    const std::string folder = GameTestSupport::makeTempFolder("bonus");
    // Must hold before the path is built: an empty name would turn m_dir into "/", and that would
    // become the writable folder.
    ASSERT_FALSE(folder.empty());
    m_dir = folder + "/";
    pf::FileSystem::getInstance()->setWritablePath(m_dir);
    pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
    pf::setLogSink([](pf::LogLevel, const std::string&) {});
    GameTestSupport::useDesignView();
    pf::Random::seed(1234);
    GlobalData::getInstance()->setEnableSound(1);
    GlobalData::setGuideFlags(0x1FF);
    m_base = pf::Scene::create();
    pf::Engine::getInstance()->runWithScene(m_base);
    // A step of no length enters the base scene without using up any game time.
    pf::Engine::getInstance()->step(0.0f);
}

void BonusRunFixture::TearDown()
{
    MainPanel::destroyInstance();
    XWorld::removeAllBodies();
    GameTestSupport::resetAll();
    pf::Random::resetForTests();
    GameTestSupport::removeFolder(m_dir);
}

void BonusRunFixture::push(pf::Scene* scene)
{
    // A fatal check only leaves this helper, so the calling test goes on after a null scene.
    ASSERT_NE(scene, nullptr);
    pf::Engine::getInstance()->pushScene(scene);
    pf::Engine::getInstance()->step(0.0f);
}

void BonusRunFixture::frames(int count, float dt)
{
    for (int i = 0; i < count; ++i)
        pf::Engine::getInstance()->step(dt);
}

size_t BonusRunFixture::sceneCount()
{
    return pf::Engine::getInstance()->getSceneCount();
}

void BonusRunFixture::recordIntEvent(const std::string& name)
{
    // The name is captured by value because the listener outlives this call. The int is copied
    // during the dispatch, since the pointer may lead to a sender's local variable.
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(name, [this, name](pf::EventCustom* event) {
        const int* value = static_cast<const int*>(event->getUserData());
        m_events[name].push_back(value ? *value : -999999);
    });
}

std::vector<int> BonusRunFixture::eventsOf(const std::string& name) const
{
    auto found = m_events.find(name);
    // An event that never came gives an empty list, so tests can check its size directly.
    return found == m_events.end() ? std::vector<int>() : found->second;
}

std::vector<std::string> BonusRunFixture::sounds() const
{
    std::vector<std::string> out;
    for (int id : pf::AudioEngine::getAudioIds())
        out.push_back(pf::AudioEngine::getFile(id));
    return out;
}
