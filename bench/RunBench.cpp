// Whole runs of the real game, played headless with a fixed dt and a seed by the
// host's jump pilot: the 180 s versus run and stage 45 (wall time, the factor
// over real time, peak resident memory), the busiest frame of a versus run on
// each side beside a bare Box2D world stepping the same bodies, and an endless
// run's frame time and counts at 1, 5 and 20 minutes of game time.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "RunDriver.h"
#include "SceneLogic/CoreScene.h"
#include "SceneLogic/PhysicsScene.h"
#include "data/GlobalData.h"
#include "platform/scene/Engine.h"
#include "support/BenchWorkspace.h"
#include "support/BodyList.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kSeed = 1;
constexpr int kBareSteps = 200;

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

// Seconds of one engine step of the run.
double timedFrame(RunDriver& driver)
{
    driver.beforeStep();
    const auto start = Clock::now();
    pf::Engine::getInstance()->step(RunDriver::kFrame);
    const double seconds = secondsSince(start);
    driver.afterStep();
    return seconds;
}

size_t bodyCount(const RunDriver& driver)
{
    CoreScene* scene = driver.scene();
    return scene != nullptr && scene->getWorld() != nullptr ? static_cast<size_t>(scene->getWorld()->GetBodyCount())
                                                             : 0;
}

void BM_WholeRun(benchmark::State& state, int sceneCode, int stageLevel, float limit)
{
    double peak = 0.0;
    double gameSeconds = 0.0;
    double distance = 0.0;
    int revives = 0;
    int ends = 0;
    for (auto _ : state) {
        BenchWorkspace workspace("run");
        RunDriver driver;
        resetPeakMemory();
        const auto start = Clock::now();
        if (!driver.start({sceneCode, stageLevel, kSeed})) {
            state.SkipWithError("the run did not start");
            break;
        }
        driver.play(limit);
        state.SetIterationTime(secondsSince(start));
        peak = std::max(peak, peakMemoryMiB());
        gameSeconds = driver.gameSeconds();
        distance = GlobalData::getInstance()->getDistance();
        revives = driver.revives();
        ends = driver.stageEnds();
    }
    state.counters["game_s"] = gameSeconds;
    state.counters["distance"] = distance;
    state.counters["revives"] = revives;
    state.counters["ended"] = ends;
    state.counters["peak_MiB"] = peak;
}
// Both end on their own (the clock, the stage length); the limit only guards.
BENCHMARK_CAPTURE(BM_WholeRun, versus_rabbit, 9, 1, 300.0f)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_WholeRun, stage45_rabbit, 7, 45, 900.0f)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Plays a versus run and times the steps of the frames with the most bodies
// (the fastest of them: the moment is the same, the noise is not); the bare
// world is built from the body list of the first such frame, just before its step.
void BM_BusiestFrame(benchmark::State& state, int sceneCode)
{
    size_t mostBodies = 0;
    size_t dynamicBodies = 0;
    double bestGame = std::numeric_limits<double>::infinity();
    BodyList busiest;
    for (auto _ : state) {
        BenchWorkspace workspace("busiest");
        RunDriver driver;
        if (!driver.start({sceneCode, 1, kSeed})) {
            state.SkipWithError("the run did not start");
            break;
        }
        size_t most = 0;
        double fastest = std::numeric_limits<double>::infinity();
        BodyList list;
        while (!driver.ended() && driver.gameSeconds() < 300.0f) {
            const size_t bodies = bodyCount(driver);
            if (bodies < most) {
                driver.frame();
                continue;
            }
            if (bodies > most) {
                most = bodies;
                fastest = std::numeric_limits<double>::infinity();
                list = BodyList::capture(driver.scene()->getWorld());
            }
            fastest = std::min(fastest, timedFrame(driver));
        }
        state.SetIterationTime(fastest);
        if (fastest < bestGame) {
            bestGame = fastest;
            mostBodies = most;
            dynamicBodies = list.dynamicCount();
            busiest = list;
        }
    }
    double bare = std::numeric_limits<double>::infinity();
    for (int i = 0; i < kBareSteps && busiest.size() > 0; ++i) {
        std::unique_ptr<b2World> world = busiest.build();
        const auto start = Clock::now();
        world->Step(RunDriver::kFrame, PhysicsScene::kVelocityIterations, PhysicsScene::kPositionIterations);
        bare = std::min(bare, secondsSince(start));
    }
    state.counters["bodies"] = static_cast<double>(mostBodies);
    state.counters["dynamic"] = static_cast<double>(dynamicBodies);
    state.counters["game_us"] = bestGame * 1e6;
    state.counters["bare_us"] = bare * 1e6;
    state.counters["ratio"] = bare > 0.0 ? bestGame / bare : 0.0;
}
BENCHMARK_CAPTURE(BM_BusiestFrame, versus_wolf, 10)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_BusiestFrame, versus_rabbit, 9)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3);

// An endless run to 20 minutes; at each mark the median step of the 30 s before
// it, and the counts at the mark.
void BM_EndlessGrowth(benchmark::State& state, int sceneCode)
{
    const int marks[] = {1, 5, 20};
    constexpr float kWindow = 30.0f;
    for (auto _ : state) {
        BenchWorkspace workspace("growth");
        RunDriver driver;
        const auto start = Clock::now();
        if (!driver.start({sceneCode, 1, kSeed})) {
            state.SkipWithError("the run did not start");
            break;
        }
        for (int minute : marks) {
            driver.play(static_cast<float>(minute) * 60.0f - kWindow - driver.gameSeconds());
            std::vector<double> steps;
            while (driver.gameSeconds() < static_cast<float>(minute) * 60.0f && !driver.ended())
                steps.push_back(timedFrame(driver));
            if (steps.empty()) {
                state.SkipWithError("the run ended early");
                return;
            }
            std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
            const RunDriver::tagCOUNTS counts = driver.counts();
            const std::string at = "_" + std::to_string(minute);
            state.counters["frame_us" + at] = steps[steps.size() / 2] * 1e6;
            state.counters["bodies" + at] = static_cast<double>(counts.bodies);
            state.counters["nodes" + at] = static_cast<double>(counts.nodes);
            state.counters["listeners" + at] = static_cast<double>(counts.listeners);
            state.counters["timers" + at] = static_cast<double>(counts.timers);
        }
        state.counters["revives"] = driver.revives();
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK_CAPTURE(BM_EndlessGrowth, endless_rabbit, 5)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_EndlessGrowth, endless_wolf, 6)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
