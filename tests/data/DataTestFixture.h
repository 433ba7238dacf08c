// Set-up of the game data tests: a fresh temporary writable folder (a real
// "UserSetting.bin"), the 1280 x 720 show-all view, a clock the test sets, and
// every data singleton reset afterwards.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/DataClock.h"

class DataTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The clock every data call reads: UTC seconds and local hour:minute:second.
    void setClock(int utcSeconds, int hour, int minute, int second);
    // Day number `day` at local time hour:minute:second (local = UTC here).
    void setDayAndTime(int day, int hour, int minute, int second);

    // Deletes the in-memory singletons (data and store) without saving, as a
    // process end does; the settings file stays.
    void restartProcess();

    // The path of "UserSetting.bin" (made under the temporary folder), once the
    // file writer has written every image handed to it.
    std::string settingsFilePath();
    // Writes `text` to a file of the temporary folder; returns its full path.
    std::string writeTempFile(const std::string& name, const std::string& text) const;

    // Records every custom event named `name` with the int its user data points at.
    void recordIntEvent(const std::string& name);
    std::vector<int> eventsOf(const std::string& name) const;

    std::string m_dir;
    std::string m_settingsPath;
    DataClock::tagREADING m_clock;
    std::map<std::string, std::vector<int>> m_events;
};
