/*
 * Turns script text into a time-sorted list of events and plays it into an event dispatcher as
 * game time advances. parse() strips comments and blank lines, passes each other line to
 * parseLine(), sorts the result and only then swaps it in, so a failed parse leaves the earlier
 * list and position as they were. dispatchDue() walks that list with the m_next cursor, which
 * moves forward until the next successful parse() puts it back to 0.
 */
#include "platform/window/InputScript.h"

#include "platform/scene/EventDispatcher.h"
#include "platform/window/KeyMapping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace pf {

namespace {

// The whole string has to be consumed, so "1.5s" fails although strtod reads 1.5 from it. The
// finite check turns away "inf", "nan" and overflowing input such as "1e999". `out` may be written
// even when the result is false.
bool parseNumber(const std::string& text, double& out)
{
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

// One line's event; false with the reason.
bool parseLine(const std::string& line, ScriptedInput& event, std::string& reason)
{
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) {
        w.push_back(word);
    }
    // w[0] is read unchecked: the caller must pass a line that holds at least one word.
    if (!parseNumber(w[0], event.time) || event.time < 0.0) {
        reason = "'" + w[0] + "' is not a time in seconds (a number, 0 or more)";
        return false;
    }
    if (w.size() < 2) {
        reason = "an event is missing after the time";
        return false;
    }
    const std::string& verb = w[1];
    if (verb == "key") {
        event.kind = ScriptedInput::Kind::Key;
        // The count includes the time and the verb, so "2.5 key back" has three words. Extra words
        // are an error rather than ignored.
        if (w.size() != 3) {
            reason = "'key' takes one key name";
            return false;
        }
        if (!KeyMapping::fromName(w[2], event.key)) {
            reason = "unknown key '" + w[2] + "' (back, menu, backspace, left, right, up, down)";
            return false;
        }
        return true;
    }
    static const struct {
        const char* verb;
        ScriptedInput::Kind kind;
    } kTouches[] = {{"tap", ScriptedInput::Kind::Tap},
                    {"down", ScriptedInput::Kind::Down},
                    {"move", ScriptedInput::Kind::Move},
                    {"up", ScriptedInput::Kind::Up}};
    for (const auto& touch : kTouches) {
        if (verb != touch.verb) {
            continue;
        }
        event.kind = touch.kind;
        double x = 0.0;
        double y = 0.0;
        if (w.size() != 4 || !parseNumber(w[2], x) || !parseNumber(w[3], y)) {
            reason = "'" + verb + "' takes two numbers, X and Y";
            return false;
        }
        event.location = Vec2(float(x), float(y));
        return true;
    }
    reason = "unknown event '" + verb + "' (tap, down, move, up, key)";
    return false;
}

} // namespace

bool InputScript::parse(const std::string& text, std::string& error)
{
    std::vector<ScriptedInput> events;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Comments are cut before the blank test, so a line holding only a comment is skipped, yet
        // it still counts towards the number shown in errors.
        const size_t hash = line.find('#');
        if (hash != std::string::npos) {
            line.erase(hash);
        }
        // '\r' counts as blank because loadFile() reads in binary mode, where a CRLF line keeps
        // its '\r' after getline.
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        ScriptedInput event;
        event.line = number;
        std::string reason;
        if (!parseLine(line, event, reason)) {
            error = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
        events.push_back(event);
    }
    // Lines may stand in any order of time. Times 2, 1, 2 play as the second line, the first, then
    // the third; an unstable sort could swap the two at 2, such as a down and its up.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptedInput& a, const ScriptedInput& b) { return a.time < b.time; });
    m_events = std::move(events);
    m_next = 0;
    return true;
}

bool InputScript::loadFile(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

size_t InputScript::dispatchDue(double gameTime, EventDispatcher& dispatcher)
{
    size_t sent = 0;
    // A long frame catches up in one call: going from 0.5 to 1.0 sends events at 0.6 and at
    // exactly 1.0.
    while (m_next < m_events.size() && m_events[m_next].time <= gameTime) {
        // The cursor moves on before the dispatch, so the event already counts as sent while its
        // handlers run.
        const ScriptedInput& event = m_events[m_next++];
        switch (event.kind) {
        case ScriptedInput::Kind::Tap:
            dispatcher.dispatchTouch(TouchPhase::BEGAN, 0, event.location);
            dispatcher.dispatchTouch(TouchPhase::ENDED, 0, event.location);
            break;
        case ScriptedInput::Kind::Down:
            dispatcher.dispatchTouch(TouchPhase::BEGAN, 0, event.location);
            break;
        case ScriptedInput::Kind::Move:
            dispatcher.dispatchTouch(TouchPhase::MOVED, 0, event.location);
            break;
        case ScriptedInput::Kind::Up:
            dispatcher.dispatchTouch(TouchPhase::ENDED, 0, event.location);
            break;
        case ScriptedInput::Kind::Key:
            dispatcher.dispatchKey(event.key, true);
            dispatcher.dispatchKey(event.key, false);
            break;
        }
        ++sent;
    }
    return sent;
}

} // namespace pf
