/*
 * Finds or makes the SDL texture a quad is drawn with and caches it until clear. lookup gets the
 * whole image from imageEntry, which loads the file or falls back to makePlaceholder, and turns to
 * frameTexture when only part of a placeholder is wanted. Images and placeholders pass through
 * keep, which also stores their 32-bit pixels. mirrored and scaled build their copies from those
 * pixels on the CPU, so they can copy only textures that keep has registered; the copies
 * themselves are not registered.
 */
#include "platform/window/SdlTextureStore.h"

#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/nodes/SpriteFrameCache.h"
#include "platform/nodes/Texture2D.h"
#include "platform/window/SdlTextRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <cstring>

namespace pf {

namespace {

// Placeholders larger than this are made smaller; texture coordinates are relative.
constexpr int kMaxPlaceholderSide = 2048;

std::string baseName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The same name gives the same hash in every run, which keeps a placeholder's colour stable. The
// product wraps modulo 2^32, as the hash intends.
uint32_t nameHash(const std::string& name)
{
    uint32_t hash = 2166136261u; // FNV-1a
    for (unsigned char c : name) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

} // namespace

SdlTextureStore::SdlTextureStore(SDL_Renderer* renderer, SdlTextRenderer& text) : m_renderer(renderer), m_text(text)
{
    const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    // IMG_Init returns a mask of formats, and both bits must be there: with PNG alone the flag
    // stays false and no file is loaded at all.
    m_imageReady = (IMG_Init(wanted) & wanted) == wanted;
    if (!m_imageReady) {
        logWarn("SdlTextureStore: PNG or JPEG loading is missing (%s); images draw as placeholders", IMG_GetError());
    }
}

SdlTextureStore::~SdlTextureStore()
{
    clear();
}

// The copies are keyed by the original's pointer, so they must go together with the originals;
// otherwise a new texture at a reused address would find the old copies. Texture pointers handed
// out earlier are invalid after this.
void SdlTextureStore::clear()
{
    for (auto& entry : m_textures) {
        if (entry.second.texture != nullptr) {
            SDL_DestroyTexture(entry.second.texture);
        }
    }
    m_textures.clear();
    for (auto& entry : m_frames) {
        if (entry.second != nullptr) {
            SDL_DestroyTexture(entry.second);
        }
    }
    m_frames.clear();
    for (auto& entry : m_mirrored) {
        SDL_DestroyTexture(entry.second);
    }
    m_mirrored.clear();
    dropScaled();
    for (auto& entry : m_pixels) {
        SDL_FreeSurface(entry.second);
    }
    m_pixels.clear();
}

// Takes over the surface whatever happens: it is freed when no texture can be made and otherwise
// held in m_pixels until clear. Null passes through, so a conversion result can be handed in
// unchecked. The surface must have 32 bits per pixel, because mirrored and scaled read it as
// uint32_t.
SDL_Texture* SdlTextureStore::keep(SDL_Surface* surface)
{
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    if (texture == nullptr) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    m_pixels[texture] = surface;
    return texture;
}

SDL_Texture* SdlTextureStore::mirrored(SDL_Texture* texture, bool horizontal, bool vertical)
{
    if (!horizontal && !vertical) {
        return texture;
    }
    // Bit 1 is horizontal and bit 2 vertical, so a texture has up to three mirrored copies: 1, 2
    // and 3.
    const auto key = std::make_pair(texture, (horizontal ? 1 : 0) | (vertical ? 2 : 0));
    auto found = m_mirrored.find(key);
    if (found != m_mirrored.end()) {
        return found->second;
    }
    auto pixels = m_pixels.find(texture);
    if (pixels == m_pixels.end()) {
        // Not a texture that keep made, so there are no pixels to copy; nothing is cached for it.
        return nullptr;
    }
    const SDL_Surface* from = pixels->second;
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, from->w, from->h, 32, from->format->format);
    SDL_Texture* result = nullptr;
    if (to != nullptr) {
        // Rows are addressed through the pitch, which may be wider than the pixels. In a row 4
        // pixels wide, a horizontal mirror fills target 0 from source 3 and target 3 from source
        // 0.
        for (int y = 0; y < from->h; ++y) {
            const auto* source = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(from->pixels)
                                                                   + (vertical ? from->h - 1 - y : y) * from->pitch);
            auto* target = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(to->pixels) + y * to->pitch);
            for (int x = 0; x < from->w; ++x) {
                target[x] = source[horizontal ? from->w - 1 - x : x];
            }
        }
        result = SDL_CreateTextureFromSurface(m_renderer, to);
        SDL_FreeSurface(to);
    }
    // A null result is stored as well, so a copy that failed is not tried again before clear.
    m_mirrored.emplace(key, result);
    return result;
}

