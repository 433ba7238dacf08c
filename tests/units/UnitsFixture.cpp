/*
 * Gives each test a clean engine with a running scene, and lets it look back at the sounds and
 * events it caused. Sounds are not stored here: they are read from the audio engine and filtered
 * by an id mark, while events are copied into m_events by listeners. An event is therefore seen
 * only if recordIntEvent ran before it was sent.
 */
#include "UnitsFixture.h"

#include "data/GlobalData.h"
#include "platform/AudioEngine.h"
#include "platform/Engine.h"
#include "platform/EventCustom.h"
#include "platform/EventDispatcher.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "support/GameTestSupport.h"

void UnitsFixture::SetUp()
{
    const std::string folder = GameTestSupport::makeTempFolder("units");
    ASSERT_FALSE(folder.empty());
    m_dir = folder + "/";
    pf::FileSystem::getInstance()->setWritablePath(m_dir);
    pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
    pf::setLogSink([](pf::LogLevel, const std::string&) {});
    GameTestSupport::useDesignView();
    GlobalData::getInstance()->setEnableSound(1);
    m_scene = pf::Scene::create();
    pf::Engine::getInstance()->runWithScene(m_scene);
    // A step of zero seconds runs the engine once with the scene without advancing time.
    pf::Engine::getInstance()->step(0.0f);
}

void UnitsFixture::TearDown()
{
    GameTestSupport::resetAll();
    GameTestSupport::removeFolder(m_dir);
}

void UnitsFixture::stepFrames(int count, float dt)
{
    for (int i = 0; i < count; ++i)
        pf::Engine::getInstance()->step(dt);
}

std::vector<std::string> UnitsFixture::sounds() const
{
    std::vector<std::string> out;
    const std::vector<int> ids = pf::AudioEngine::getAudioIds();
    for (size_t i = 0; i < ids.size(); ++i) {
        // The mark starts at -1, so ids from 0 count. This relies on later sounds getting higher
        // ids.
        if (ids[i] > m_soundMark)
            out.push_back(pf::AudioEngine::getFile(ids[i]));
    }
    return out;
}

bool UnitsFixture::played(const std::string& file) const
{
    for (const std::string& s : sounds()) {
        if (s == file)
            return true;
    }
    return false;
}

void UnitsFixture::clearSounds()
{
    // Nothing is stopped or removed; the mark only rises to the highest id so far, which hides
    // those sounds from sounds() and played().
    const std::vector<int> ids = pf::AudioEngine::getAudioIds();
    for (int id : ids) {
        if (id > m_soundMark)
            m_soundMark = id;
    }
}

void UnitsFixture::recordIntEvent(const std::string& name)
{
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(name, [this, name](pf::EventCustom* event) {
        // The user data is read as an int, so only events that carry an int pointer or null may be
        // recorded.
        const int* value = static_cast<const int*>(event->getUserData());
        m_events[name].push_back(value ? *value : -999999);
    });
}

std::vector<int> UnitsFixture::eventsOf(const std::string& name) const
{
    auto found = m_events.find(name);
    return found == m_events.end() ? std::vector<int>() : found->second;
}
