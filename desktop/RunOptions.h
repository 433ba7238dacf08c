// The host's run options: --scene CODE starts that screen instead of the logo
// screen (a run in its game mode; a versus code resets the versus state first),
// --autoplay flies the jump pilot over every frame (--seed makes such a run repeat).
#pragma once

#include "JumpPilot.h"

#include <string>

struct tagRUN_OPTIONS
{
    int scene = 0;  // 0: the logo screen
    bool autoplay = false;
    JumpPilot pilot;

    // Takes the option at argv[i] (and its value, moving i) when it is one of
    // these; -1 for a bad value, 0 when the option is not one of these.
    int parse(int argc, char** argv, int& i);
    // After the launch: the starting screen.
    void applyAfterLaunch();
    // After each frame.
    void afterFrame();
    static const char* usage();
};
