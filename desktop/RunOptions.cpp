#include "RunOptions.h"

#include "ZorvaneGame.h"
#include "data/VersusData.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <cstdlib>

namespace {

bool parseInt(const char* text, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0';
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
    if (arg == "--run-seed") {
        if (!hasValue || !parseInt(argv[i + 1], value) || value < 0)
            return -1;
        seeded = true;
        seed = static_cast<unsigned>(value);
        ++i;
        return 1;
    }
    return 0;
}

void tagRUN_OPTIONS::applyAfterLaunch()
{
    if (seeded)
        pf::Random::seed(seed);
    if (scene == 0)
        return;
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
           "  --autoplay      let the jump pilot play the runs\n"
           "  --run-seed N    seed the random generator with N\n";
}
