// The desktop host: plays the device activity around the game library. Starts
// a JVM in-process with the host activity class, runs the game loop on a game
// thread of its own and, at the --frames/--seconds deadline, ends the game the
// way a confirmed exit does. Frames run as fast as possible up to the deadline
// (or at 30 per second with --realtime or --window); the shutdown always runs at
// that pace. Closing the window ends the game the same way.
#include "AppDelegate.h"
#include "HostDevice.h"
#include "HostOptions.h"
#include "JavaBridge.h"
#include "RunOptions.h"
#include "ZorvaneGame.h"
#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/io/FileWriter.h"
#include "platform/scene/Engine.h"
#include "data/StageConfigData.h"

#include <jni.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

namespace {

// Wall time the exit sequence may take after the deadline before the host gives up.
constexpr auto kExitGrace = std::chrono::seconds(10);

struct Options
{
    long long frames = -1;    // deadline in frames; -1: none
    double seconds = -1.0;    // deadline in game seconds; -1: none
    bool realtime = false;
    bool noJvm = false;
    double diskDelayMs = 0.0; // --disk-delay: a slow disk under the file writer
    std::string resources = ZORVANE_DEFAULT_RESOURCES;
    std::string data;
    tagRUN_OPTIONS run;
    HostOptions host;
};

void printUsage(std::FILE* out)
{
    std::fprintf(out,
                 "usage: zorvane [--frames N | --seconds S] [--realtime] [--resources DIR] [--data DIR] [--no-jvm] [--disk-delay MS]\n"
                 "  --frames N      run N frames (up to 1e15), then exit the game through its shutdown sequence\n"
                 "  --seconds S     run S seconds of game time (up to 1e12), then exit the same way\n"
                 "  --realtime      pace the frames to the wall clock (30 per second)\n"
                 "  --resources DIR asset root (default: %s)\n"
                 "  --data DIR      device storage and writable folder (default: ~/.local/share/zorvane)\n"
                 "  --no-jvm        run without the host activity (every host method missing)\n"
                 "  --disk-delay MS hold each durable file write MS milliseconds (up to 10000) first: a slow disk\n",
                 ZORVANE_DEFAULT_RESOURCES);
    std::fputs(tagRUN_OPTIONS::usage(), out);
    HostOptions::printUsage(out);
}

std::string defaultDataFolder()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/zorvane";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.local/share/zorvane";
    }
    return (std::filesystem::temp_directory_path() / "zorvane").string();
}

// Deadlines beyond these are refused: converted to frames they would not fit.
constexpr double kMaxFrames = 1e15;
constexpr double kMaxSeconds = 1e12;

bool parseNumber(const char* text, double& out, double max)
{
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(out) && out >= 0.0 && out <= max;
}

// Returns 0 to run, otherwise the exit status.
int parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        double number = 0.0;
        if (arg == "--help" || arg == "-h") {
            printUsage(stdout);
            return -1;
        } else if (arg == "--frames" && hasValue && parseNumber(argv[i + 1], number, kMaxFrames)) {
            options.frames = static_cast<long long>(number);
            ++i;
        } else if (arg == "--seconds" && hasValue && parseNumber(argv[i + 1], number, kMaxSeconds)) {
            options.seconds = number;
            ++i;
        } else if (arg == "--resources" && hasValue) {
            options.resources = argv[++i];
        } else if (arg == "--data" && hasValue) {
            options.data = argv[++i];
        } else if (arg == "--realtime") {
            options.realtime = true;
        } else if (arg == "--no-jvm") {
            options.noJvm = true;
        } else if (arg == "--disk-delay" && hasValue && parseNumber(argv[i + 1], number, 10000.0)) {
            options.diskDelayMs = number;
            ++i;
        } else if (const int taken = options.run.parse(argc, argv, i); taken > 0) {
        } else if (const int used = options.host.take(argc, argv, i); used != 0) {
            if (used < 0) {
                printUsage(stderr);
                return 2;
            }
            i += used - 1;
        } else {
            std::fprintf(stderr, "zorvane: bad or incomplete option '%s'\n", arg.c_str());
            printUsage(stderr);
            return 2;
        }
    }
    if (std::string error; !options.host.validate(error)) {
        std::fprintf(stderr, "zorvane: %s\n", error.c_str());
        return 2;
    }
    // The pilot follows the seed too, so that an --autoplay run repeats.
    if (options.host.seeded) {
        options.run.pilot = JumpPilot(options.host.seed);
    }
    if (options.data.empty()) {
        options.data = defaultDataFolder();
    }
    return 0;
}