// The map and m_scaledPixels are reset together: the counter has to equal the summed area of the
// copies held, or the budget check in scaled goes wrong.
void SdlTextureStore::dropScaled()
{
    for (auto& entry : m_scaled) {
        if (entry.second.texture != nullptr) {
            SDL_DestroyTexture(entry.second.texture);
        }
    }
    m_scaled.clear();
    m_scaledPixels = 0;
}

SDL_Texture* SdlTextureStore::scaled(SDL_Texture* texture, const SDL_Rect& from, int w, int h, bool horizontal,
                                     bool vertical)
{
    // Four full 1280 x 720 screens (about 14 MiB).
    constexpr long kBudget = 4L * 1280 * 720;
    // The budget is 3686400 pixels, so one copy of 2560 x 1440 just fits and leaves no room for a
    // second. A larger one is refused before it gets an entry.
    if (w <= 0 || h <= 0 || from.w <= 0 || from.h <= 0 || long(w) * h > kBudget) {
        return nullptr;
    }
    const auto key = std::make_tuple(texture, from.x, from.y, from.w, from.h, w, h,
                                     (horizontal ? 1 : 0) | (vertical ? 2 : 0));
    // Sizes seen once pile up under a zoom: forget them now and then.
    constexpr size_t kMostSizes = 4096;
    // Only entries without a texture are dropped, so finished copies survive. A dropped size
    // starts counting from zero and needs two requests again.
    if (m_scaled.size() >= kMostSizes) {
        for (auto it = m_scaled.begin(); it != m_scaled.end();) {
            it = it->second.texture == nullptr ? m_scaled.erase(it) : std::next(it);
        }
    }
    Scaled& entry = m_scaled[key];
    // The first request creates the entry, counts to 1 and returns null; the second counts to 2
    // and goes on to build. If building fails, the count stays at 2 or more, so later requests try
    // again.
    if (entry.texture != nullptr || ++entry.requests < 2) {
        return entry.texture;
    }
    auto pixels = m_pixels.find(texture);
    if (pixels == m_pixels.end()) {
        return nullptr;
    }
    const SDL_Surface* source = pixels->second;
    // The copy loop below has no bounds checks of its own, so a rectangle reaching outside the
    // source must stop here.
    if (from.x < 0 || from.y < 0 || from.x + from.w > source->w || from.y + from.h > source->h) {
        return nullptr;
    }
    if (m_scaledPixels + long(w) * h > kBudget) {
        return nullptr; // full: drawn scaled each time, as before any copy
    }
    // The part, mirrored, at its own size; then scaled as the renderer scales a copy.
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, from.w, from.h, 32, source->format->format);
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, source->format->format);
    SDL_Texture* result = nullptr;
    if (part != nullptr && sized != nullptr) {
        for (int y = 0; y < from.h; ++y) {
            // With from.y 10 and from.h 4, a vertical mirror reads source rows 13, 12, 11, 10 for
            // y 0 to 3.
            const int sourceY = from.y + (vertical ? from.h - 1 - y : y);
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source->pixels)
                                                                + sourceY * source->pitch);
            auto* target = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(part->pixels) + y * part->pitch);
            for (int x = 0; x < from.w; ++x) {
                target[x] = row[from.x + (horizontal ? from.w - 1 - x : x)];
            }
        }
        // Surfaces with an alpha channel blend by default. That would mix the part with the empty
        // target and alter its colours and alpha; without blending, alpha is scaled along with the
        // colour.
        SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
        if (SDL_BlitScaled(part, nullptr, sized, nullptr) == 0) {
            result = SDL_CreateTextureFromSurface(m_renderer, sized);
        }
    }
    SDL_FreeSurface(part);
    SDL_FreeSurface(sized);
    // Only a finished copy is charged to the budget, with its scaled size and not the size of the
    // source part.
    if (result != nullptr) {
        entry.texture = result;
        m_scaledPixels += long(w) * h;
    }
    return result;
}

