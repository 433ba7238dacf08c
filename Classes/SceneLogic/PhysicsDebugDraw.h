// The Box2D debug drawer of a run's world, at 32 px per metre. Dormant: the run
// never asks the world to draw, but the offset is kept in line with the terrain.
#pragma once

#include <box2d/b2_draw.h>

#include "platform/Types.h"

class PhysicsDebugDraw : public b2Draw
{
public:
    explicit PhysicsDebugDraw(float pixelsPerMetre);

    void setOffset(const pf::Vec2& offset) { m_offset = offset; }
    const pf::Vec2& getOffset() const { return m_offset; }
    float getPixelsPerMetre() const { return m_pixelsPerMetre; }

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

private:
    float m_pixelsPerMetre;
    pf::Vec2 m_offset;
};
