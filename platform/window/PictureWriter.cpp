/*
 * Builds a surface, a software renderer on it and a backend on that, then reads the drawn pixels
 * back as a PNG file or one at a time. Frames arrive through the backend; both readers flush the
 * renderer first and then look at the surface directly.
 */
#include "platform/window/PictureWriter.h"

#include "platform/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace pf {

// Each failure returns early and leaves m_backend null, which is what isReady() tests.
PictureWriter::PictureWriter(int width, int height) : m_width(width), m_height(height)
{
    if (width <= 0 || height <= 0) {
        logError("PictureWriter: size %d x %d is not positive", width, height);
        return;
    }
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_surface == nullptr) {
        logError("PictureWriter: no %d x %d surface: %s", width, height, SDL_GetError());
        return;
    }
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (m_renderer == nullptr) {
        logError("PictureWriter: no software renderer: %s", SDL_GetError());
        return;
    }
    m_backend = std::make_unique<SdlBackend>(m_renderer);
}

PictureWriter::~PictureWriter()
{
    // Teardown runs against the order of creation: the backend uses the renderer, and the renderer
    // draws into the surface.
    m_backend.reset();
    if (m_renderer != nullptr) {
        SDL_DestroyRenderer(m_renderer);
    }
    if (m_surface != nullptr) {
        SDL_FreeSurface(m_surface);
    }
}

bool PictureWriter::writePng(const std::string& path) const
{
    if (!isReady()) {
        return false;
    }
    // SDL may queue draw commands; without the flush the surface could lack the latest ones.
    SDL_RenderFlush(m_renderer);
    if (IMG_SavePNG(m_surface, path.c_str()) != 0) {
        logError("PictureWriter: cannot write %s: %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

Color4B PictureWriter::pixelAt(int x, int y) const
{
    if (!isReady() || x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return Color4B(0, 0, 0, 0);
    }
    SDL_RenderFlush(m_renderer);
    // The pitch is in bytes and may exceed width * 4, so rows are stepped in bytes before the cast
    // to 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    uint8_t r, g, b, a;
    SDL_GetRGBA(pixel, m_surface->format, &r, &g, &b, &a);
    return Color4B(r, g, b, a);
}

} // namespace pf
