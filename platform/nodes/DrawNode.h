// A node that keeps a list of simple shapes (dots, segments, rectangles, polygons)
// in its own space and hands them to the backend as primitives. Often used only
// as a ClippingNode's stencil, where nothing of it is drawn.
#pragma once

#include "platform/scene/Node.h"

#include <vector>

namespace pf {

class DrawNode : public Node {
public:
    enum class ShapeKind { DOT, SEGMENT, RECT, POLYGON };

    struct Shape {
        ShapeKind kind = ShapeKind::POLYGON;
        std::vector<Vec2> points;
        // DOT: the radius; SEGMENT: half the line width.
        float radius = 0.0f;
        bool filled = true;
        Color4F fillColor;
        float borderWidth = 0.0f;
        Color4F borderColor;
    };

    PF_CREATE(DrawNode)

    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // Outline of the axis-aligned rectangle spanned by two corners.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // Filled polygon with an optional border (width 0: none). Fewer than 3 points
    // or a null array is refused (logged).
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void clear() { m_shapes.clear(); }

    // In drawing order.
    const std::vector<Shape>& getShapes() const { return m_shapes; }
    // Axis-aligned hull of every shape in node space (dots and segments with their
    // radius); Rect::ZERO when empty.
    Rect getShapesBounds() const;

    void draw(RenderBackend& renderer, const AffineTransform& nodeToWorld) override;

protected:
    DrawNode() = default;

private:
    std::vector<Shape> m_shapes;
    // Scratch for draw(), kept to spare an allocation per shape and frame.
    std::vector<Vec2> m_worldPoints;
};

} // namespace pf
