// The narrow draw seam between the node tree and whatever shows pixels. Nodes
// hand it world-space geometry during Engine::step's draw pass; the headless
// build counts what it gets. Calls are only valid between beginFrame and endFrame.
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

namespace pf {

// A textured quad in world space. Corners: bottom-left, bottom-right, top-right,
// top-left of the source rectangle after the node's transform.
struct DrawQuad {
    std::string texturePath;
    Rect textureRect;
    Vec2 corners[4];
    uint8_t opacity = 255;
    Color3B color = Color3B::WHITE;
    bool flippedX = false;
    bool flippedY = false;
};

enum class PrimitiveKind { Points, Lines, Polygon, Circle };

// Untextured geometry in world space (draw nodes, colour layers, stencils).
struct DrawPrimitive {
    PrimitiveKind kind = PrimitiveKind::Polygon;
    std::vector<Vec2> points;
    Color4F color;
    float radius = 0.0f;
    float lineWidth = 1.0f;
    bool filled = true;
};

// A run of text; `origin` is the world position of the text box's bottom-left.
struct DrawText {
    std::string text;
    std::string font;
    float fontSize = 0.0f;
    Vec2 origin;
    Size dimensions;
    uint8_t opacity = 255;
    Color3B color = Color3B::WHITE;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual void beginFrame() = 0;
    virtual void drawQuad(const DrawQuad& quad) = 0;
    virtual void drawPrimitive(const DrawPrimitive& primitive) = 0;
    virtual void drawText(const DrawText& text) = 0;
    // Clipping: what is drawn until the matching endClip shows only inside (or,
    // inverted, outside) the world-space polygon. Nesting is allowed.
    virtual void beginClip(const std::vector<Vec2>& worldPolygon, bool inverted)
    {
        (void)worldPolygon;
        (void)inverted;
    }
    virtual void endClip() {}
    virtual void endFrame() = 0;
};

} // namespace pf
