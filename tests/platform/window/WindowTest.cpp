// The window's input on SDL's dummy video driver (no display): SDL events pushed
// into its queue come out as touches, keys and typed text.
#include "platform/window/Window.h"

#include "platform/input/InputMethod.h"
#include "platform/input/KeyListener.h"
#include "platform/input/TextInputClient.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchListener.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/scene/View.h"
#include "platform/ui/TextField.h"
#include "support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using pf::KeyCode;
using pf::Vec2;

namespace {

// Hears the keyboard's show and hide notices.
class NoticeListener : public pf::TextInputClient {
public:
    void keyboardWillShow(pf::KeyboardNotificationInfo&) override { notices.push_back("willShow"); }
    void keyboardDidShow(pf::KeyboardNotificationInfo&) override { notices.push_back("didShow"); }
    void keyboardWillHide(pf::KeyboardNotificationInfo&) override { notices.push_back("willHide"); }
    void keyboardDidHide(pf::KeyboardNotificationInfo& info) override
    {
        notices.push_back("didHide");
        lastHeight = info.end.size.height;
    }
    std::vector<std::string> notices;
    // Starts at a value no keyboard height has, so the 0 expected later proves that the hide
    // notice arrived.
    float lastHeight = -1.0f;
};

// Opens a window without a display and records everything its input turns into. Tests push SDL
// events into the queue, call pollEvents to have them handled, and compare m_heard, where touches
// and keys share one list so that their order shows too.
class WindowTest : public EngineFixture {
protected:
    void SetUp() override
    {
        // SDL reads this variable when its video part starts, so it must be set before the window
        // is created.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        pf::View* view = pf::View::create("test", pf::Rect(0, 0, 640, 360));
        view->setDesignResolutionSize(1280, 720, pf::ResolutionPolicy::SHOW_ALL);
        pf::Engine::getInstance()->setView(view);
        m_window = std::make_unique<pf::Window>("test", 640, 360);
        ASSERT_TRUE(m_window->isOpen());
        pf::Engine::getInstance()->setRenderBackend(m_window->getBackend());
        runScene(); // one frame: the window's mapping is known from here on

        pf::TouchListener* touches = pf::TouchListener::create();
        // The began handler hands on the true returned by record, which claims the touch so that
        // its later phases come here too.
        touches->onTouchBegan = [this](pf::Touch* t, pf::Event*) { return record("began", t); };
        touches->onTouchMoved = [this](pf::Touch* t, pf::Event*) { record("moved", t); };
        touches->onTouchEnded = [this](pf::Touch* t, pf::Event*) { record("ended", t); };
        touches->onTouchCancelled = [this](pf::Touch* t, pf::Event*) { record("cancelled", t); };
        engine->getEventDispatcher()->addFixedListener(touches, 1);
        pf::KeyListener* keys = pf::KeyListener::create();
        keys->onKeyPressed = [this](KeyCode code, pf::Event*) { m_heard.push_back("p" + std::to_string(int(code))); };
        keys->onKeyReleased = [this](KeyCode code, pf::Event*) { m_heard.push_back("r" + std::to_string(int(code))); };
        engine->getEventDispatcher()->addFixedListener(keys, 2);
    }

    void TearDown() override
    {
        // The engine must drop the backend before the window it came from is destroyed.
        pf::Engine::getInstance()->setRenderBackend(nullptr);
        m_window.reset();
        EngineFixture::TearDown();
    }

    bool record(const char* phase, pf::Touch* touch)
    {
        const Vec2 at = touch->getLocation();
        // An entry reads "began 0 640,360": phase, touch id and whole design coordinates, with any
        // fraction cut off.
        m_heard.push_back(std::string(phase) + " " + std::to_string(touch->getId()) + " "
                          + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
        return true;
    }

    static void pushMouse(Uint32 type, int x, int y)
    {
        SDL_Event event;
        // The union is cleared first, so fields a test does not set are zero and not leftovers
        // from the stack.
        std::memset(&event, 0, sizeof event);
        event.type = type;
        // Motion and button events keep x and y in different members of the union, so the type
        // decides which to fill.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        // SDL copies the event into its queue, so the local one may go out of scope.
        SDL_PushEvent(&event);
    }

    static void pushKey(Uint32 type, SDL_Keycode key, bool repeat = false)
    {
        SDL_Event event;
        std::memset(&event, 0, sizeof event);
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&event);
    }

    static void pushText(const char* text)
    {
        SDL_Event event;
        std::memset(&event, 0, sizeof event);
        event.type = SDL_TEXTINPUT;
        // Copying at most one byte less than the buffer holds keeps the last zero from the
        // clearing above, so long text is cut but still terminated.
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        SDL_PushEvent(&event);
    }

