// Set-up of the scene-object tests: a temporary writable folder, the design view,
// the game's own resources as assets, a seeded random, a running scene the
// objects live in, and every singleton reset afterwards. Frames are stepped by
// the test at 1/30 s: first the owner's update, then the engine (actions).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace pf {
class Node;
class Scene;
class Sprite;
}
class NpcBase;
class PhysicsScene;

class ObjectTest : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    ObjectTest();
    ~ObjectTest() override;

    void SetUp() override;
    void TearDown() override;

    // Gives `object` a body in the test world, places it at (x, y) and adds it to
    // the object layer; returns it.
    template <typename Object>
    Object* place(Object* object, float x, float y)
    {
        EXPECT_NE(object, nullptr);
        if (object != nullptr) {
            placeObject(object, x, y);
        }
        return object;
    }
    void placeObject(NpcBase* object, float x, float y);
    // One run frame: physics step, `owner(dt)`, body positions to the nodes
    // (kinematic and dynamic bodies), engine step (actions, timers).
    void worldFrames(int frames, const std::function<void(float)>& owner);

    // `frames` frames: `owner(dt)` (when given), then one engine step.
    void stepFrames(int frames, const std::function<void(float)>& owner = nullptr);
    // Frames until `done()` or `limit` frames; returns the frames stepped.
    int stepUntil(const std::function<bool()>& done, int limit, const std::function<void(float)>& owner = nullptr);

    // Records the int each event of `name` points at (0 for no user data).
    void recordInt(const std::string& name);
    // Records the point (user data) and the int (second parameter) of a
    // two-parameter event of `name`.
    void recordPointAndInt(const std::string& name);
    std::vector<int> intsOf(const std::string& name) const;
    std::vector<std::pair<pf::Vec2, int>> pointsOf(const std::string& name) const;

    // A plain custom event without data.
    static void dispatchPlain(const std::string& name);

    // The HUD's effect layer, a child of the scene at (0, 0).
    pf::Node* makeEffectLayer();

    std::string m_dir;
    pf::Scene* m_scene = nullptr;
    pf::Sprite* m_layer = nullptr; // the objects' layer at (0, 0)
    std::unique_ptr<PhysicsScene> m_physics;
    std::map<std::string, std::vector<int>> m_ints;
    std::map<std::string, std::vector<std::pair<pf::Vec2, int>>> m_points;
};
