// The textures of one SDL renderer. An image found under the asset root (PNG,
// JPEG) is loaded once; a missing one is drawn as a placeholder of the size the
// texture cache reports: a filled rectangle in a colour derived from the name, a
// thin darker border and the base name when it fits. A frame of an atlas sheet
// whose image is missing gets a placeholder of its own, named after the frame.
// Render targets (no path) have no pixels here and draw nothing. The store keeps
// each texture's pixels, for the mirrored copies it makes once. Game thread only.
#pragma once

#include "platform/scene/RenderBackend.h"

#include <map>
#include <string>
#include <tuple>
#include <utility>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace pf {

class SdlTextRenderer;

// What a quad is drawn with: a texture and the part of it, in 0..1.
struct TextureSlot {
    SDL_Texture* texture = nullptr;
    bool opaque = false; // every pixel fully opaque: drawn without blending when untinted
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
};

class SdlTextureStore {
public:
    // Neither is owned; both must outlive the store.
    SdlTextureStore(SDL_Renderer* renderer, SdlTextRenderer& text);
    ~SdlTextureStore();
    SdlTextureStore(const SdlTextureStore&) = delete;
    SdlTextureStore& operator=(const SdlTextureStore&) = delete;

    // The one place a quad's texture is found. False when there is nothing to draw.
    bool lookup(const DrawQuad& quad, TextureSlot& slot);
    // The texture mirrored (made once, kept with the original); the texture itself
    // when neither is asked for; null when it cannot be made.
    SDL_Texture* mirrored(SDL_Texture* texture, bool horizontal, bool vertical);
    // The part `from` (in texture pixels) of a texture this store made, mirrored as
    // asked, scaled to w x h: made once the same size has been asked for a second
    // time, so a size that changes every frame (a zoom) costs no copies; null
    // until then, or when it cannot be made. The copies share a pixel budget:
    // once it is spent, no more are made until clear().
    SDL_Texture* scaled(SDL_Texture* texture, const SDL_Rect& from, int w, int h, bool horizontal, bool vertical);
    // Releases every texture; they are made again on next use.
    void clear();

    size_t getTextureCount() const { return m_textures.size() + m_frames.size(); }
    // The placeholder's fill colour for a name (opaque).
    static void placeholderColor(const std::string& name, uint8_t& r, uint8_t& g, uint8_t& b);

private:
    struct Entry {
        SDL_Texture* texture = nullptr; // null: neither file nor placeholder could be made
        int width = 0;                  // the texture's size in the engine's pixels
        int height = 0;
        bool placeholder = false;
        bool opaque = false;
    };

    const Entry& imageEntry(const std::string& path, int width, int height);
    // The placeholder of the sheet frame that shows this rectangle; null when none does.
    SDL_Texture* frameTexture(const std::string& path, const Rect& rect);
    static bool isOpaque(SDL_Surface* surface);
    void dropScaled();
    // A texture of the surface, which is kept (for mirroring) and freed with it.
    SDL_Texture* keep(SDL_Surface* surface);
    SDL_Texture* makePlaceholder(const std::string& name, int width, int height);

    SDL_Renderer* m_renderer;
    SdlTextRenderer& m_text;
    std::map<std::string, Entry> m_textures;   // by asset path
    std::map<std::string, SDL_Texture*> m_frames; // by path and rectangle
    std::map<SDL_Texture*, SDL_Surface*> m_pixels; // every texture's pixels (32 bits)
    std::map<std::pair<SDL_Texture*, int>, SDL_Texture*> m_mirrored;
    struct Scaled {
        SDL_Texture* texture = nullptr;
        int requests = 0;
    };
    // By texture, source rectangle, size and mirroring.
    std::map<std::tuple<SDL_Texture*, int, int, int, int, int, int, int>, Scaled> m_scaled;
    long m_scaledPixels = 0;
    std::string m_key; // reused, so that a lookup allocates nothing
    bool m_imageReady = false;
};

} // namespace pf
