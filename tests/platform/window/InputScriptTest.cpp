/*
 * Checks the text format of scripted input and its playback. A script is parsed whole into events
 * sorted by time, and dispatchDue then sends those that have come due to an event dispatcher. The
 * parser tests need no engine, the order test uses a dispatcher of its own, and the last test runs
 * real frames to see a scripted tap arrive at a button.
 */
#include "platform/window/InputScript.h"

#include "platform/input/KeyListener.h"
#include "platform/input/TouchListener.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using pf::InputScript;
using pf::KeyCode;
using pf::ScriptedInput;
using pf::Vec2;

namespace {

using Kind = ScriptedInput::Kind;

TEST(InputScriptTest, GoodLines)
{
    // Fields may be parted by several blanks or tabs, a # ends the line's content, and a carriage
    // return at the end is dropped. The word "up" is an event in one row and a key name in
    // another; its place in the line decides.
    const struct {
        const char* line;
        double time;
        Kind kind;
        Vec2 location;
        KeyCode key;
    } cases[] = {
        {"2.5 tap 640 360", 2.5, Kind::Tap, Vec2(640, 360), KeyCode::KEY_NONE},
        {"3.0 down 100 200", 3.0, Kind::Down, Vec2(100, 200), KeyCode::KEY_NONE},
        {"3.2 move 120 200", 3.2, Kind::Move, Vec2(120, 200), KeyCode::KEY_NONE},
        {"3.4 up 120 200", 3.4, Kind::Up, Vec2(120, 200), KeyCode::KEY_NONE},
        {"4.0 key back", 4.0, Kind::Key, Vec2(), KeyCode::KEY_BACK},
        {"0 key menu", 0.0, Kind::Key, Vec2(), KeyCode::KEY_MENU},
        {"  1e1\ttap  -5.5   7  # trailing comment", 10.0, Kind::Tap, Vec2(-5.5f, 7), KeyCode::KEY_NONE},
        {"7 key up\r", 7.0, Kind::Key, Vec2(), KeyCode::KEY_UP_ARROW},
    };
    for (const auto& c : cases) {
        InputScript script;
        std::string error;
        ASSERT_TRUE(script.parse(c.line, error)) << c.line << ": " << error;
        ASSERT_EQ(script.getEvents().size(), 1u) << c.line;
        const ScriptedInput& e = script.getEvents()[0];
        EXPECT_DOUBLE_EQ(e.time, c.time) << c.line;
        EXPECT_EQ(e.kind, c.kind) << c.line;
        EXPECT_EQ(e.location, c.location) << c.line;
        EXPECT_EQ(e.key, c.key) << c.line;
        // Line numbers count from 1.
        EXPECT_EQ(e.line, 1) << c.line;
    }
}

TEST(InputScriptTest, ABadLineIsRefusedWithItsNumber)
{
    // A time must be a finite number, not negative, with nothing glued to it, so "nan", "inf" and
    // "2s" are refused. 1e999 is too large for a double and fails as a coordinate. Event and key
    // names must match exactly, including their case.
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {"tap 1 2", "not a time"},
        {"-1 tap 1 2", "not a time"},
        {"nan tap 1 2", "not a time"},
        {"inf key back", "not a time"},
        {"2s tap 1 2", "not a time"},
        {"2", "missing"},
        {"2 tap 1", "two numbers"},
        {"2 tap 1 2 3", "two numbers"},
        {"2 tap x 2", "two numbers"},
        {"2 move 1 1e999", "two numbers"},
        {"2 key", "one key name"},
        {"2 key back menu", "one key name"},
        {"2 key escape", "unknown key"},
        {"2 swipe 1 2", "unknown event"},
        {"2 TAP 1 2", "unknown event"},
    };
    for (const auto& c : cases) {
        InputScript script;
        std::string error;
        // The bad line is the fourth: the comment and the blank line before it count too. Good
        // events stand on both sides of it, so the empty list checked below shows that one bad
        // line discards the whole script.
        const std::string text = std::string("# a script\n1 tap 5 5\n\n") + c.line + "\n4 key back\n";
        EXPECT_FALSE(script.parse(text, error)) << c.line;
        // Searching backwards from position 0 can match at the very start only, so this tests for
        // a prefix.
        EXPECT_EQ(error.rfind("line 4: ", 0), 0u) << c.line << " -> " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.line << " -> " << error;
        EXPECT_TRUE(script.getEvents().empty()) << c.line;
    }
}

