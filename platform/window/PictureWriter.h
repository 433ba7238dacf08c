// Offscreen pictures: an SDL software renderer on a surface of its own, with an
// SdlBackend that draws the engine's frames into it, and PNG files written from
// it. Needs no display. Game thread only.
#pragma once

#include "platform/base/Types.h"
#include "platform/window/SdlBackend.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace pf {

class PictureWriter {
public:
    // Check isReady(): sizes must be positive and the surface must be made.
    PictureWriter(int width, int height);
    ~PictureWriter();
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    bool isReady() const { return m_backend != nullptr; }
    // Set it as the engine's backend for the frames to be pictured. Null when not ready.
    SdlBackend* getBackend() const { return m_backend.get(); }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }

    // What the last frame drew; false (logged) when the file cannot be written.
    bool writePng(const std::string& path) const;
    // One pixel of the last frame (y down from the top); transparent black outside.
    Color4B pixelAt(int x, int y) const;

private:
    int m_width = 0;
    int m_height = 0;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlBackend> m_backend;
};

} // namespace pf
