// A desktop window the engine draws into (SdlBackend on the window's renderer)
// and the input it gives: the left mouse button is touch 0 at the view's design
// coordinates, keys go through KeyMapping, and typed text reaches the text field
// attached to the input method, which an open window lets attach (text input is
// on exactly while one is attached, with show and hide notices of an empty
// keyboard rectangle; Backspace then deletes instead of being the back key). Resizable; the design
// area stays letterboxed in it. Needs a display. Game thread only: make, poll
// and destroy it on the thread that steps the engine.
#pragma once

#include "platform/window/SdlBackend.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace pf {

class Window {
public:
    // Check isOpen(): the window or its renderer may not be had (no display).
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool isOpen() const { return m_backend != nullptr; }
    // Null when not open.
    SdlBackend* getBackend() const { return m_backend.get(); }

    // Handles every pending window event. Touches and keys go to the engine's
    // event dispatcher; call it between frames, never during one. Returns true
    // once the player has asked to close the window (and from then on).
    bool pollEvents();
    // Shows what the last frame drew.
    void present();

private:
    void handle(const SDL_Event& event);
    void syncTextInput();
    void endTouch(bool cancelled);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlBackend> m_backend;
    bool m_videoStarted = false;
    bool m_closeRequested = false;
    bool m_touchDown = false;
    bool m_textInput = false;
};

} // namespace pf
