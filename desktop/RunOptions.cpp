#include "RunOptions.h"

#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

#include <cstdlib>

namespace {

bool parseInt(const char* text, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0';
}

// The game mode the home screen's choice sets before it starts a run of that
// scene code; -1 for a screen that is not a run.
int gameModeOfScene(int scene)
{
    switch (scene) {
    case SCENE_RABBIT_INFINITY:
    case SCENE_WOLF_INFINITY:
        return GlobalData::GAME_MODE_INFINITY;
    case SCENE_RABBIT_STAGE:
    case SCENE_WOLF_STAGE:
        return GlobalData::GAME_MODE_STAGE;
    case SCENE_RABBIT_VERSUS:
    case SCENE_WOLF_VERSUS:
        return GlobalData::GAME_MODE_VERSUS;
    default:
        return -1;
    }
}

} // namespace

int tagRUN_OPTIONS::parse(int argc, char** argv, int& i)
{
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    long value = 0;
    if (arg == "--autoplay") {
        autoplay = true;
        return 1;
    }
    if (arg == "--scene") {
        if (!hasValue || !parseInt(argv[i + 1], value) || value < 1 || value > SCENE_WOLF_VERSUS)
            return -1;
        scene = static_cast<int>(value);
        ++i;
        return 1;
    }
    return 0;
}

void tagRUN_OPTIONS::applyAfterLaunch()
{
    if (scene == 0)
        return;
    // The run layers read the mode while they are built, so it is set first.
    if (const int mode = gameModeOfScene(scene); mode >= 0)
        GlobalData::getInstance()->setGameMode(mode);
    if (scene == SCENE_RABBIT_VERSUS || scene == SCENE_WOLF_VERSUS)
        VersusData::getInstance()->reset();
    pf::logInfo("zorvane: starting with screen %d", scene);
    ZorvaneGame::changeScene(scene);
}

void tagRUN_OPTIONS::afterFrame()
{
    if (autoplay)
        pilot.step();
}

const char* tagRUN_OPTIONS::usage()
{
    return "  --scene CODE    start with the screen of scene code CODE (1 to 10) instead of the logo\n"
           "  --autoplay      let the jump pilot play the runs\n";
}
