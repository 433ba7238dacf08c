/*
 * Draws quads, primitives and texts through an SDL renderer in pixel coordinates. beginFrame()
 * works out the viewport from the engine's view and the output size, and the drawing calls convert
 * their points and lengths with it, so they belong between beginFrame() and endFrame(). Clips form
 * a stack of pixel rectangles: the top one is the renderer's clip, and when it is empty, or no
 * frame has filled the stack, drawing calls return early. Shapes are reduced to rectangle fills or
 * indexed triangles built in reused buffers.
 */
#include "platform/window/SdlBackend.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

constexpr float kPi = 3.14159265358979f;

// Channels are clamped before scaling, since a value beyond 1 would wrap in uint8_t. 0.5 becomes
// 127.5 and rounds to 128; 1.2 becomes 255.
SDL_Color toSdl(const Color4F& c)
{
    auto channel = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Corners bottom-left, bottom-right, top-right, top-left that form an upright
// rectangle (mirrored or not).
bool isAxisAligned(const Vec2* p)
{
    // The slack, in pixels, absorbs float rounding in the transforms. A rectangle turned by 90
    // degrees does not pass, because its bottom edge then runs vertically; it is drawn as
    // triangles.
    constexpr float kSlack = 0.01f;
    return std::fabs(p[0].y - p[1].y) < kSlack && std::fabs(p[2].y - p[3].y) < kSlack
        && std::fabs(p[0].x - p[3].x) < kSlack && std::fabs(p[1].x - p[2].x) < kSlack;
}

} // namespace

// m_textures is handed m_text, so m_text must stay declared before it in the class: members are
// built in declaration order, whatever the order written here.
SdlBackend::SdlBackend(SDL_Renderer* renderer)
    : m_renderer(renderer), m_text(renderer), m_textures(renderer, m_text)
{
}

SdlBackend::~SdlBackend() = default;

void SdlBackend::beginFrame()
{
    // Only a warning: the frame starts over, and assign() below discards clips left from the
    // unfinished one.
    if (m_inFrame) {
        logWarn("SdlBackend::beginFrame inside a frame: call endFrame first");
    }
    m_inFrame = true;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    // Worked out afresh each frame, so a resized output or a changed view takes effect at the next
    // one.
    m_viewport = Viewport::forView(Engine::getInstance()->getView(), width, height);

    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);

    // Nothing spills into the letterbox bars.
    const int left = std::max(0, int(std::floor(m_viewport.getLeft())));
    const int top = std::max(0, int(std::floor(m_viewport.getTop())));
    const int right = std::min(width, int(std::ceil(m_viewport.getLeft() + m_viewport.getWidth())));
    const int bottom = std::min(height, int(std::ceil(m_viewport.getTop() + m_viewport.getHeight())));
    // Edges round outwards so that partly covered border pixels can still be drawn: left 10.4 and
    // width 100.2 give 10 and 111, a width of 101. This bottom entry stays until endFrame().
    m_clips.assign(1, ClipRect{left, top, std::max(0, right - left), std::max(0, bottom - top)});
    applyClip();
}

