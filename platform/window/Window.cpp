/*
 * Opens an SDL window with a renderer and turns SDL events into touches, keys and text for the
 * engine. pollEvents drains the queue through handle and runs syncTextInput before the first event
 * and after each one, so SDL's text input follows the input method without waiting for the next
 * poll. The left mouse button acts as touch 0, with positions converted by the backend's viewport.
 * m_touchDown tells whether that touch is under way, and m_textInput decides whether keys go to
 * the text field or the dispatcher.
 */
#include "platform/window/Window.h"

#include "platform/base/Log.h"
#include "platform/input/InputMethod.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/View.h"
#include "platform/window/KeyMapping.h"

#include <SDL.h>

namespace pf {

// A failed step logs and returns, leaving later members unset; the destructor tests them one by
// one. The backend is made last, so its presence means that the whole setup succeeded.
Window::Window(const std::string& title, int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("Window: no display: %s", SDL_GetError());
        return;
    }
    m_videoStarted = true;
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE);
    if (m_window == nullptr) {
        logError("Window: no %d x %d window: %s", width, height, SDL_GetError());
        return;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the first one. The
    // value asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    if (m_renderer == nullptr) {
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (m_renderer == nullptr) {
        logError("Window: no renderer: %s", SDL_GetError());
        return;
    }
    // SDL starts with text input on; it follows the input method from here.
    SDL_StopTextInput();
    m_backend = std::make_unique<SdlBackend>(m_renderer);
    InputMethod::getInstance()->setHostKeyboard(true);
}

Window::~Window()
{
    // The input method was told of a host keyboard only if the backend was made, so only then is
    // it told otherwise.
    if (m_backend) {
        InputMethod::getInstance()->setHostKeyboard(false);
    }
    if (m_textInput) {
        SDL_StopTextInput();
    }
    // Teardown runs against the order of construction: the backend was built on the renderer, the
    // renderer on the window, and the window needs the video subsystem.
    m_backend.reset();
    if (m_renderer != nullptr) {
        SDL_DestroyRenderer(m_renderer);
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
    }
    if (m_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Window::syncTextInput()
{
    const bool wanted = InputMethod::getInstance()->isKeyboardOpen();
    // Only a change gets past this, so the show and hide notices go out once per opening or
    // closing and not on each poll.
    if (wanted == m_textInput) {
        return;
    }
    // Recorded before the notices, so the state is already current for whatever they set off.
    m_textInput = wanted;
    // A desktop keyboard covers nothing: the notices give an empty rectangle.
    InputMethod* ime = InputMethod::getInstance();
    const Rect none(0.0f, 0.0f, Engine::getInstance()->getWinSize().width, 0.0f);
    if (wanted) {
        SDL_StartTextInput();
        ime->keyboardWillShow(none, none);
        ime->keyboardDidShow(none, none);
    } else {
        SDL_StopTextInput();
        ime->keyboardWillHide(none, none);
        ime->keyboardDidHide(none, none);
    }
}

bool Window::pollEvents()
{
    if (!isOpen()) {
        return m_closeRequested;
    }
    syncTextInput();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handle(event);
        // A key may have attached or detached a text field.
        syncTextInput();
    }
    return m_closeRequested;
}

// Ends the running touch outside a button event. No position comes with the call, so the current
// mouse position is used. The flag is cleared before dispatching, so a second call finds nothing
// to end.
void Window::endTouch(bool cancelled)
{
    if (!m_touchDown) {
        return;
    }
    m_touchDown = false;
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    const Vec2 at = m_backend->getViewport().toDesign(float(x), float(y));
    Engine::getInstance()->getEventDispatcher()->dispatchTouch(cancelled ? TouchPhase::CANCELLED : TouchPhase::ENDED,
                                                               0, at);
}

void Window::handle(const SDL_Event& event)
{
    EventDispatcher* dispatcher = Engine::getInstance()->getEventDispatcher();
    const Viewport& viewport = m_backend->getViewport();
    switch (event.type) {
    case SDL_QUIT:
        m_closeRequested = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            m_closeRequested = true;
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The release may go to another window once the focus is gone, so the touch is
            // cancelled here rather than left hanging.
            endTouch(true);
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            if (View* view = Engine::getInstance()->getView()) {
                view->setFrameSize(float(event.window.data1), float(event.window.data2));
            }
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            m_touchDown = true;
            dispatcher->dispatchTouch(TouchPhase::BEGAN, 0,
                                      viewport.toDesign(float(event.button.x), float(event.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        // Moves without the button held are not touches and are dropped.
        if (m_touchDown) {
            dispatcher->dispatchTouch(TouchPhase::MOVED, 0,
                                      viewport.toDesign(float(event.motion.x), float(event.motion.y)));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // A release counts only while a touch runs: after a press and a loss of focus, the touch
        // was already cancelled and this release is ignored.
        if (event.button.button == SDL_BUTTON_LEFT && m_touchDown) {
            m_touchDown = false;
            dispatcher->dispatchTouch(TouchPhase::ENDED, 0,
                                      viewport.toDesign(float(event.button.x), float(event.button.y)));
        }
        break;
    case SDL_TEXTINPUT:
        if (m_textInput) {
            InputMethod::getInstance()->insertText(event.text.text);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool pressed = event.type == SDL_KEYDOWN;
        // Comes before the repeat test, so holding backspace keeps deleting. The release is
        // swallowed too, and the dispatcher sees neither while text input is on.
        if (m_textInput && event.key.keysym.sym == SDLK_BACKSPACE) {
            if (pressed) {
                InputMethod::getInstance()->deleteBackward();
            }
            break;
        }
        // A held key reaches the dispatcher as one press and one release, without the repeats in
        // between.
        if (event.key.repeat != 0) {
            break;
        }
        // Typed digits and blanks belong to the text field while it listens.
        if (m_textInput && event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_F1) {
            break;
        }
        const KeyCode code = KeyMapping::fromSdlKey(event.key.keysym.sym);
        // Keys without a mapping are dropped.
        if (code != KeyCode::KEY_NONE) {
            dispatcher->dispatchKey(code, pressed);
        }
        break;
    }
    default:
        break;
    }
}

void Window::present()
{
    if (isOpen()) {
        SDL_RenderPresent(m_renderer);
    }
}

} // namespace pf