// Starts the JVM with the host activity and binds the natives. Null on failure.
JavaVM* startJvm(const Options& options)
{
    // -Xrs leaves SIGINT and SIGTERM to the process: Ctrl-C ends the host as usual.
    JNIEnv* env = nullptr;
    JavaVM* vm = JavaBridge::createJavaVM(ZORVANE_HOST_JAR, {"-Dzorvane.data=" + options.data, "-Xrs"}, &env);
    if (vm == nullptr) {
        pf::logError("zorvane: the JVM did not start");
        return nullptr;
    }
    if (!JavaBridge::registerNatives(env, JavaBridge::kDefaultHostClass)) {
        pf::logError("zorvane: the host activity %s is not in %s", JavaBridge::kDefaultHostClass, ZORVANE_HOST_JAR);
        vm->DestroyJavaVM();
        return nullptr;
    }
    JavaBridge::setHostClass(JavaBridge::kDefaultHostClass);
    JavaBridge::setJavaVM(vm);
    return vm;
}

// The game thread: launch, frames, and the exit at the deadline. Returns the exit status.
int runGame(Options& options, HostDevice& device)
{
    pf::logDebug("main: creating the application delegate");
    AppDelegate app;
    app.initViewAttributes();
    if (!app.applicationDidFinishLaunching()) {
        return 1;
    }
    options.run.applyAfterLaunch();
    pf::Engine* engine = pf::Engine::getInstance();
    const float dt = engine->getAnimationInterval();
    long long deadline = options.frames;
    if (options.seconds >= 0.0) {
        const long long bySeconds = static_cast<long long>(std::ceil(options.seconds / dt - 1e-6));
        deadline = deadline < 0 ? bySeconds : std::min(deadline, bySeconds);
    }
    if (std::string error; !device.open(dt, deadline, error)) {
        pf::logError("zorvane: %s", error.c_str());
        return 1;
    }
    const bool realtime = options.realtime || device.hasWindow();

    using Clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt));
    auto nextFrame = Clock::now();
    long long frame = 0;
    bool exiting = false;
    Clock::time_point giveUpAt;
    while (!engine->isEnded()) {
        if (!exiting && ((deadline >= 0 && frame >= deadline) || device.closeRequested())) {
            exiting = true;
            giveUpAt = Clock::now() + kExitGrace;
            if (!realtime) {
                nextFrame = Clock::now();
            }
            pf::logInfo("zorvane: %s after %lld frames; exiting the game",
                        device.closeRequested() ? "window closed" : "deadline", frame);
            ZorvaneGame::exitGame();
            if (options.noJvm) {
                // No activity to show the exit dialog: the host answers it itself.
                ZorvaneGame::postHostCall(new tagDELAY_CALL_ARGS(), ZorvaneGame::kHostCallConfirmExit);
            }
        }
        if (exiting && Clock::now() > giveUpAt) {
            pf::logError("zorvane: the game did not end within %lld s of the exit",
                         static_cast<long long>(kExitGrace.count()));
            return 1;
        }
        device.beforeStep(frame + 1);
        engine->step(dt);
        options.run.afterFrame();
        ++frame;
        device.afterStep(frame);
        // The shutdown runs at wall-clock pace: the activity answers from a thread
        // of its own, and the logout message gets its real 2 s to be answered.
        if (realtime || exiting) {
            nextFrame += frameTime;
            std::this_thread::sleep_until(nextFrame);
        }
    }
    pf::logInfo("zorvane: the game ended after %lld frames", frame);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (const int status = parseOptions(argc, argv, options); status != 0) {
        return status < 0 ? 0 : status;
    }
    pf::setLogLevel(options.host.verbose ? pf::LogLevel::Debug : pf::LogLevel::Info);
    std::error_code ec;
    if (!std::filesystem::is_directory(options.resources, ec)) {
        std::fprintf(stderr, "zorvane: the resources folder %s does not exist\n", options.resources.c_str());
        return 2;
    }
    std::filesystem::create_directories(options.data, ec);
    if (!std::filesystem::is_directory(options.data)) {
        std::fprintf(stderr, "zorvane: the data folder %s cannot be created\n", options.data.c_str());
        return 1;
    }
    pf::FileSystem* files = pf::FileSystem::getInstance();
    files->setAssetRoot(options.resources);
    files->setWritablePath(options.data);
    if (options.diskDelayMs > 0.0) {
        const auto delay = std::chrono::duration<double, std::milli>(options.diskDelayMs);
        pf::FileWriter::getInstance()->setDiskHook([delay](const std::string& path) {
            pf::logInfo("zorvane: slow disk: writing %s", path.c_str());
            std::this_thread::sleep_for(delay);
            return true;
        });
    }

    // The script is read before anything starts, so a bad line ends the host at once.
    HostDevice device(options.host);
    if (std::string error; !device.prepare(error)) {
        std::fprintf(stderr, "zorvane: %s\n", error.c_str());
        return 2;
    }

    JavaVM* vm = nullptr;
    if (!options.noJvm) {
        vm = startJvm(options);
        if (vm == nullptr) {
            return 1;
        }
    }

    int status = 1;
    std::thread game([&] {
        status = runGame(options, device);
        device.close();
    });
    game.join();
    // Whatever way the game ended, what it handed to the file writer reaches the disk.
    pf::FileWriter::getInstance()->stop();
    StageConfigData::releaseCache();

    if (vm != nullptr) {
        JavaBridge::setJavaVM(nullptr);
        vm->DestroyJavaVM();
    }
    return status;
}
