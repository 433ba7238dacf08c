// Set-up of the unit tests: a temporary writable folder, the design view, the
// game's own Resources as assets, a running scene stepped by hand, and records of
// the sounds played and of chosen custom events. Everything is reset afterwards.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace pf {
class Scene;
}

class UnitsFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps the engine `count` frames of `dt` (actions and schedulers run).
    static void stepFrames(int count, float dt = 1.0f / 30.0f);

    // Files of every sound started since SetUp or the last clearSounds, in order.
    std::vector<std::string> sounds() const;
    bool played(const std::string& file) const;
    void clearSounds();

    // Records every custom event named `name`: the int its user data points at
    // (-999999 without user data).
    void recordIntEvent(const std::string& name);
    std::vector<int> eventsOf(const std::string& name) const;

    std::string m_dir;
    pf::Scene* m_scene = nullptr;
    std::map<std::string, std::vector<int>> m_events;

private:
    int m_soundMark = -1;
};
