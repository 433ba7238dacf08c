// Owner of one Box2D world of a run, stepped once per frame by the frame's dt.
// Body changes asked for while the world is locked (inside Step, that is from a
// contact callback) are queued here and applied in request order right after
// the step; see SceneObjectBase. Game thread only.
#pragma once

#include <functional>
#include <map>
#include <vector>

class b2World;
class PhysicsDebugDraw;
class SceneObjectBase;

class PhysicsScene
{
public:
    static constexpr float PIXELS_PER_METRE = 32.0f;
    // -3884.76 px/s²; fixed for the world's life, whatever GlobalData::sGravity says.
    static constexpr float kGravityY = -121.39875f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsScene();
    // Drops the queued changes, then has every object still holding a body in
    // the world drop it (so no object is left pointing into a dead world), then
    // deletes the world. Not allowed while the world is stepping.
    virtual ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // Moves the dormant debug drawer's offset to (-distance, -vertical position),
    // steps the world by dt (8 velocity, 3 position iterations), then applies the
    // queued body changes.
    virtual void advance(float dt);

    // Called right before (false) and right after (true) each world step, for
    // measurements: a benchmark times the step with it. Empty: none.
    using StepHook = std::function<void(bool stepped)>;
    void setStepHook(StepHook hook) { m_stepHook = std::move(hook); }

    b2World* getWorld() const { return m_world; }
    PhysicsDebugDraw* getDebugDraw() const { return m_debugDraw; }
    bool isLocked() const;

    // The physics scene that owns `world`, or null (a world made elsewhere).
    static PhysicsScene* fromWorld(const b2World* world);

    // Queues `change` for after the step. `owner` (may be null) is retained until
    // the change has run or been dropped. Outside a step the queue is applied by
    // the next advance; SceneObjectBase only queues while the world is locked or
    // while it still has changes waiting, so its changes keep their order.
    void deferBodyChange(SceneObjectBase* owner, const std::function<void()>& change);
    size_t getPendingChangeCount() const { return m_pending.size(); }
    // Runs every queued change in order (also those queued meanwhile).
    void applyPendingChanges();

private:
    struct tagPENDING_CHANGE
    {
        SceneObjectBase* owner;
        std::function<void()> change;
    };

    b2World* m_world = nullptr;
    PhysicsDebugDraw* m_debugDraw = nullptr;
    std::vector<tagPENDING_CHANGE> m_pending;
    StepHook m_stepHook;
    bool m_bApplying = false;

    // Box2D worlds carry no user data: this is how an object that was handed a
    // bare b2World finds the queue of its scene.
    static std::map<const b2World*, PhysicsScene*> s_mapWorlds;
};
