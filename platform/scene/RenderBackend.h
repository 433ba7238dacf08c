// The narrow draw seam between the node tree and whatever shows pixels. Nodes
// hand it world-space geometry during Engine::step's draw pass; the headless
// build counts what it gets. Calls are only valid between beginFrame and endFrame.
// What a call points to (points, text, the texture) is valid for that call only:
// a backend copies what it keeps. The draw pass itself allocates nothing, so a
// backend that reuses its buffers keeps the frame loop free of allocations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/Types.h"

namespace pf {

class Texture2D;

// How a quad's pixels meet what is already drawn: Normal mixes by the quad's
// alpha; Additive adds its colour, times its alpha, to what is beneath (glows).
enum class BlendMode : uint8_t { Normal, Additive };

// A textured quad in world space. Corners: bottom-left, bottom-right, top-right,
// top-left of the source rectangle after the node's transform.
struct DrawQuad {
    // The cached texture (never null): its path and pixel size identify the image.
    // Not owned; a backend that keeps per-texture state past the call retains it.
    Texture2D* texture = nullptr;
    Rect textureRect;
    Vec2 corners[4];
    uint8_t opacity = 255;
    Color3B color = Color3B::WHITE;
    bool flippedX = false;
    bool flippedY = false;
    BlendMode blend = BlendMode::Normal;
};

enum class PrimitiveKind { Points, Lines, Polygon, Circle };

// Untextured geometry in world space (draw nodes, colour layers, stencils).
struct DrawPrimitive {
    PrimitiveKind kind = PrimitiveKind::Polygon;
    const Vec2* points = nullptr;
    size_t pointCount = 0;
    Color4F color;
    float radius = 0.0f;
    float lineWidth = 1.0f;
    bool filled = true;
};

// A run of text, lines separated by '\n'; `origin` is the world position of the
// text box's bottom-left.
struct DrawText {
    std::string_view text;
    std::string_view font;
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
    virtual void beginClip(const Vec2* worldPolygon, size_t pointCount, bool inverted)
    {
        (void)worldPolygon;
        (void)pointCount;
        (void)inverted;
    }
    virtual void endClip() {}
    virtual void endFrame() = 0;
    // False when the backend only counts what it is handed: a node may then hand
    // its quads without working out their corners and look.
    virtual bool needsGeometry() const { return true; }
};

} // namespace pf