void SdlBackend::applyClip()
{
    // Needs a non-empty stack; the callers have just filled it or checked that an entry remains.
    const ClipRect& c = m_clips.back();
    const SDL_Rect rect = {c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(m_renderer, &rect);
}

bool SdlBackend::clippedAway() const
{
    return m_clips.empty() || m_clips.back().w <= 0 || m_clips.back().h <= 0;
}

void SdlBackend::drawQuad(const DrawQuad& quad)
{
    if (clippedAway()) {
        return;
    }
    TextureSlot slot;
    if (!m_textures.lookup(quad, slot)) {
        return;
    }
    float u0 = slot.u0, u1 = slot.u1, v0 = slot.v0, v1 = slot.v1;
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) {
        p[i] = m_viewport.toPixels(quad.corners[i]);
    }
    // An opaque image drawn untinted needs no blending: the software renderer copies it.
    const SDL_BlendMode blend = quad.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
        : slot.opaque && quad.opacity == 255                    ? SDL_BLENDMODE_NONE
                                                                : SDL_BLENDMODE_BLEND;
    // Blend mode, colour and alpha modulation are state of the texture, not of the draw, so they
    // are set for every quad; otherwise a texture would keep those of the quad that used it last.
    SDL_SetTextureBlendMode(slot.texture, blend);
    if (isAxisAligned(p)) {
        // Most quads are upright rectangles: a plain copy is far cheaper than triangles.
        int textureWidth = 0;
        int textureHeight = 0;
        SDL_QueryTexture(slot.texture, nullptr, nullptr, &textureWidth, &textureHeight);
        // Texture fractions become whole texels: u0 0.25 and u1 0.5 in a texture 256 wide give x
        // 64 and width 64.
        const SDL_Rect source = {int(std::lround(u0 * float(textureWidth))), int(std::lround(v0 * float(textureHeight))),
                                 int(std::lround((u1 - u0) * float(textureWidth))),
                                 int(std::lround((v1 - v0) * float(textureHeight)))};
        const SDL_FRect target = {std::min(p[0].x, p[1].x), std::min(p[0].y, p[3].y), std::fabs(p[1].x - p[0].x),
                                  std::fabs(p[3].y - p[0].y)};
        // Mirrored by the transform (right corner left of the left one, top below
        // bottom) or by the flip flags; both together cancel out.
        int flip = SDL_FLIP_NONE;
        if ((p[1].x < p[0].x) != quad.flippedX) {
            flip |= SDL_FLIP_HORIZONTAL;
        }
        // Pixel y grows downwards, so an unmirrored quad has its top corner p[3] at the smaller y.
        if ((p[3].y > p[0].y) != quad.flippedY) {
            flip |= SDL_FLIP_VERTICAL;
        }
        // The software renderer scales slowly: an image kept at its drawn size is copied.
        const int width = int(std::lround(target.w));
        const int height = int(std::lround(target.h));
        if (width != source.w || height != source.h) {
            // The sized copy already holds just the source region with the flips applied, so it is
            // drawn whole. When none is returned, control falls through to the scaling copy below.
            if (SDL_Texture* sized = m_textures.scaled(slot.texture, source, width, height,
                                                       flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL)) {
                // The size is the rounded one, equal to the copy's own, so that drawing does not
                // scale again; the position keeps its fraction.
                const SDL_FRect at = {target.x, target.y, float(width), float(height)};
                SDL_SetTextureBlendMode(sized, blend);
                SDL_SetTextureColorMod(sized, quad.color.r, quad.color.g, quad.color.b);
                SDL_SetTextureAlphaMod(sized, quad.opacity);
                SDL_RenderCopyF(m_renderer, sized, nullptr, &at);
                return;
            }
        }
        // The software renderer mirrors slowly: draw a mirrored copy of the texture.
        SDL_Texture* texture = slot.texture;
        SDL_Rect from = source;
        if (flip != SDL_FLIP_NONE) {
            texture = m_textures.mirrored(slot.texture, flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL);
            if (texture == nullptr) {
                return;
            }
            if (flip & SDL_FLIP_HORIZONTAL) {
                // The whole texture is mirrored, so the region moves to the other side: x 10 and
                // width 20 in a texture 256 wide start at 256 - 10 - 20 = 226.
                from.x = textureWidth - source.x - source.w;
            }
            if (flip & SDL_FLIP_VERTICAL) {
                from.y = textureHeight - source.y - source.h;
            }
            SDL_SetTextureBlendMode(texture, blend);
        }
        SDL_SetTextureColorMod(texture, quad.color.r, quad.color.g, quad.color.b);
        SDL_SetTextureAlphaMod(texture, quad.opacity);
        SDL_RenderCopyF(m_renderer, texture, &from, &target);
        return;
    }
    // Only the flip flags need handling on this path: mirroring by the transform is already in the
    // order of the corners.
    if (quad.flippedX) {
        std::swap(u0, u1);
    }
    if (quad.flippedY) {
        std::swap(v0, v1);
    }
    const SDL_Color color = {quad.color.r, quad.color.g, quad.color.b, quad.opacity};
    // Corners bottom-left, bottom-right, top-right, top-left; image rows run downwards.
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v1, v1, v0, v0};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = SDL_FPoint{p[i].x, p[i].y};
        vertices[i].color = color;
        vertices[i].tex_coord = SDL_FPoint{us[i], vs[i]};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // Tint and opacity travel in the vertex colours here, so the texture's own modulation goes
    // back to neutral.
    SDL_SetTextureColorMod(slot.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(slot.texture, 255);
    SDL_RenderGeometry(m_renderer, slot.texture, vertices, 4, kIndices, 6);
}

