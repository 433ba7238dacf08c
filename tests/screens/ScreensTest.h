// Shared set-up of the meta-screen tests: a temporary data folder, the project's
// assets, the design view, the game data and a running scene; everything reset
// afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace pf {
class Scene;
}

class ScreensTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    static void frames(int count, float dt = 1.0f / 30.0f);

    std::string m_dir;
    pf::Scene* m_scene = nullptr;
};
