// Set-up shared by the gameplay-world and track-object tests: a temporary
// writable folder, the 1280 x 720 view (GlobalData's screen metrics), a running
// scene to put nodes on, and every world static put back afterwards. Frames are
// stepped by the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pf {
class Scene;
}

class WorldFixture : public ::testing::Test
{
protected:
    // `folderName` names the temporary folder ("/tmp/zorvane-<name>-XXXXXX").
    explicit WorldFixture(std::string folderName) : m_folderName(std::move(folderName)) {}

    void SetUp() override;
    void TearDown() override;

    // Runs an empty scene (one frame of 0 s) and returns it.
    pf::Scene* runScene();
    // Records the custom events of `name` (count only).
    void countEvent(const std::string& name);
    int countOf(const std::string& name) const;
    // Warnings and errors logged since SetUp.
    const std::vector<std::string>& warnings() const { return m_warnings; }

    std::string m_dir;
    pf::Scene* m_scene = nullptr;

private:
    std::string m_folderName;
    std::vector<std::pair<std::string, int>> m_counts;
    std::vector<std::string> m_warnings;
};
