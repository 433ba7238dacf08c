// Whole runs of the real game, played headless with a fixed dt and a seed by the
// host's jump pilot: the 180 s versus run and stage 45 (wall and CPU time, the
// factor over real time, peak resident memory); every frame of whole runs
// (versus and 20 minutes of endless on each side, stage 45) beside the game's
// own world step in the same frames; an endless run's frame time and counts at
// 1, 5 and 20 minutes of game time.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "RunDriver.h"
#include "SceneLogic/CoreScene.h"
#include "SceneLogic/PhysicsScene.h"
#include "data/GlobalData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "support/BenchWorkspace.h"
#include "support/SyncCounter.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kSeed = 1;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// CPU seconds of this process so far (every thread).
double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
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

void BM_WholeRun(benchmark::State& state, int sceneCode, int stageLevel, float limit)
{
    double peak = 0.0;
    double gameSeconds = 0.0;
    double distance = 0.0;
    int revives = 0;
    int ends = 0;
    double cpu = std::numeric_limits<double>::infinity();
    for (auto _ : state) {
        BenchWorkspace workspace("run");
        RunDriver driver;
        resetPeakMemory();
        const auto start = Clock::now();
        const double cpuStart = processCpuSeconds();
        if (!driver.start({sceneCode, stageLevel, kSeed})) {
            state.SkipWithError("the run did not start");
            break;
        }
        driver.play(limit);
        state.SetIterationTime(secondsSince(start));
        cpu = std::min(cpu, processCpuSeconds() - cpuStart);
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
    state.counters["cpu_ms"] = cpu * 1e3;
}
// Both end on their own (the clock, the stage length); the limit only guards.
BENCHMARK_CAPTURE(BM_WholeRun, versus_rabbit, 9, 1, 300.0f)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_WholeRun, stage45_rabbit, 7, 45, 900.0f)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Every frame of a whole run, timed: the whole engine step and, inside it, the
// game's own world step (through the physics scene's step hook). The run is
// played kRepeats times with the same seed; the frames line up, so each frame's
// minimum over the runs is its noise floor. The distribution of those minima
// (p50, p99, p99.9, max) and the median world step of the same frames; what the
// heaviest frames did besides (a durable save on the game thread, a new world,
// a scene switch). The run's end counts: a second of the panel after it, and
// the switch away from the run (where its layer saves on the way out).
constexpr int kRepeats = 3;
constexpr int kFramesAfterEnd = 30;

enum FrameCause : unsigned { kSave = 1u, kWorldRebuild = 2u, kSceneSwitch = 4u };

struct FrameRecord
{
    double frame = 0.0; // seconds
    double step = 0.0;  // seconds of world steps inside the frame
    unsigned causes = 0;
};

// Times frames of one run on this (the game) thread: the step hook goes on the
// current world before each frame; its syncs are counted whoever makes them.
class FrameTimer
{
public:
    FrameTimer() { SyncCounter::watchThisThread(); }

    // One engine step of dt, the driver's before and after calls around it when given.
    FrameRecord frame(RunDriver* driver, float dt)
    {
        PhysicsScene* before = physics(driver);
        const pf::Scene* running = pf::Engine::getInstance()->getRunningScene();
        // The hook shares the clock: a world that outlives the frame may still call it.
        if (before != nullptr)
            before->setStepHook([clock = m_clock](bool stepped) { clock->onStep(stepped); });
        if (driver != nullptr)
            driver->beforeStep();
        m_clock->seconds = 0.0;
        const long syncs = SyncCounter::count();
        const auto start = Clock::now();
        pf::Engine::getInstance()->step(dt);
        FrameRecord record;
        record.frame = secondsSince(start);
        if (driver != nullptr)
            driver->afterStep();
        record.step = m_clock->seconds;
        PhysicsScene* after = physics(driver);
        if (after != nullptr)
            after->setStepHook(nullptr);
        record.causes = (SyncCounter::count() != syncs ? kSave : 0u)
            | (after != before && after != nullptr ? kWorldRebuild : 0u)
            | (pf::Engine::getInstance()->getRunningScene() != running ? kSceneSwitch : 0u);
        return record;
    }

private:
    static PhysicsScene* physics(const RunDriver* driver)
    {
        CoreScene* scene = driver != nullptr ? driver->scene() : nullptr;
        return scene != nullptr ? scene->getPhysicsScene() : nullptr;
    }

    struct StepClock
    {
        Clock::time_point start;
        double seconds = 0.0;

        void onStep(bool stepped)
        {
            if (!stepped)
                start = Clock::now();
            else
                seconds += secondsSince(start);
        }
    };

    std::shared_ptr<StepClock> m_clock = std::make_shared<StepClock>();
};