void SdlBackend::fillTriangles(const Vec2* pixels, size_t count, const int* indices, size_t indexCount,
                               const Color4F& color)
{
    if (count == 0 || indexCount == 0) {
        return;
    }
    const SDL_Color c = toSdl(color);
    m_vertices.resize(count);
    for (size_t i = 0; i < count; ++i) {
        m_vertices[i].position = SDL_FPoint{pixels[i].x, pixels[i].y};
        m_vertices[i].color = c;
        m_vertices[i].tex_coord = SDL_FPoint{0.0f, 0.0f};
    }
    // Without a texture, SDL takes the blend mode from the renderer. The test uses the rounded
    // alpha, so 0.999 already counts as opaque.
    SDL_SetRenderDrawBlendMode(m_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(m_renderer, nullptr, m_vertices.data(), int(count), indices, int(indexCount));
}

void SdlBackend::fillRectangle(const Vec2* corners, const Color4F& color)
{
    // A fill: the software renderer's fastest way to colour pixels.
    const SDL_Color c = toSdl(color);
    // Relies on the corner order that isAxisAligned() accepts: corner 1 lies across from corner 0,
    // and corner 3 above or below it. Minimum and absolute value make mirrored rectangles come out
    // with a positive size.
    const float left = std::min(corners[0].x, corners[1].x);
    const float top = std::min(corners[0].y, corners[3].y);
    const SDL_FRect rect = {left, top, std::fabs(corners[1].x - corners[0].x), std::fabs(corners[3].y - corners[0].y)};
    SDL_SetRenderDrawBlendMode(m_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(m_renderer, &rect);
}

void SdlBackend::drawSegment(const Vec2& a, const Vec2& b, float width, const Color4F& color)
{
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    // Lines are at least one pixel wide, so thin ones do not vanish when the view is scaled down.
    const float half = std::max(width, 1.0f) * 0.5f;
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Equal ends have no direction, and the division by the length below would fail. Points are
    // drawn through this branch on purpose.
    if (length <= 0.0f) { // a dot: a square of the width
        const Vec2 square[4] = {Vec2(a.x - half, a.y - half), Vec2(a.x + half, a.y - half),
                                Vec2(a.x + half, a.y + half), Vec2(a.x - half, a.y + half)};
        fillTriangles(square, 4, kQuad, 6, color);
        return;
    }
    // The direction turned by 90 degrees and cut to half the width. From (0, 0) to (10, 0) at
    // width 4 it is (0, 2), so the band spans y from -2 to 2 and ends flat at both points.
    const float nx = -dy / length * half;
    const float ny = dx / length * half;
    const Vec2 band[4] = {Vec2(a.x + nx, a.y + ny), Vec2(b.x + nx, b.y + ny), Vec2(b.x - nx, b.y - ny),
                          Vec2(a.x - nx, a.y - ny)};
    fillTriangles(band, 4, kQuad, 6, color);
}

void SdlBackend::drawOutline(const Vec2* pixels, size_t count, bool closed, float width, const Color4F& color)
{
    // Written as i + 1 < count because count - 1 would wrap around for an empty list.
    for (size_t i = 0; i + 1 < count; ++i) {
        drawSegment(pixels[i], pixels[i + 1], width, color);
    }
    // With two points the closing segment would repeat the only one and darken or brighten a
    // translucent line.
    if (closed && count > 2) {
        drawSegment(pixels[count - 1], pixels[0], width, color);
    }
}

void SdlBackend::drawPrimitive(const DrawPrimitive& primitive)
{
    if (primitive.points == nullptr || primitive.pointCount == 0 || clippedAway()) {
        return;
    }
    // m_pixels is shared scratch space: its contents hold only until the next primitive.
    m_pixels.resize(primitive.pointCount);
    for (size_t i = 0; i < primitive.pointCount; ++i) {
        m_pixels[i] = m_viewport.toPixels(primitive.points[i]);
    }
    const size_t count = m_pixels.size();
    const float lineWidth = m_viewport.lengthToPixels(primitive.lineWidth);
    switch (primitive.kind) {
    case PrimitiveKind::Points:
        for (const Vec2& p : m_pixels) {
            drawSegment(p, p, lineWidth, primitive.color);
        }
        break;
    // The points form one connected strip, not separate pairs: four points give three segments.
    case PrimitiveKind::Lines:
        drawOutline(m_pixels.data(), count, false, lineWidth, primitive.color);
        break;
    case PrimitiveKind::Polygon:
        if (!primitive.filled) {
            drawOutline(m_pixels.data(), count, true, lineWidth, primitive.color);
        } else if (count == 4 && isAxisAligned(m_pixels.data())) {
            fillRectangle(m_pixels.data(), primitive.color);
        } else if (count >= 3) {
            // A fan: exact for the convex shapes draw nodes and layers make.
            m_indices.clear();
            // Five points give the triangles (0,1,2), (0,2,3) and (0,3,4). A filled polygon with
            // fewer than three points draws nothing.
            for (int i = 1; i + 1 < int(count); ++i) {
                m_indices.insert(m_indices.end(), {0, i, i + 1});
            }
            fillTriangles(m_pixels.data(), count, m_indices.data(), m_indices.size(), primitive.color);
        }
        break;
    case PrimitiveKind::Circle: {
        // Only the first point is used, as the centre; the check at the top guarantees that it
        // exists.
        const Vec2 centre = m_pixels.front();
        const float radius = m_viewport.lengthToPixels(primitive.radius);
        // About one step per pixel of radius, within limits: radius 5 gives 12 steps, 50 gives 50
        // and 200 gives 96.
        const int steps = std::clamp(int(radius), 12, 96);
        m_ring.clear();
        // The centre takes index 0 and the rim 1 to `steps`. The outline therefore starts one
        // element in, while the fill uses 0 as the hub of its triangles.
        m_ring.push_back(centre);
        for (int i = 0; i < steps; ++i) {
            const float angle = 2.0f * kPi * float(i) / float(steps);
            m_ring.push_back(Vec2(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)));
        }
        if (!primitive.filled) {
            drawOutline(m_ring.data() + 1, size_t(steps), true, lineWidth, primitive.color);
            break;
        }
        m_indices.clear();
        for (int i = 1; i <= steps; ++i) {
            // The last triangle wraps back to the first rim point: with 12 steps it is (0, 12, 1).
            m_indices.insert(m_indices.end(), {0, i, i == steps ? 1 : i + 1});
        }
        fillTriangles(m_ring.data(), m_ring.size(), m_indices.data(), m_indices.size(), primitive.color);
        break;
    }
    }
}

void SdlBackend::drawText(const DrawText& text)
{
    if (text.text.empty() || clippedAway()) {
        return;
    }
    // The length test comes first because size() - 4 would wrap around for a shorter name.
    const bool bitmapFont = text.font.size() >= 4 && text.font.substr(text.font.size() - 4) == ".fnt";
    // The font's line skip is about 1.17 sizes; a bitmap label's size is its line height.
    const float designSize = bitmapFont ? text.fontSize / 1.17f : text.fontSize;
    // Text is made at its final pixel size and drawn unscaled, never below 4 pixels. A bitmap
    // label of size 23.4 has a design size of 20, which is 40 pixels where one design unit covers
    // two.
    const int pixelSize = std::max(4, int(std::lround(m_viewport.lengthToPixels(designSize))));
    int width = 0;
    int height = 0;
    SDL_Texture* texture = m_text.textTexture(text.text, pixelSize, width, height);
    if (texture == nullptr) {
        return;
    }
    // The origin is the box's bottom-left corner with y upwards, so the height is added to reach
    // the top edge.
    const Vec2 topLeft = m_viewport.toPixels(Vec2(text.origin.x, text.origin.y + text.dimensions.height));
    SDL_FRect target = {topLeft.x, topLeft.y, float(width), float(height)};
    if (bitmapFont) {
        // The leftover space may be negative: a text 140 pixels wide in a box of 100 shifts by -20
        // and overhangs equally on both sides.
        target.x += (m_viewport.lengthToPixels(text.dimensions.width) - float(width)) * 0.5f;
        target.y += (m_viewport.lengthToPixels(text.dimensions.height) - float(height)) * 0.5f;
    }
    SDL_SetTextureColorMod(texture, text.color.r, text.color.g, text.color.b);
    SDL_SetTextureAlphaMod(texture, text.opacity);
    SDL_RenderCopyF(m_renderer, texture, nullptr, &target);
}

void SdlBackend::beginClip(const Vec2* worldPolygon, size_t pointCount, bool inverted)
{
    // Starts from the enclosing clip, so a nested clip can only shrink the visible area. An
    // inverted one passes it on unchanged.
    ClipRect clip = m_clips.empty() ? ClipRect{} : m_clips.back();
    if (!inverted && worldPolygon != nullptr && pointCount > 0) {
        // Start values far outside any pixel position, so the first point replaces all four.
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (size_t i = 0; i < pointCount; ++i) {
            const Vec2 q = m_viewport.toPixels(worldPolygon[i]);
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
        // Pixels whose centres lie inside, intersected with the clip around it.
        const int left = std::max(clip.x, int(std::lround(minX)));
        const int top = std::max(clip.y, int(std::lround(minY)));
        const int right = std::min(clip.x + clip.w, int(std::lround(maxX)));
        const int bottom = std::min(clip.y + clip.h, int(std::lround(maxY)));
        // A polygon that misses the enclosing clip gives a negative extent; held at 0, it makes
        // clippedAway() true and the draws inside are skipped.
        clip = ClipRect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    } else if (!inverted) {
        clip.w = clip.h = 0; // an empty stencil shows nothing
    }
    // Pushed in every case, even when nothing changes, so that each endClip() has its own entry to
    // remove.
    m_clips.push_back(clip);
    applyClip();
}

void SdlBackend::endClip()
{
    // The bottom entry belongs to the frame, not to a beginClip(), so a surplus endClip() must not
    // remove it.
    if (m_clips.size() <= 1) {
        logWarn("SdlBackend::endClip without beginClip");
        return;
    }
    m_clips.pop_back();
    applyClip();
}

void SdlBackend::endFrame()
{
    if (m_clips.size() > 1) {
        logWarn("SdlBackend::endFrame with %d clip(s) still open", int(m_clips.size()) - 1);
    }
    // With the stack empty, clippedAway() drops drawing calls until the next beginFrame().
    m_clips.clear();
    // Lifts the clip so that whatever the renderer's owner draws afterwards is not confined to the
    // design area.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_text.endFrame();
    m_inFrame = false;
    ++m_frames;
}

} // namespace pf
