/*
 * Reads the host's display, picture and input options from the command line, one per call. take()
 * stores a good value in the public fields and returns how many arguments it used, so the caller
 * can step over them. The parse helpers accept a text only when the number fills it completely.
 * validate() belongs after the last take(), because --screenshots and --every need each other and
 * may come in either order.
 */
#include "HostOptions.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

bool parseSeconds(const std::string& text, double& out)
{
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The end check refuses trailing text such as "2.5s", and isfinite refuses the "inf" and "nan"
    // that strtod accepts. Zero passes, so --every tests for it separately.
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out) && out >= 0.0;
}

bool parseSize(const std::string& text, int& width, int& height)
{
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    char* end = nullptr;
    const long w = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + x) {
        return false;
    }
    const long h = std::strtol(text.c_str() + x + 1, &end, 10);
    // A missing number parses as 0 and fails the lower bound, so "1280x" and "x720" are both
    // refused. The outputs are written only after every check, so a bad size leaves the old one in
    // place.
    if (end != text.c_str() + text.size() || w < 16 || h < 16 || w > 8192 || h > 8192) {
        return false;
    }
    width = int(w);
    height = int(h);
    return true;
}

// Returns -1 so that take() can report and fail in one statement.
int bad(const char* option, const std::string& value, const char* wanted)
{
    std::fprintf(stderr, "zorvane: %s '%s': %s\n", option, value.c_str(), wanted);
    return -1;
}

} // namespace

int HostOptions::take(int argc, char** argv, int i)
{
    const std::string arg = argv[i];
    if (arg == "--window") {
        window = true;
        return 1;
    }
    if (arg == "--verbose") {
        verbose = true;
        return 1;
    }
    static const char* const kWithValue[] = {"--size", "--screenshot", "--screenshots", "--every", "--input", "--seed"};
    bool ours = false;
    for (const char* name : kWithValue) {
        ours = ours || arg == name;
    }
    if (!ours) {
        return 0;
    }
    if (i + 1 >= argc) {
        return bad(arg.c_str(), "", "a value is missing");
    }
    const std::string value = argv[i + 1];
    if (arg == "--size") {
        if (!parseSize(value, width, height)) {
            return bad("--size", value, "WIDTHxHEIGHT, 16 to 8192 pixels each");
        }
        sizeGiven = true;
    } else if (arg == "--screenshot") {
        const size_t colon = value.find(':');
        tagSHOT shot;
        // The first colon splits the value, so the file name may hold more of them: "2.5:a:b.png"
        // means 2.5 s and "a:b.png". An empty file name is refused.
        if (colon == std::string::npos || colon + 1 == value.size()
            || !parseSeconds(value.substr(0, colon), shot.seconds)) {
            return bad("--screenshot", value, "SECONDS:FILE");
        }
        shot.file = value.substr(colon + 1);
        shots.push_back(shot);
    } else if (arg == "--screenshots") {
        if (value.empty()) {
            return bad("--screenshots", value, "a folder");
        }
        shotDir = value;
    } else if (arg == "--every") {
        if (!parseSeconds(value, every) || every <= 0.0) {
            return bad("--every", value, "seconds above 0");
        }
    } else if (arg == "--input") {
        inputFile = value;
    } else if (arg == "--seed") {
        char* end = nullptr;
        const unsigned long long n = std::strtoull(value.c_str(), &end, 10);
        // strtoull accepts a minus sign and wraps the result to a large unsigned number, so a
        // leading '-' is refused by hand. A number too big for it comes back as its maximum, which
        // the range test catches.
        if (value.empty() || value[0] == '-' || end != value.c_str() + value.size()
            || n > std::numeric_limits<uint32_t>::max()) {
            return bad("--seed", value, "a whole number from 0 to 4294967295");
        }
        seed = uint32_t(n);
        // A flag of its own, because 0 is a valid seed.
        seeded = true;
    }
    return 2;
}

bool HostOptions::validate(std::string& error) const
{
    // every starts at -1, so zero or less here means that --every was not given.
    if (!shotDir.empty() && every <= 0.0) {
        error = "--screenshots DIR needs --every SECONDS";
        return false;
    }
    if (every > 0.0 && shotDir.empty()) {
        error = "--every needs --screenshots DIR";
        return false;
    }
    return true;
}

void HostOptions::printUsage(std::FILE* out)
{
    std::fprintf(out,
                 "  --window        open a window and play in real time (mouse: touches; Esc/Backspace: back,\n"
                 "                  F1: menu, Space/Up: jump, 1/2/3: run items)\n"
                 "  --size WxH      window and picture size in pixels (default 1280x720)\n"
                 "  --screenshot SECONDS:FILE  write a PNG of the frame at that game time (repeatable)\n"
                 "  --screenshots DIR --every SECONDS  write a PNG every SECONDS of game time into DIR\n"
                 "  --input FILE    timed input, one event a line: '2.5 tap 640 360', '3.0 down 100 200',\n"
                 "                  '3.2 move 120 200', '3.4 up 120 200', '4.0 key back'; '#' comments\n"
                 "  --seed N        seed the random generator (with --frames and --input: repeatable runs)\n"
                 "  --verbose       log the debug lines too (skeleton notices, host calls, server traffic)\n");
}
