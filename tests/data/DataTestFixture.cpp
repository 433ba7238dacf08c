#include "DataTestFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/ConditionSet.h"
#include "data/GlobalData.h"
#include "data/LevelConfig.h"
#include "data/VersusData.h"
#include "foundation/UserSetting.h"
#include "platform/AudioEngine.h"
#include "platform/Engine.h"
#include "platform/EventCustom.h"
#include "platform/EventDispatcher.h"
#include "platform/FileSystem.h"
#include "platform/View.h"

void DataTest::SetUp()
{
    char pattern[] = "/tmp/zorvane-data-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = std::string(pattern) + "/";
    pf::FileSystem::getInstance()->setWritablePath(m_dir);

    pf::View* view = pf::View::create("Zorvane", pf::Rect(0, 0, 1280, 720));
    view->setDesignResolutionSize(1280, 720, pf::ResolutionPolicy::SHOW_ALL);
    pf::Engine::getInstance()->setView(view);

    // Day 20000 (a weekday in 2024), 10:30:00.
    setDayAndTime(20000, 10, 30, 0);
    DataClock::setSourceForTests([this] { return m_clock; });
}

void DataTest::TearDown()
{
    GlobalData::resetForTests();
    VersusData::resetForTests();
    LevelConfig::resetForTests();
    ConditionSet::resetForTests();
    UserSetting::resetForTests();
    DataClock::resetForTests();
    pf::Engine::resetForTests();
    pf::FileSystem::getInstance()->resetForTests();
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

void DataTest::setClock(int utcSeconds, int hour, int minute, int second)
{
    m_clock.utcSeconds = utcSeconds;
    m_clock.localSecondsOfDay = hour * 3600 + minute * 60 + second;
}

void DataTest::setDayAndTime(int day, int hour, int minute, int second)
{
    setClock(day * 86400 + hour * 3600 + minute * 60 + second, hour, minute, second);
}

void DataTest::restartProcess()
{
    GlobalData::resetForTests();
    VersusData::resetForTests();
    UserSetting::resetForTests();
    pf::AudioEngine::resetForTests();
}

std::string DataTest::settingsFilePath()
{
    // The store picks its folder from the host's answers (under the writable
    // folder here); ask it once, while the test still has it.
    if (m_settingsPath.empty())
        m_settingsPath = UserSetting::getInstance()->getFilePath();
    return m_settingsPath;
}

std::string DataTest::writeTempFile(const std::string& name, const std::string& text) const
{
    const std::string path = m_dir + name;
    std::ofstream out(path, std::ios::binary);
    out << text;
    return path;
}

void DataTest::recordIntEvent(const std::string& name)
{
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(name, [this, name](pf::EventCustom* event) {
        const int* value = static_cast<const int*>(event->getUserData());
        m_events[name].push_back(value ? *value : -999999);
    });
}

std::vector<int> DataTest::eventsOf(const std::string& name) const
{
    auto found = m_events.find(name);
    return found == m_events.end() ? std::vector<int>() : found->second;
}
