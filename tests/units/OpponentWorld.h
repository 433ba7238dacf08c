// A small run world for the opponent tests: a Box2D PhysicsScene with ground
// tiles laid from a column map held by the unit tests' TestPlanner, a death box, the
// contact rules the run layer applies to heroes, opponents, followers and
// thrown items, and a frame in the run's order (physics step, hero, opponent,
// followers with their pool pass, body positions to the nodes), stepped by the
// test with a manual clock.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SceneLogic/SceneAI.h"
#include "units/UnitTestWorld.h"
#include "units/PlayerBase.h"
#include "units/UnitsFixture.h"

class b2World;
class EnemyBase;
class PhysicsScene;
class RabbitEpigone;
class SceneObjectBase;
class UnitBase;
namespace pf {
class Node;
class Scene;
}

// A plain hero of either side for these tests: the player base with a body
// (offset (0, 60), tag 512, box 50 x 120) running at GlobalData::moveSpeed.
class TestHero : public PlayerBase
{
public:
    static TestHero* create(bool wolf);
    bool init() override;
    void initPhysicsBody(b2World* world) override;
    void update(float dt) override;

protected:
    explicit TestHero(bool wolf);
};

class OpponentWorld : public UnitsFixture
{
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    void SetUp() override;
    void TearDown() override;

    // Ground of `type` on the columns fromKey .. toKey (multiples of 256).
    void layGround(int fromKey, int toKey, unsigned type);
    void layGap(int key);
    // The static tiles of every ground column laid so far (256 px wide, top at
    // the ground height), and the death box under them.
    void buildTiles();

    // Gives the unit the world, places it with locateTo and adds it to the role
    // layer (z 800; followers 700). The fixture keeps a reference.
    void addHero(UnitBase* hero, float x, float y);
    void addOpponent(EnemyBase* opponent, float x, float y);
    // Drops the current opponent (removed with clean-up, released).
    void dropOpponent();
    // A fresh opponent of class T at (x, y) in place of the current one.
    template <class T>
    T* makeOpponent(float x = 1000.0f, float y = 300.0f)
    {
        dropOpponent();
        T* unit = T::create();
        if (unit != nullptr)
            addOpponent(unit, x, y);
        return unit;
    }
    // Three pooled followers, bodies off, as the run makes them.
    void makeFollowerPool();
    // CREATE_EPIGONE's answer: the first pooled follower into play at `position` + (0, 60).
    RabbitEpigone* activateFollower(float x, float y);

    // One frame in the run's order, then the engine step (actions, delayed
    // node calls). With followHero the distance keeps the hero at `heroKeyX`.
    void frame(float dt = kFrame);
    void frames(int count, float dt = kFrame);

    // The run scene's answers to the opponents' throws: a knife bomb (22) at the
    // opponent + (0, 80) on ENEMY_SHOOT_BOMB, the rival missile of the kind at
    // the throw point on RIVAL_SKILL. The bombs made are kept in `bombs`.
    void answerThrowsWithBombs();
    std::vector<SceneObjectBase*> bombs;

    // Counts every custom event of that name, whatever it carries.
    void record(const std::string& name);
    int count(const std::string& name) const;
    // Every debug log line.
    std::vector<std::string> logLines;

    b2World* world() const;
    void setDistance(float distance);
    float distance() const;

    PhysicsScene* physics = nullptr;
    TestPlanner* planner = nullptr;
    pf::Node* roleLayer = nullptr;
    UnitBase* hero = nullptr;
    EnemyBase* opponent = nullptr;
    std::vector<RabbitEpigone*> pool;
    std::vector<RabbitEpigone*> active;
    bool followHero = false;
    float heroKeyX = 512.0f;
    // Called inside the physics step for every new contact the rules see, right
    // before and right after they apply.
    std::function<void(SceneObjectBase*, SceneObjectBase*)> beforeContact;
    std::function<void(SceneObjectBase*, SceneObjectBase*)> onContact;

private:
    std::vector<SceneObjectBase*> m_tiles;
    SceneObjectBase* m_deathBox = nullptr;
    std::map<std::string, int> m_counts;
    class Rules;
    Rules* m_rules = nullptr;
};
