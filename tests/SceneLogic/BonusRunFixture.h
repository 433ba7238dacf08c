// Set-up of the bonus-run tests: a temporary writable folder, the design view,
// the game's own Resources as assets (the real pattern table), a seeded random,
// a running base scene to push the bonus runs over, and every static put back
// afterwards. Frames are stepped by the test with a manual clock.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace pf {
class Scene;
}

class BonusRunFixture : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    void SetUp() override;
    void TearDown() override;

    // Pushes `scene` over the base scene and runs the frame that enters it.
    void push(pf::Scene* scene);
    static void frames(int count, float dt = kFrame);
    static size_t sceneCount();

    // Records every custom event of `name`: the int its user data points at
    // (-999999 without user data).
    void recordIntEvent(const std::string& name);
    std::vector<int> eventsOf(const std::string& name) const;
    std::vector<std::string> sounds() const;

    std::string m_dir;
    pf::Scene* m_base = nullptr;
    std::map<std::string, std::vector<int>> m_events;
};
