/*
 * Records shapes in node space and replays them in the order they were added. The draw calls only
 * append to m_shapes, so a shape is drawn again on each draw() until clear() is called. draw()
 * maps the points to world space in a shared scratch buffer and sends one primitive per shape,
 * plus a second for the border of a filled shape. Radii and line widths are passed on as stored,
 * without the node's scale.
 */
#include "platform/nodes/DrawNode.h"

#include "platform/base/Log.h"
#include "platform/scene/RenderBackend.h"

#include <algorithm>

namespace pf {

namespace {

// Scales only the alpha: alpha 0.8 at opacity 51 gives 0.8 * 51 / 255 = 0.16.
Color4F withOpacity(const Color4F& color, uint8_t opacity) {
    return Color4F(color.r, color.g, color.b, color.a * (float(opacity) / 255.0f));
}

// The four corners of the axis-aligned rectangle with these opposite corners,
// counter-clockwise from `origin` when it is the lower left.
std::vector<Vec2> rectCorners(const Vec2& origin, const Vec2& destination) {
    return {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
}

} // namespace

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    Shape shape;
    shape.kind = ShapeKind::DOT;
    shape.points = {position};
    shape.radius = radius;
    shape.fillColor = color;
    m_shapes.push_back(shape);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Shape shape;
    shape.kind = ShapeKind::SEGMENT;
    shape.points = {from, to};
    shape.radius = radius;
    shape.fillColor = color;
    m_shapes.push_back(shape);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Shape shape;
    shape.kind = ShapeKind::RECT;
    shape.points = rectCorners(origin, destination);
    // With filled off, draw() takes the colour and line width from the border fields and sends a
    // single outline, skipping the extra border pass.
    shape.filled = false;
    shape.borderWidth = 1.0f;
    shape.borderColor = color;
    shape.fillColor = color;
    m_shapes.push_back(shape);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Shape shape;
    shape.kind = ShapeKind::RECT;
    shape.points = rectCorners(origin, destination);
    shape.fillColor = color;
    m_shapes.push_back(shape);
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    // Checked before the vector is built, because a null array or a negative count would not form
    // a valid range. A null array is logged as 0 vertices.
    if (vertices == nullptr || count < 3) {
        logWarn("DrawNode::drawPolygon: a polygon needs at least 3 vertices (got %d)", vertices ? count : 0);
        return;
    }
    drawPolygon(std::vector<Vec2>(vertices, vertices + count), fillColor, borderWidth, borderColor);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (vertices.size() < 3) {
        logWarn("DrawNode::drawPolygon: a polygon needs at least 3 vertices (got %zu)", vertices.size());
        return;
    }
    Shape shape;
    shape.kind = ShapeKind::POLYGON;
    shape.points = vertices;
    shape.fillColor = fillColor;
    // A negative width becomes 0, which draw() treats as no border.
    shape.borderWidth = std::max(0.0f, borderWidth);
    shape.borderColor = borderColor;
    m_shapes.push_back(shape);
}

Rect DrawNode::getShapesBounds() const {
    bool any = false;
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    for (const Shape& shape : m_shapes) {
        // Only dots and segments grow by their radius; border widths are not counted. A dot at
        // (10, 20) with radius 5 covers (5, 15) to (15, 25); adding a rectangle from (0, 0) to (8,
        // 30) gives a hull with origin (0, 0) and size 15 x 30.
        const float pad = (shape.kind == ShapeKind::DOT || shape.kind == ShapeKind::SEGMENT) ? shape.radius : 0.0f;
        for (const Vec2& p : shape.points) {
            // The first point sets all four limits. Starting from the zeros instead would pull the
            // node's origin into the hull of shapes that lie away from it.
            if (!any) {
                minX = p.x - pad; maxX = p.x + pad; minY = p.y - pad; maxY = p.y + pad;
                any = true;
                continue;
            }
            minX = std::min(minX, p.x - pad);
            maxX = std::max(maxX, p.x + pad);
            minY = std::min(minY, p.y - pad);
            maxY = std::max(maxY, p.y + pad);
        }
    }
    return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect::ZERO;
}

void DrawNode::draw(RenderBackend& renderer, const AffineTransform& nodeToWorld) {
    const uint8_t opacity = getVisitOpacity();
    for (const Shape& shape : m_shapes) {
        m_worldPoints.clear();
        for (const Vec2& p : shape.points) {
            m_worldPoints.push_back(nodeToWorld.apply(p));
        }
        DrawPrimitive primitive;
        // Points into the scratch buffer, which the next shape overwrites, so a backend must use
        // or copy the points before drawPrimitive returns.
        primitive.points = m_worldPoints.data();
        primitive.pointCount = m_worldPoints.size();
        switch (shape.kind) {
        case ShapeKind::DOT:
            primitive.kind = PrimitiveKind::Circle;
            primitive.radius = shape.radius;
            primitive.color = withOpacity(shape.fillColor, opacity);
            break;
        case ShapeKind::SEGMENT:
            primitive.kind = PrimitiveKind::Lines;
            primitive.lineWidth = shape.radius * 2.0f;
            primitive.color = withOpacity(shape.fillColor, opacity);
            break;
        case ShapeKind::RECT:
        case ShapeKind::POLYGON:
            primitive.kind = PrimitiveKind::Polygon;
            primitive.filled = shape.filled;
            primitive.color = withOpacity(shape.filled ? shape.fillColor : shape.borderColor, opacity);
            primitive.lineWidth = shape.filled ? 1.0f : shape.borderWidth;
            break;
        }
        renderer.drawPrimitive(primitive);
        // Reuses the same points for an outline sent after the fill, so the border lies on top.
        // Dots, segments and solid rectangles keep the default border width 0 and skip this.
        if (shape.filled && shape.borderWidth > 0.0f) {
            primitive.filled = false;
            primitive.lineWidth = shape.borderWidth;
            primitive.color = withOpacity(shape.borderColor, opacity);
            renderer.drawPrimitive(primitive);
        }
    }
}

} // namespace pf
