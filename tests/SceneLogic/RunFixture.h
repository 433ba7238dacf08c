// Set-up of the run tests: a temporary writable folder, the game's Resources as
// assets, the design view, a seeded random generator and the game data; runs
// are real mode layers stepped frame by frame with a manual clock. Records
// chosen custom events by name.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

class BrakmoorSceneLayer;
class CoreScene;
namespace pf {
class Scene;
}

class RunFixture : public ::testing::Test
{
public:
    // The run layer of the running scene, and its gameplay scene.
    static BrakmoorSceneLayer* layer();
    static CoreScene* core();

protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    void SetUp() override;
    void TearDown() override;

    // Runs `scene` (replacing what runs) and steps one 0 s frame.
    void start(pf::Scene* scene);
    static void frames(int count, float dt = kFrame);

    // Counts from now on (again from 0 when already recorded).
    void record(const std::string& name);
    int countOf(const std::string& name) const;
    // The ints the recorded events' user data pointed at (-999999 without).
    const std::vector<int>& intsOf(const std::string& name) { return m_ints[name]; }

    std::string m_dir;

private:
    std::map<std::string, int> m_counts;
    std::map<std::string, std::vector<int>> m_ints;
};
