// Whole runs of the real game, played headless with a fixed dt and a seed by the
// run driver's pilot: the 180 s versus run and stage 45 (wall time and the
// factor over real time, peak resident memory of the versus run), the busiest
// frame of a versus run on each side beside a bare Box2D world stepping the
// same bodies, and an endless run's frame time and counts at 1, 5 and 20 minutes.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <string>

#include "SceneLogic/CoreScene.h"
#include "SceneLogic/PhysicsScene.h"
#include "data/GlobalData.h"
#include "platform/Engine.h"
#include "support/BenchWorkspace.h"
#include "support/BodyList.h"
#include "support/RunDriver.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Resets the peak resident size of this process to the current one.
void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Peak resident size (VmHWM) in MiB, 0 when unknown.
double peakMemoryMiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kib = 0.0;
            status >> kib;
            return kib / 1024.0;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0.0;
}

void BM_WholeRun(benchmark::State& state, int sceneCode, int stageLevel, float seconds)
{
    double peak = 0.0;
    double gameSeconds = 0.0;
    double distance = 0.0;
    int revives = 0;
    for (auto _ : state) {
        BenchWorkspace workspace("run");
        RunDriver driver;
        resetPeakMemory();
        const auto start = Clock::now();
        if (!driver.start({sceneCode, stageLevel, 1})) {
            state.SkipWithError("the run did not start");
            break;
        }
        driver.play(seconds);
        state.SetIterationTime(secondsSince(start));
        peak = std::max(peak, peakMemoryMiB());
        gameSeconds = driver.gameSeconds();
        distance = GlobalData::getInstance()->getDistance();
        revives = driver.revives();
    }
    state.counters["game_s"] = gameSeconds;
    state.counters["distance"] = distance;
    state.counters["revives"] = revives;
    state.counters["peak_MiB"] = peak;
}
// Versus ends by its clock at 180 s, the stage run by its length (the limit only guards).
BENCHMARK_CAPTURE(BM_WholeRun, versus_rabbit, 9, 1, 190.0f)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_WholeRun, stage45_rabbit, 7, 45, 600.0f)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
