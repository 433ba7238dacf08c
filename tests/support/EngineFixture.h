// Base fixture of the engine-layer tests: resets every engine singleton after each
// test and gives the set-ups they share. A subclass that overrides TearDown calls
// EngineFixture::TearDown() once its own objects are released.
#pragma once

#include <gtest/gtest.h>

namespace pf {
class Engine;
class HeadlessBackend;
class Scene;
} // namespace pf

class EngineFixture : public ::testing::Test {
protected:
    void TearDown() override;

    // Log lines go nowhere (for tests that provoke warnings on purpose); the reset
    // restores the default sink.
    static void silenceLog();
    // Relative asset paths resolve in the fixtures' platform/media folder.
    static void useMediaAssets();
    // Runs a new scene and steps one frame of `dt` so that it is on stage (0: no
    // time passes); sets `engine` and `scene` and returns the scene.
    pf::Scene* runScene(float dt = 0.0f);
    // The engine's headless backend, keeping copies of what the frames from now on
    // are handed (the reset turns it off again).
    static pf::HeadlessBackend& recordDraws();
    // Steps the engine `count` frames of `dt`.
    static void steps(int count, float dt = 1.0f / 30.0f);

    pf::Engine* engine = nullptr;
    pf::Scene* scene = nullptr;
};
