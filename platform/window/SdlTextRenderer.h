// Text for one SDL renderer: one TrueType font (DejaVu Sans) stands in for every
// font name, opened once per pixel size. Rendered runs are kept as white textures
// (tinted when drawn) and dropped once unused for a while. Game thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct _TTF_Font;

namespace pf {

class SdlTextRenderer {
public:
    // The renderer is not owned and must outlive this object.
    explicit SdlTextRenderer(SDL_Renderer* renderer);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    // White text, lines split at '\n', at a pixel size (clamped to 4..512). Null
    // for empty text or without the font. The texture stays owned by the cache and
    // valid until endFrame has dropped it.
    SDL_Texture* textTexture(std::string_view text, int pixelSize, int& width, int& height);
    // The same run as a new surface the caller frees (SDL_FreeSurface); null as above.
    SDL_Surface* renderSurface(std::string_view text, int pixelSize);
    // Ends a frame: runs not used for some frames are released.
    void endFrame();

    bool hasFont() const { return m_fontMissing == false; }
    size_t getCachedCount() const { return m_runs.size(); }

private:
    struct Run {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        unsigned lastUsed = 0;
    };

    _TTF_Font* fontOfSize(int pixelSize);

    SDL_Renderer* m_renderer;
    std::map<int, _TTF_Font*> m_fonts;
    std::map<std::string, Run> m_runs; // by pixel size and text
    std::string m_key;                 // reused, so that a lookup allocates nothing
    unsigned m_frame = 0;
    bool m_fontMissing = false;
    bool m_ttfReady = false;
};

} // namespace pf
