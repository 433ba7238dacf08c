#include "SceneLogic/PhysicsDebugDraw.h"

PhysicsDebugDraw::PhysicsDebugDraw(float pixelsPerMetre) : m_pixelsPerMetre(pixelsPerMetre) {}

// The run has no debug layer to draw on: the shapes are accepted and dropped.
void PhysicsDebugDraw::DrawPolygon(const b2Vec2*, int32, const b2Color&) {}
void PhysicsDebugDraw::DrawSolidPolygon(const b2Vec2*, int32, const b2Color&) {}
void PhysicsDebugDraw::DrawCircle(const b2Vec2&, float, const b2Color&) {}
void PhysicsDebugDraw::DrawSolidCircle(const b2Vec2&, float, const b2Vec2&, const b2Color&) {}
void PhysicsDebugDraw::DrawSegment(const b2Vec2&, const b2Vec2&, const b2Color&) {}
void PhysicsDebugDraw::DrawTransform(const b2Transform&) {}
void PhysicsDebugDraw::DrawPoint(const b2Vec2&, float, const b2Color&) {}
