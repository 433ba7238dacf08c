// A small run world for the unit tests: a Box2D PhysicsScene, a course planner
// holding a column map written by the test, static ground boxes laid from that
// map, NPC and death boxes, and a contact listener with the run's unit rules
// (steep contact while falling -> onLanding, side contact -> onContactWithTile,
// NPC box -> HIT_NPC, death box -> FALL_TRAP). Frames run in the scene's order:
// engine step (actions), then, unless pause flag 1 holds the run, physics step,
// unit update, body position to the node.
#pragma once

#include "SceneLogic/PhysicsScene.h"
#include "SceneLogic/SceneAI.h"
#include "SceneLogic/SceneObjectBase.h"

#include <box2d/b2_world_callbacks.h>

#include <functional>
#include <memory>
#include <vector>

class UnitBase;

// A planner whose column map the test writes.
class TestPlanner : public SceneAI
{
public:
    TestPlanner();
    ~TestPlanner() override;

    // Column `key` (a multiple of 256) with ground type `ground` (0 a gap) and
    // object words made with objectWord.
    void setColumn(int key, unsigned ground, const std::vector<unsigned>& objects = {});
    void removeColumn(int key);
    // Ground type `ground` from key `from` to key `to` (both included).
    void setGround(int from, int to, unsigned ground);
    void setCave(int begin, int end)
    {
        caveBegin = begin;
        caveEnd = end;
        changeFlag2 = true;
    }
    static unsigned objectWord(unsigned code, int y, int xOffset)
    {
        return code | (unsigned(y) << 12) | (unsigned(xOffset + 128) << 22);
    }

private:
    ColumnMap m_map;
};

// A static box of the test world; `state` is the object state the contact
// rules write (NPC boxes).
class TestBox : public SceneObjectBase
{
public:
    static TestBox* create(b2World* world, int tag, const pf::Vec2& centre, const pf::Size& size);
    void initPhysicsBody(b2World* world) override;
    int state = 0;

private:
    pf::Size m_size;
};

class UnitTestWorld : public b2ContactListener
{
public:
    // Boxes become children of `parent` (a running scene).
    explicit UnitTestWorld(pf::Node* parent);
    ~UnitTestWorld() override;

    PhysicsScene& physics() { return *m_physics; }
    b2World* world() { return m_physics->getWorld(); }
    TestPlanner& planner() { return *m_planner; }

    // One ground box per run of equal ground columns of the current planner's
    // map (the test planner, or a stage planner made after this world).
    void layGround();
    TestBox* addNpc(int type, float x, float y, const pf::Size& size = pf::Size(60.0f, 60.0f));
    // Under the whole course, its top at y `top` (the run's is at -256).
    void addDeathBox(float top = -256.0f);
    // Takes a reference on the unit and adds it to the parent.
    void addUnit(UnitBase* unit, float x, float y);
    // Engine step, physics step, unit updates, body positions to the nodes.
    void frame(float dt = 1.0f / 30.0f);
    void frames(int count, float dt = 1.0f / 30.0f);

    // Called inside the step right after each event the rules send, with the
    // event's name: lets a test look at the bodies while the world is locked.
    std::function<void(const char* event)> insideStep;

    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    pf::Node* m_parent;
    std::unique_ptr<PhysicsScene> m_physics;
    std::unique_ptr<TestPlanner> m_planner;
    std::vector<SceneObjectBase*> m_objects; // one reference each
    std::vector<UnitBase*> m_units;           // one reference each
};
