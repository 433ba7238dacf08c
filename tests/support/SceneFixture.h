// A test fixture with a temporary data folder named after `tag`, the project's
// assets, the design view, the game data and a running scene; everything reset
// afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace pf {
class Scene;
}

class SceneFixture : public ::testing::Test
{
protected:
    explicit SceneFixture(const char* tag) : m_tag(tag) {}

    void SetUp() override;
    void TearDown() override;
    static void frames(int count, float dt = 1.0f / 30.0f);

    std::string m_dir;
    pf::Scene* m_scene = nullptr;

private:
    const char* m_tag;
};