void SdlTextureStore::placeholderColor(const std::string& name, uint8_t& r, uint8_t& g, uint8_t& b)
{
    const uint32_t hash = nameHash(name);
    // Mid tones, so that both the dark border and the dark name show on them.
    r = uint8_t(96 + (hash & 0x7F));
    // The channels use seven bits from different bytes of the hash, so each lies between 96 and
    // 223.
    g = uint8_t(96 + ((hash >> 8) & 0x7F));
    b = uint8_t(96 + ((hash >> 16) & 0x7F));
}

SDL_Texture* SdlTextureStore::makePlaceholder(const std::string& name, int width, int height)
{
    // Both sides shrink by one factor: 4096 x 1024 becomes 2048 x 512. The callers pass sides of
    // at least 1, so the division is defined, and a very thin side is held at 1 below.
    const float shrink = std::min(1.0f, float(kMaxPlaceholderSide) / float(std::max(width, height)));
    const int w = std::max(1, int(std::lround(width * shrink)));
    const int h = std::max(1, int(std::lround(height * shrink)));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    uint8_t r, g, b;
    placeholderColor(name, r, g, b);
    // The whole area is filled at half brightness first; the inner fill then leaves only the
    // border dark. At 8 pixels or less on either side the border is 0 and the inner fill covers
    // everything.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, uint8_t(r / 2), uint8_t(g / 2), uint8_t(b / 2), 255));
    const int border = (w > 8 && h > 8) ? 2 : 0;
    SDL_Rect inner = {border, border, w - 2 * border, h - 2 * border};
    SDL_FillRect(surface, &inner, SDL_MapRGBA(surface->format, r, g, b, 255));

    // The base name in small text, only when it fits inside the border.
    const std::string label = baseName(name);
    // A height of 40 tries sizes 13, 11 and 9. Below a height of 24, h / 3 is under 8 and no label
    // is tried.
    for (int size = std::min(16, h / 3); size >= 8; size -= 2) {
        SDL_Surface* text = m_text.renderSurface(label, size);
        if (text == nullptr) {
            // The text is empty or there is no font, so a smaller size would not help.
            break;
        }
        if (text->w <= inner.w - 4 && text->h <= inner.h - 4) {
            // The text comes out white; the colour modulation darkens it while its alpha still
            // shapes the letters.
            SDL_SetSurfaceColorMod(text, 24, 24, 24);
            SDL_Rect at = {(w - text->w) / 2, (h - text->h) / 2, text->w, text->h};
            SDL_BlitSurface(text, nullptr, surface, &at);
            SDL_FreeSurface(text);
            break;
        }
        SDL_FreeSurface(text);
    }
    // Without an alpha channel the software renderer fades it in a fast path.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(surface);
    return keep(opaque);
}

// The width and height matter only when the first call for a path has to make a placeholder; later
// calls get the stored entry whatever size they pass. The reference stays good until clear, since
// a std::map does not move its elements.
const SdlTextureStore::Entry& SdlTextureStore::imageEntry(const std::string& path, int width, int height)
{
    auto found = m_textures.find(path);
    if (found != m_textures.end()) {
        return found->second;
    }
    Entry entry;
    const std::string fullPath = FileSystem::getInstance()->fullPathForFilename(path);
    if (m_imageReady && !fullPath.empty()) {
        if (SDL_Surface* image = IMG_Load(fullPath.c_str())) {
            // Decided on the loaded image, before the conversion: RGB888 drops the alpha channel,
            // so it may be chosen only when no pixel needs it.
            entry.opaque = isOpaque(image);
            entry.width = image->w;
            entry.height = image->h;
            entry.texture = keep(SDL_ConvertSurfaceFormat(
                image, entry.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, 0));
            SDL_FreeSurface(image);
        } else {
            logWarn("SdlTextureStore: \"%s\" does not load (%s); drawing a placeholder", path.c_str(), IMG_GetError());
        }
    }
    if (entry.texture == nullptr) {
        // The size layouts were given: the texture cache's (file header or manifest).
        entry.width = std::max(width, 1);
        entry.height = std::max(height, 1);
        entry.texture = makePlaceholder(path, entry.width, entry.height);
        entry.placeholder = true;
        entry.opaque = true;
    }
    if (entry.texture != nullptr) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    // An entry whose texture is null is stored too, so neither the file nor the placeholder is
    // tried again before clear.
    return m_textures.emplace(path, entry).first->second;
}

