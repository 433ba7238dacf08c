// A copy of the bodies of a Box2D world at one moment (type, pose, velocities,
// flags, every fixture's shape, material and filter) and a bare world built from
// it: same gravity, no contact listener, no user data. The reference against
// which a game frame's cost is measured.
#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

class BodyList
{
public:
    struct tagFIXTURE
    {
        b2Shape::Type type = b2Shape::e_polygon;
        b2PolygonShape polygon;
        b2CircleShape circle;
        b2EdgeShape edge;
        std::vector<b2Vec2> chain;  // chain shapes: the vertices, as a loop when `loop`
        bool loop = false;
        b2Vec2 prev{0.0f, 0.0f};  // an open chain's ghost vertices
        b2Vec2 next{0.0f, 0.0f};
        float density = 0.0f;
        float friction = 0.0f;
        float restitution = 0.0f;
        bool sensor = false;
        b2Filter filter;
    };
    struct tagBODY
    {
        b2BodyDef def;
        std::vector<tagFIXTURE> fixtures;
    };

    // Copies every body of `world` (in the world's own order). The world must not be stepping.
    static BodyList capture(const b2World* world);

    // A new world of the copied gravity holding one body per entry, awake or
    // asleep as copied. The caller owns it.
    std::unique_ptr<b2World> build() const;

    size_t size() const { return m_bodies.size(); }
    size_t dynamicCount() const;
    const std::vector<tagBODY>& bodies() const { return m_bodies; }

private:
    b2Vec2 m_gravity{0.0f, 0.0f};
    std::vector<tagBODY> m_bodies;
};