    std::unique_ptr<pf::Window> m_window;
    std::vector<std::string> m_heard;
};

TEST_F(WindowTest, TheLeftButtonIsTouchZeroAtDesignCoordinates)
{
    pushMouse(SDL_MOUSEMOTION, 10, 10); // no button held: nothing
    pushMouse(SDL_MOUSEBUTTONDOWN, 320, 180);
    pushMouse(SDL_MOUSEMOTION, 330, 170);
    pushMouse(SDL_MOUSEBUTTONUP, 330, 170);
    EXPECT_FALSE(m_window->pollEvents());
    // The window is half the design's size and counts y from the top: (320, 180) becomes (640,
    // (360 - 180) * 2 = 360), and (330, 170) becomes (660, 380).
    EXPECT_EQ(m_heard, (std::vector<std::string>{"began 0 640,360", "moved 0 660,380", "ended 0 660,380"}));
}

TEST_F(WindowTest, KeysGoInMappedAndRepeatsDoNot)
{
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_SPACE);
    pushKey(SDL_KEYDOWN, SDLK_SPACE, true);
    pushKey(SDL_KEYUP, SDLK_SPACE);
    pushKey(SDL_KEYDOWN, SDLK_q); // not a key the game reads
    pushKey(SDL_KEYDOWN, SDLK_F1);
    pushKey(SDL_KEYDOWN, SDLK_2);
    m_window->pollEvents();
    // Space is heard as 28 once, since its repeat is dropped, and q gives nothing. F1 and 2 were
    // pushed without a release, so 18 and 26 appear as presses alone.
    EXPECT_EQ(m_heard, (std::vector<std::string>{"p6", "r6", "p28", "r28", "p18", "p26"}));
}

TEST_F(WindowTest, TypingReachesTheAttachedTextFieldOnly)
{
    // Created before the field is attached, so that it hears all four notices.
    NoticeListener listener;
    pushText("lost"); // no field attached: text input is off
    m_window->pollEvents();

    pf::TextField* field = pf::TextField::create("name", "Arial", 20.0f);
    scene->addChild(field);
    ASSERT_TRUE(field->attachWithIME());
    m_window->pollEvents(); // turns text input on
    pushText("Ab");
    // One character made of two UTF-8 bytes. The single backspace after it must remove both,
    // leaving "Ab".
    pushText("\xC3\xA9");
    pushKey(SDL_KEYDOWN, SDLK_BACKSPACE); // deletes, is not the back key
    pushKey(SDL_KEYUP, SDLK_BACKSPACE);
    pushKey(SDL_KEYDOWN, SDLK_1); // a digit typed is not the knife key
    m_window->pollEvents();
    EXPECT_EQ(field->getString(), "Ab");
    // While a field is attached, none of the pushed keys may reach the key listeners, neither
    // press nor release.
    EXPECT_TRUE(m_heard.empty());

    ASSERT_TRUE(field->detachWithIME());
    m_window->pollEvents(); // turns text input off
    pushText("late");
    pushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    m_window->pollEvents();
    EXPECT_EQ(field->getString(), "Ab");
    // With the field detached, the same backspace key is the back key again, code 6. No release
    // was pushed, so there is a press alone.
    EXPECT_EQ(m_heard, (std::vector<std::string>{"p6"}));
    EXPECT_EQ(listener.notices, (std::vector<std::string>{"willShow", "didShow", "willHide", "didHide"}));
    EXPECT_FLOAT_EQ(listener.lastHeight, 0.0f) << "a desktop keyboard covers nothing";
}

TEST_F(WindowTest, AResizedWindowResizesTheViewsFrame)
{
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // For a size change SDL passes the new width in data1 and the height in data2.
    event.window.data1 = 1000;
    event.window.data2 = 400;
    SDL_PushEvent(&event);
    m_window->pollEvents();
    EXPECT_EQ(engine->getView()->getFrameSize(), pf::Size(1000, 400));
    EXPECT_EQ(engine->getView()->getDesignResolutionSize(), pf::Size(1280, 720)) << "show-all keeps the design";
}

TEST_F(WindowTest, ClosingIsAskedForOnceAndStays)
{
    // Without a quit event the answer is false, which also shows that opening the window does not
    // ask for closing.
    EXPECT_FALSE(m_window->pollEvents());
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    EXPECT_TRUE(m_window->pollEvents());
    // The queue holds no second quit event, so this true comes from what the window remembered.
    EXPECT_TRUE(m_window->pollEvents());
}

} // namespace
