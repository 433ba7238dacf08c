/*
 * Copies the bodies and fixtures of a Box2D world into plain values, from which any number of new
 * worlds can be built with the same starting state. Capturing only reads the source world and
 * building only reads the copy, so neither disturbs the other. Joints, contacts and user data are
 * not carried over.
 */
#include "support/BodyList.h"

BodyList BodyList::capture(const b2World* world)
{
    BodyList list;
    list.m_gravity = world->GetGravity();
    // Box2D puts new bodies at the head of this list, so they are met newest first, and build
    // creates them in that order.
    for (const b2Body* body = world->GetBodyList(); body != nullptr; body = body->GetNext()) {
        tagBODY copy;
        b2BodyDef& def = copy.def;
        def.type = body->GetType();
        def.position = body->GetPosition();
        def.angle = body->GetAngle();
        def.linearVelocity = body->GetLinearVelocity();
        def.angularVelocity = body->GetAngularVelocity();
        def.linearDamping = body->GetLinearDamping();
        def.angularDamping = body->GetAngularDamping();
        def.allowSleep = body->IsSleepingAllowed();
        def.awake = body->IsAwake();
        def.fixedRotation = body->IsFixedRotation();
        def.bullet = body->IsBullet();
        def.enabled = body->IsEnabled();
        def.gravityScale = body->GetGravityScale();
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
            tagFIXTURE f;
            f.type = fixture->GetType();
            const b2Shape* shape = fixture->GetShape();
            switch (f.type) {
            case b2Shape::e_circle: f.circle = *static_cast<const b2CircleShape*>(shape); break;
            case b2Shape::e_edge: f.edge = *static_cast<const b2EdgeShape*>(shape); break;
            case b2Shape::e_polygon: f.polygon = *static_cast<const b2PolygonShape*>(shape); break;
            case b2Shape::e_chain: {
                const b2ChainShape* chain = static_cast<const b2ChainShape*>(shape);
                // The shape owns this array on the heap, so the points are copied out; copying the
                // shape itself would share its pointer with the world.
                f.chain.assign(chain->m_vertices, chain->m_vertices + chain->m_count);
                // A loop repeats its first vertex at the end.
                f.loop = chain->m_count > 3 && chain->m_vertices[0] == chain->m_vertices[chain->m_count - 1];
                // A loop made from 4 corners holds 5 vertices; dropping the last leaves the 4 that
                // CreateLoop closes again itself.
                if (f.loop)
                    f.chain.pop_back();
                f.prev = chain->m_prevVertex;
                f.next = chain->m_nextVertex;
                break;
            }
            default: continue;
            }
            // Mass is not captured; Box2D works it out again from density and shape as the
            // fixtures are created.
            f.density = fixture->GetDensity();
            f.friction = fixture->GetFriction();
            f.restitution = fixture->GetRestitution();
            f.sensor = fixture->IsSensor();
            f.filter = fixture->GetFilterData();
            copy.fixtures.push_back(std::move(f));
        }
        list.m_bodies.push_back(std::move(copy));
    }
    return list;
}

std::unique_ptr<b2World> BodyList::build() const
{
    auto world = std::make_unique<b2World>(m_gravity);
    for (const tagBODY& entry : m_bodies) {
        b2Body* body = world->CreateBody(&entry.def);
        for (const tagFIXTURE& f : entry.fixtures) {
            // Declared outside the switch because def.shape must point at a live shape until
            // CreateFixture has cloned it.
            b2ChainShape chain;
            b2FixtureDef def;
            switch (f.type) {
            case b2Shape::e_circle: def.shape = &f.circle; break;
            case b2Shape::e_edge: def.shape = &f.edge; break;
            case b2Shape::e_polygon: def.shape = &f.polygon; break;
            case b2Shape::e_chain:
                if (f.loop)
                    chain.CreateLoop(f.chain.data(), static_cast<int32>(f.chain.size()));
                else
                    chain.CreateChain(f.chain.data(), static_cast<int32>(f.chain.size()), f.prev, f.next);
                def.shape = &chain;
                break;
            default: continue;
            }
            def.density = f.density;
            def.friction = f.friction;
            def.restitution = f.restitution;
            def.isSensor = f.sensor;
            def.filter = f.filter;
            body->CreateFixture(&def);
        }
        // Set after the fixtures, so the captured sleep state has the last word.
        body->SetAwake(entry.def.awake);
    }
    return world;
}

// Static and kinematic bodies are left out.
size_t BodyList::dynamicCount() const
{
    size_t n = 0;
    for (const tagBODY& entry : m_bodies)
        n += entry.def.type == b2_dynamicBody ? 1 : 0;
    return n;
}