TEST(InputScriptTest, EventsGoInTimeOrderAndOnlyWhenDue)
{
    InputScript script;
    std::string error;
    // Sorted by time, the lines come as 2, 1, 3: back at 1 s, then up and menu, both at 2 s.
    ASSERT_TRUE(script.parse("2 key up\n1 key back\n2 key menu\n# end\n", error)) << error;
    ASSERT_EQ(script.getEvents().size(), 3u);
    EXPECT_EQ(script.getEvents()[0].line, 2);
    EXPECT_EQ(script.getEvents()[1].line, 1); // equal times keep their order
    EXPECT_EQ(script.getEvents()[2].line, 3);

    pf::EventDispatcher dispatcher;
    std::vector<std::string> heard;
    pf::KeyListener* keys = pf::KeyListener::create();
    // Codes are written as numbers: back is 6, menu 18 and up 28.
    keys->onKeyPressed = [&](KeyCode code, pf::Event*) { heard.push_back("p" + std::to_string(int(code))); };
    keys->onKeyReleased = [&](KeyCode code, pf::Event*) { heard.push_back("r" + std::to_string(int(code))); };
    dispatcher.addFixedListener(keys, 1);

    EXPECT_EQ(script.dispatchDue(0.5, dispatcher), 0u);
    // An event is due when its time equals the given time. A key event counts as one here but is
    // heard as a press and a release within the same call.
    EXPECT_EQ(script.dispatchDue(1.0, dispatcher), 1u);
    EXPECT_EQ(heard, (std::vector<std::string>{"p6", "r6"}));
    EXPECT_FALSE(script.isFinished());
    // A late call catches up on everything that is due, still in script order.
    EXPECT_EQ(script.dispatchDue(5.0, dispatcher), 2u);
    EXPECT_EQ(heard, (std::vector<std::string>{"p6", "r6", "p28", "r28", "p18", "r18"}));
    EXPECT_TRUE(script.isFinished());
    EXPECT_EQ(script.dispatchDue(9.0, dispatcher), 0u);
    // The handlers refer to the local list, which is destroyed before the dispatcher, so they are
    // taken out while it still exists.
    dispatcher.removeAllListeners();
}

TEST(InputScriptTest, AMissingFileIsSaidSo)
{
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.loadFile("/nonexistent/input.txt", error));
    EXPECT_NE(error.find("/nonexistent/input.txt"), std::string::npos);
}

class InputScriptEngineTest : public EngineFixture {};

TEST_F(InputScriptEngineTest, AnInjectedTapReachesAButtonsClickHandler)
{
    useMediaAssets();
    runScene();
    // "Images/listed.png" is 40 x 30 in the media manifest.
    pf::Button* button = pf::Button::create("Images/listed.png");
    ASSERT_NE(button, nullptr);
    button->setPosition(Vec2(640, 360));
    int clicks = 0;
    button->addClickEventListener([&](pf::Ref*) { ++clicks; });
    scene->addChild(button);
    steps(1);

    InputScript script;
    std::string error;
    // The button covers 620..660 x 345..375. The first tap hits its middle and (100, 100) misses.
    // The drag starts inside at (630, 350) but is let go at (700, 500), outside.
    ASSERT_TRUE(script.parse("0.5 tap 640 360\n0.5 tap 100 100\n1.0 down 630 350\n1.1 move 700 500\n"
                             "1.2 up 700 500\n",
                             error))
        << error;
    pf::EventDispatcher* dispatcher = engine->getEventDispatcher();
    double time = 0.0;
    // 45 frames of 1/30 s: the last dispatch is at 44/30, about 1.47 s, well past the final event
    // at 1.2 s. Input goes in before each step, so a frame sees the events due at its start.
    for (int frame = 0; frame < 45; ++frame) {
        script.dispatchDue(time, *dispatcher);
        engine->step(1.0f / 30.0f);
        time += 1.0 / 30.0;
    }
    // The tap on the button clicks it; the one beside it and the drag off it do not.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(script.isFinished());
}

} // namespace
