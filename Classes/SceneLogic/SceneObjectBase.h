// Base of every object of a run's physics: a sprite tied to at most one Box2D
// body or one light body (XBody), tagged category x 256 + type so that the
// contact rules can tell objects apart. Body changes made while the world is
// stepping (contact callbacks) are queued in the PhysicsScene and applied, in
// order, after the step; the object is retained until they have run.
#pragma once

#include "foundation/CustomListenerList.h"
#include "foundation/DelayBase.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

#include <cstdint>
#include <functional>
#include <string>

class b2Body;
class b2World;
struct b2BodyDef;
class PhysicsScene;
class XBody;

// Body tag categories (category x 256); the type is the low byte.
enum BODY_CATEGORY_ENUM
{
    BODY_CAT_GROUND = 0x100,
    BODY_CAT_PLAYER = 0x200,
    BODY_CAT_ENEMY = 0x300,
    BODY_CAT_DEATH = 0x400,
    BODY_CAT_NPC = 0x500,
    BODY_CAT_EFFECT = 0x600,
    BODY_CAT_FOLLOWER = 0x700,
};

// Fixture filters. Every pair with a dynamic body touches; the contact rules
// decide what a touch does.
struct tagBODY_FILTER
{
    uint16_t categoryBits;
    uint16_t maskBits;
};
// Ground-like static boxes and thrown items.
constexpr tagBODY_FILTER GROUND_FILTER = {0x000F, 0x0002};
// Units, followers and NPC objects.
constexpr tagBODY_FILTER UNIT_FILTER = {0x0003, 0x0001};

class SceneObjectBase : public pf::Sprite, public DelayBase
{
public:
    static constexpr float PTM = 32.0f;  // pixels per metre

    // The object a body belongs to (its user data), or null.
    static SceneObjectBase* fromBody(const b2Body* body);

    // The base keeps the world and makes nothing; a subclass with a body keeps
    // the world (calls this), sets its offset and tag and makes its body with
    // createBody, or makes a light body and lists it in XWorld.
    virtual void initPhysicsBody(b2World* world);
    // Destroys the Box2D body (deferred while the world steps) and forgets it.
    virtual void removePhysicsBody();
    virtual bool getDynamic() const { return m_bBodyDynamic; }
    virtual void setDynamic(bool dynamic);
    virtual bool getEnable() const { return m_bBodyEnable; }
    // A change also (de)activates the Box2D body; the light body is not touched.
    virtual void setEnable(bool enable);
    // px/s: the Box2D body's velocity x 32, else the light body's, else (0, 0).
    virtual pf::Vec2 getVelocity() const;
    virtual void setVelocity(const pf::Vec2& velocity);
    virtual void setVelocityX(float x);
    virtual void setVelocityY(float y);
    virtual bool getGravityEnable() const { return m_bBodyGravity; }
    virtual void setGravityEnable(bool enable);
    // Moves the Box2D body to ((x, y) + offset) / 32 keeping its angle, then the node to (x, y).
    virtual void locateTo(float x, float y);
    // Node position = body position x 32 - offset.
    virtual void synchPos(b2Body* body);

    void setBodyTag(int tag) { m_nBodyTag = tag; }
    int getBodyTag() const { return m_nBodyTag; }
    const pf::Vec2& getBodyOffset() const { return m_bodyOffset; }
    void setBodyOffset(const pf::Vec2& offset) { m_bodyOffset = offset; }
    b2World* getPhysicsWorld() const { return m_pPhysicsWorld; }
    // Null while the body's creation still waits for the step to end.
    b2Body* getPhysicsBody() const { return m_pPhysicsBody; }
    XBody* getLightBody() const { return m_pLightBody; }
    // Takes ownership of `body` and lists it in XWorld (the previous one is
    // unlisted and deleted).
    void setLightBody(XBody* body);
    // Changes of this object still waiting in the PhysicsScene queue.
    int getPendingBodyChanges() const { return m_nPendingChanges; }

    // Managed listeners (suspended off stage, removed with the object).
    void listenToCustomEvent(const std::string& eventName, const CustomListenerList::Callback& callback);
    void enableAllCustomEventListeners(bool enable);
    void removeAllCustomEventListeners();
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    // Called by the PhysicsScene before it deletes its world: drops the body
    // (without deferral) and forgets the world.
    void detachFromWorld();

protected:
    SceneObjectBase();
    ~SceneObjectBase() override;

    // Makes the Box2D body in the kept world with this object as its user data
    // and `build` adding its fixtures, at once or, while the world steps, after
    // the step. A previous body is destroyed first. Nothing without a world.
    void createBody(const b2BodyDef& def, const std::function<void(b2Body*)>& build);
    // One box fixture: full size and centre (relative to the body) in px.
    static void addBoxFixture(b2Body* body, const pf::Size& size, const pf::Vec2& centre, float friction,
                              const tagBODY_FILTER& filter, float density = 1.0f);

    XBody* m_pLightBody = nullptr;
    b2World* m_pPhysicsWorld = nullptr;
    b2Body* m_pPhysicsBody = nullptr;
    pf::Vec2 m_bodyOffset;
    int m_nBodyTag = 0;
    bool m_bBodyDynamic = false;
    bool m_bBodyEnable = true;
    bool m_bBodyGravity = false;

private:
    // The scene whose queue a change must go to now, or null to apply at once.
    PhysicsScene* deferralScene() const;
    void queueChange(PhysicsScene* scene, const std::function<void()>& change);

    int m_nPendingChanges = 0;
    CustomListenerList m_customListeners;
};