// Answers false in doubt, with a palette or a failed lock: a wrong false costs only blending, a
// wrong true would lose transparency. The scan stops at the first pixel whose alpha is below 255.
bool SdlTextureStore::isOpaque(SDL_Surface* surface)
{
    if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format)) {
        return surface->format->palette == nullptr; // a palette may hold a colour key
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return false;
    }
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w && opaque; ++x) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
            uint8_t r, g, b, a;
            SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
            opaque = a == 255;
        }
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    return opaque;
}

SDL_Texture* SdlTextureStore::frameTexture(const std::string& path, const Rect& rect)
{
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "@%g,%g,%g,%g", rect.origin.x, rect.origin.y, rect.size.width,
                  rect.size.height);
    // The path "a.png" with a rectangle at 0,32 of size 64 x 64 gives the key "a.png@0,32,64,64".
    m_key.assign(path).append(numbers);
    auto found = m_frames.find(m_key);
    if (found != m_frames.end()) {
        return found->second;
    }
    const std::string key = m_key;
    // Searched once per rectangle; a rectangle that is no frame keeps null.
    SDL_Texture* texture = nullptr;
    const std::string frameName = SpriteFrameCache::getInstance()->findFrameName(path, rect);
    if (!frameName.empty()) {
        texture = makePlaceholder(frameName, std::max(1, int(std::lround(rect.size.width))),
                                  std::max(1, int(std::lround(rect.size.height))));
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    m_frames.emplace(key, texture);
    return texture;
}

// The slot is written only when the result is true. A part of a missing sheet that matches no
// known frame falls through and shows that part of the sheet's placeholder.
bool SdlTextureStore::lookup(const DrawQuad& quad, TextureSlot& slot)
{
    const Rect& rect = quad.textureRect;
    if (quad.texture == nullptr || quad.texture->getPath().empty() || rect.size.width <= 0.0f
        || rect.size.height <= 0.0f) {
        return false; // render targets have no image to show
    }
    const std::string& path = quad.texture->getPath();
    const Entry& image = imageEntry(path, quad.texture->getPixelsWide(), quad.texture->getPixelsHigh());
    const bool wholeImage = rect.origin.x <= 0.0f && rect.origin.y <= 0.0f
        && rect.size.width >= float(image.width) && rect.size.height >= float(image.height);
    if (image.placeholder && !wholeImage) {
        // A frame of a sheet that is not there: the frame's own placeholder.
        if (SDL_Texture* frame = frameTexture(path, rect)) {
            // The frame's placeholder is used in full, so the coordinates go back to 0..1 in case
            // the slot was used before.
            slot = TextureSlot();
            slot.texture = frame;
            slot.opaque = true;
            return true;
        }
    }
    if (image.texture == nullptr) {
        return false;
    }
    slot.texture = image.texture;
    slot.opaque = image.opaque;
    // In an image 200 wide, a rectangle at x 50 and 100 wide gives u0 0.25 and u1 0.75. The
    // divisor is the entry's size and not the texture's, which keeps the result right for a
    // shrunken placeholder.
    slot.u0 = rect.origin.x / float(image.width);
    slot.v0 = rect.origin.y / float(image.height);
    slot.u1 = (rect.origin.x + rect.size.width) / float(image.width);
    slot.v1 = (rect.origin.y + rect.size.height) / float(image.height);
    return true;
}

} // namespace pf
