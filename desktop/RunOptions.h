// The host's run options: --scene CODE starts that screen instead of the logo
// screen (a versus code resets the versus state first), --autoplay flies the
// jump pilot over every frame, and --run-seed N seeds the engine's random
// generator so that an unattended run repeats.
#pragma once

#include "JumpPilot.h"

#include <string>

struct tagRUN_OPTIONS
{
    int scene = 0;  // 0: the logo screen
    bool autoplay = false;
    bool seeded = false;
    unsigned seed = 0;
    JumpPilot pilot;

    // Takes the option at argv[i] (and its value, moving i) when it is one of
    // these; -1 for a bad value, 0 when the option is not one of these.
    int parse(int argc, char** argv, int& i);
    // After the launch: the seed and the starting screen.
    void applyAfterLaunch();
    // After each frame.
    void afterFrame();
    static const char* usage();
};
