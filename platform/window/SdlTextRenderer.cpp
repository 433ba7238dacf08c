/*
 * Turns text into white SDL surfaces and textures and caches the textures by pixel size and text.
 * A lookup stamps its run with the current frame number; endFrame advances that number and
 * destroys runs whose stamp is too old, so the cache shrinks only while endFrame is called. The
 * first font that fails to open sets one flag, after which no new text is rendered, though runs
 * already cached are still returned.
 */
#include "platform/window/SdlTextRenderer.h"

#include "platform/base/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace pf {

namespace {

// A run unused for this many frames is released.
constexpr unsigned kKeepFrames = 60;

} // namespace

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer) : m_renderer(renderer)
{
    m_ttfReady = TTF_Init() == 0;
    if (!m_ttfReady) {
        logError("SdlTextRenderer: the font library did not start: %s", TTF_GetError());
        m_fontMissing = true;
    }
}

SdlTextRenderer::~SdlTextRenderer()
{
    for (auto& entry : m_runs) {
        SDL_DestroyTexture(entry.second.texture);
    }
    for (auto& entry : m_fonts) {
        TTF_CloseFont(entry.second);
    }
    // Fonts have to be closed before this, as they belong to the library being shut down.
    if (m_ttfReady) {
        TTF_Quit();
    }
}

_TTF_Font* SdlTextRenderer::fontOfSize(int pixelSize)
{
    // Tested before the map, so after one failed open even sizes that did open give null.
    if (m_fontMissing) {
        return nullptr;
    }
    auto found = m_fonts.find(pixelSize);
    if (found != m_fonts.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(ZORVANE_FONT_FILE, pixelSize);
    if (font == nullptr) {
        logError("SdlTextRenderer: no font %s (%s); texts are not drawn", ZORVANE_FONT_FILE, TTF_GetError());
        m_fontMissing = true;
        return nullptr;
    }
    m_fonts[pixelSize] = font;
    return font;
}

SDL_Surface* SdlTextRenderer::renderSurface(std::string_view text, int pixelSize)
{
    if (text.empty()) {
        return nullptr;
    }
    const std::string terminated(text);
    TTF_Font* font = fontOfSize(std::clamp(pixelSize, 4, 512));
    if (font == nullptr) {
        return nullptr;
    }
    const SDL_Color white = {255, 255, 255, 255};
    // Wrap length 0: lines break at '\n' only (the label has wrapped already).
    return TTF_RenderUTF8_Blended_Wrapped(font, terminated.c_str(), white, 0);
}

SDL_Texture* SdlTextRenderer::textTexture(std::string_view text, int pixelSize, int& width, int& height)
{
    pixelSize = std::clamp(pixelSize, 4, 512);
    // The space ends the number: without it, size 4 with "12x" and size 41 with "2x" would share
    // the key "412x".
    m_key.assign(std::to_string(pixelSize)).append(1, ' ').append(text);
    auto found = m_runs.find(m_key);
    if (found == m_runs.end()) {
        SDL_Surface* surface = renderSurface(text, pixelSize);
        if (surface == nullptr) {
            // A failure is not cached and leaves width and height untouched; the next call tries
            // again.
            return nullptr;
        }
        Run run;
        run.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
        run.width = surface->w;
        run.height = surface->h;
        SDL_FreeSurface(surface);
        if (run.texture == nullptr) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
        found = m_runs.emplace(m_key, run).first;
    }
    found->second.lastUsed = m_frame;
    width = found->second.width;
    height = found->second.height;
    return found->second.texture;
}

void SdlTextRenderer::endFrame()
{
    ++m_frame;
    for (auto it = m_runs.begin(); it != m_runs.end();) {
        // A run last used at frame 10 survives at frame 70 (difference 60) and goes at 71. The
        // unsigned difference stays right when the counter wraps.
        if (m_frame - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = m_runs.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace pf
