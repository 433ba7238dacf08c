// The render backend on an SDL renderer (a window's, or the software renderer of
// an offscreen surface). Each frame clears the output to black and maps the
// view's design area onto it (Viewport), letterboxed. Quads are drawn with their
// four corners (triangles), so rotation, scale, skew and mirroring show as
// computed; an upright one, the common case, is copied as a rectangle instead,
// which the software renderer does far faster, from a copy kept at its drawn
// size when it is scaled. Colour and opacity tint them; additive quads add to
// what is beneath. Upright filled rectangles are fills.
// Clipping is exact for rectangles; any other polygon clips by its bounding
// rectangle, and an inverted clip does not clip at all. Texts use one font for
// every font name (bitmap-font labels at their line height); the seam gives them
// neither alignment nor the node's scale: a system label's lines start at its
// box's top left, a bitmap label is centred in its box. Presenting is the
// owner's affair.
#pragma once

#include "platform/scene/RenderBackend.h"
#include "platform/window/SdlTextRenderer.h"
#include "platform/window/SdlTextureStore.h"
#include "platform/window/Viewport.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Vertex;

namespace pf {

class SdlBackend : public RenderBackend {
public:
    // The renderer is not owned and must outlive the backend.
    explicit SdlBackend(SDL_Renderer* renderer);
    ~SdlBackend() override;

    void beginFrame() override;
    void drawQuad(const DrawQuad& quad) override;
    void drawPrimitive(const DrawPrimitive& primitive) override;
    void drawText(const DrawText& text) override;
    void beginClip(const Vec2* worldPolygon, size_t pointCount, bool inverted) override;
    void endClip() override;
    void endFrame() override;

    // The mapping of the current (or last) frame.
    const Viewport& getViewport() const { return m_viewport; }
    SdlTextureStore& getTextures() { return m_textures; }
    unsigned getFrameCount() const { return m_frames; }

private:
    struct ClipRect {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };

    void applyClip();
    bool clippedAway() const;
    // Fills triangles of pixel-space points; the buffers are the backend's own,
    // kept between frames so that drawing allocates nothing once they have grown.
    void fillTriangles(const Vec2* pixels, size_t count, const int* indices, size_t indexCount,
                       const Color4F& color);
    // Four pixel-space corners of an upright rectangle, filled.
    void fillRectangle(const Vec2* corners, const Color4F& color);
    void drawSegment(const Vec2& a, const Vec2& b, float width, const Color4F& color);
    void drawOutline(const Vec2* pixels, size_t count, bool closed, float width, const Color4F& color);

    SDL_Renderer* m_renderer;
    SdlTextRenderer m_text;
    SdlTextureStore m_textures;
    Viewport m_viewport;
    std::vector<ClipRect> m_clips; // the bottom entry is the design area
    std::vector<Vec2> m_pixels;
    std::vector<Vec2> m_ring;
    std::vector<int> m_indices;
    std::vector<SDL_Vertex> m_vertices;
    unsigned m_frames = 0;
    bool m_inFrame = false;
};

} // namespace pf