// The frames of one whole run, from its world's first step to the switch away.
std::vector<FrameRecord> timedRun(const RunDriver::tagRUN& run, float limit, double& cpuSeconds)
{
    BenchWorkspace workspace("frames");
    std::vector<FrameRecord> frames;
    frames.reserve(static_cast<size_t>(limit / RunDriver::kFrame) + kFramesAfterEnd + 1);
    const double cpuStart = processCpuSeconds();
    {
        RunDriver driver;
        FrameTimer timer;
        if (!driver.start(run))
            return frames;
        while (!driver.ended() && driver.gameSeconds() < limit)
            frames.push_back(timer.frame(&driver, RunDriver::kFrame));
        for (int i = 0; i < kFramesAfterEnd; ++i)
            frames.push_back(timer.frame(&driver, RunDriver::kFrame));
        pf::Engine::getInstance()->replaceScene(pf::Scene::create());
        frames.push_back(timer.frame(nullptr, 0.0f));
    }
    cpuSeconds = processCpuSeconds() - cpuStart;
    return frames;
}

// The value at quantile q (0..1) of the sorted values, by nearest rank.
double quantile(const std::vector<double>& sorted, double q)
{
    if (sorted.empty())
        return 0.0;
    const size_t rank = static_cast<size_t>(std::ceil(q * static_cast<double>(sorted.size())));
    return sorted[std::min(sorted.size() - 1, rank > 0 ? rank - 1 : 0)];
}

void BM_Frames(benchmark::State& state, int sceneCode, int stageLevel, float limit)
{
    std::vector<FrameRecord> floor; // per frame: the minima over the runs
    double rawMax = 0.0;
    double cpu = std::numeric_limits<double>::infinity();
    for (auto _ : state) {
        for (int r = 0; r < kRepeats; ++r) {
            double cpuSeconds = 0.0;
            std::vector<FrameRecord> frames = timedRun({sceneCode, stageLevel, kSeed}, limit, cpuSeconds);
            if (frames.size() < 2) {
                state.SkipWithError("the run did not start");
                return;
            }
            cpu = std::min(cpu, cpuSeconds);
            for (const FrameRecord& f : frames)
                rawMax = std::max(rawMax, f.frame);
            if (floor.empty()) {
                floor = std::move(frames);
                continue;
            }
            // The last frame is the switch away: it pairs with the other runs' last.
            const FrameRecord exit = frames.back();
            FrameRecord kept = floor.back();
            const size_t common = std::min(floor.size(), frames.size()) - 1;
            floor.resize(common);
            for (size_t i = 0; i < common; ++i) {
                floor[i].frame = std::min(floor[i].frame, frames[i].frame);
                floor[i].step = std::min(floor[i].step, frames[i].step);
                floor[i].causes |= frames[i].causes;
            }
            kept.frame = std::min(kept.frame, exit.frame);
            kept.step = std::min(kept.step, exit.step);
            kept.causes |= exit.causes;
            floor.push_back(kept);
        }
        double total = 0.0;
        for (const FrameRecord& f : floor)
            total += f.frame;
        state.SetIterationTime(total);
    }
    std::vector<double> frameTimes;
    std::vector<double> stepTimes;
    for (const FrameRecord& f : floor) {
        frameTimes.push_back(f.frame);
        if (f.step > 0.0)
            stepTimes.push_back(f.step);
    }
    std::sort(frameTimes.begin(), frameTimes.end());
    std::sort(stepTimes.begin(), stepTimes.end());
    // The heaviest frames: those at or above p99.9 (at least the heaviest one).
    const double p999 = quantile(frameTimes, 0.999);
    const auto heaviest = std::max_element(floor.begin(), floor.end(),
                                           [](const FrameRecord& a, const FrameRecord& b) { return a.frame < b.frame; });
    int top = 0, saves = 0, rebuilds = 0, switches = 0, unexplained = 0;
    for (const FrameRecord& f : floor) {
        if (f.frame < p999)
            continue;
        ++top;
        saves += (f.causes & kSave) ? 1 : 0;
        rebuilds += (f.causes & kWorldRebuild) ? 1 : 0;
        switches += (f.causes & kSceneSwitch) ? 1 : 0;
        unexplained += f.causes == 0 ? 1 : 0;
    }
    state.counters["frames"] = static_cast<double>(floor.size());
    state.counters["p50_us"] = quantile(frameTimes, 0.5) * 1e6;
    state.counters["p99_us"] = quantile(frameTimes, 0.99) * 1e6;
    state.counters["p999_us"] = p999 * 1e6;
    state.counters["max_us"] = heaviest->frame * 1e6;
    state.counters["max_cause"] = static_cast<double>(heaviest->causes);
    state.counters["max_raw_us"] = rawMax * 1e6;
    state.counters["step_p50_us"] = quantile(stepTimes, 0.5) * 1e6;
    state.counters["top_frames"] = top;
    state.counters["top_saves"] = saves;
    state.counters["top_rebuilds"] = rebuilds;
    state.counters["top_switches"] = switches;
    state.counters["top_other"] = unexplained;
    state.counters["cpu_ms"] = cpu * 1e3;
}
BENCHMARK_CAPTURE(BM_Frames, versus_rabbit, 9, 1, 300.0f)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Frames, versus_wolf, 10, 1, 300.0f)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Frames, endless_rabbit, 5, 1, 1200.0f)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Frames, endless_wolf, 6, 1, 1200.0f)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Frames, stage45_rabbit, 7, 45, 900.0f)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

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
