/*
 * Gives each data test its own writable folder and a clock the test moves by hand, then resets the
 * singletons and removes the folder.
 */
#include "DataTestFixture.h"

#include <fstream>

#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "foundation/UserSetting.h"
#include "platform/audio/AudioEngine.h"
#include "platform/input/EventCustom.h"
#include "platform/io/FileSystem.h"
#include "platform/io/FileWriter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "support/GameTestSupport.h"

void DataTest::SetUp()
{
    const std::string folder = GameTestSupport::makeTempFolder("data");
    // A fatal failure here ends SetUp, and the framework then skips the test body.
    ASSERT_FALSE(folder.empty());
    m_dir = folder + "/";
    pf::FileSystem::getInstance()->setWritablePath(m_dir);
    GameTestSupport::useDesignView();

    // Day 20000 (a weekday in 2024), 10:30:00.
    setDayAndTime(20000, 10, 30, 0);
    // The source reads m_clock on each call, so a later setClock takes effect without installing
    // it again.
    DataClock::setSourceForTests([this] { return m_clock; });
}

void DataTest::TearDown()
{
    GameTestSupport::resetAll();
    GameTestSupport::removeFolder(m_dir);
}

void DataTest::setClock(int utcSeconds, int hour, int minute, int second)
{
    m_clock.utcSeconds = utcSeconds;
    m_clock.localSecondsOfDay = hour * 3600 + minute * 60 + second;
}

void DataTest::setDayAndTime(int day, int hour, int minute, int second)
{
    // Day 20000 at 10:30:00 gives 1728037800 UTC seconds and 37800 local seconds.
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
    pf::FileWriter::getInstance()->drain();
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
        // An event without user data is recorded as -999999, so it still counts as sent.
        m_events[name].push_back(value ? *value : -999999);
    });
}

std::vector<int> DataTest::eventsOf(const std::string& name) const
{
    auto found = m_events.find(name);
    // A name with no events gives an empty list; find is used because operator[] would add an
    // entry and cannot be called in a const method.
    return found == m_events.end() ? std::vector<int>() : found->second;
}
