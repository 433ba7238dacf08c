// Start-up: from starting the program to the end of the first frame of the logo
// screen, without the JVM and with it (the desktop host's way: the JVM with the
// host activity first, then the launch on a game thread). Each iteration starts
// this program anew as a child that launches the game, steps one frame, reports
// on a pipe and exits at once; the time runs from the spawn to that report, so
// loading the program and its libraries counts too. The data folder is kept
// across launches: the first one (a first start) is a warm-up.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "AppDelegate.h"
#include "ComLogoScene.h"
#include "JavaBridge.h"
#include "platform/scene/Engine.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Scene.h"
#include "support/BenchWorkspace.h"
#include "support/GameTestSupport.h"

extern char** environ;

namespace {

const char* const kChildFlag = "--launch-child";

std::string g_self;

bool logoIsRunning()
{
    pf::Scene* scene = pf::Engine::getInstance()->getRunningScene();
    if (scene == nullptr)
        return false;
    for (pf::Node* child : scene->getChildren()) {
        if (dynamic_cast<ComLogoScene*>(child) != nullptr)
            return true;
    }
    return false;
}

// The child: argv = self --launch-child DATA FD jvm|nojvm. Exit status 0 once the
// logo screen has shown its first frame and the report is written.
int launchChild(char** argv)
{
    const std::string data = argv[2];
    const int fd = std::atoi(argv[3]);
    const bool jvm = std::strcmp(argv[4], "jvm") == 0;
    pf::FileSystem* files = pf::FileSystem::getInstance();
    files->setAssetRoot(ZORVANE_RESOURCES);
    files->setWritablePath(data);
    BenchWorkspace::quietLog();
    if (jvm) {
        JNIEnv* env = nullptr;
        JavaVM* vm = JavaBridge::createJavaVM(ZORVANE_HOST_JAR, {"-Dzorvane.data=" + data, "-Xrs"}, &env);
        if (vm == nullptr || !JavaBridge::registerNatives(env, JavaBridge::kDefaultHostClass))
            return 3;
        JavaBridge::setHostClass(JavaBridge::kDefaultHostClass);
        JavaBridge::setJavaVM(vm);
    }
    int status = 4;
    std::thread game([&] {
        AppDelegate app;
        app.initViewAttributes();
        if (!app.applicationDidFinishLaunching())
            return;
        pf::Engine* engine = pf::Engine::getInstance();
        engine->step(engine->getAnimationInterval());
        if (!logoIsRunning())
            return;
        const char ready = 'R';
        status = ::write(fd, &ready, 1) == 1 ? 0 : 5;
    });
    game.join();
    // No shutdown: the figure ends at the first frame.
    std::fflush(nullptr);
    std::_Exit(status);
}

// Seconds from the spawn to the child's report; negative on failure.
double launchOnce(const std::string& data, bool jvm)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1.0;
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {g_self, kChildFlag, data, fd, jvm ? "jvm" : "nojvm"};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, g_self.c_str(), nullptr, nullptr, argv.data(), environ);
    ::close(fds[1]);
    char ready = 0;
    const bool reported = spawned == 0 && ::read(fds[0], &ready, 1) == 1 && ready == 'R';
    const auto end = std::chrono::steady_clock::now();
    ::close(fds[0]);
    int status = -1;
    if (spawned == 0)
        ::waitpid(pid, &status, 0);
    if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1.0;
    return std::chrono::duration<double>(end - start).count();
}

void BM_Startup(benchmark::State& state, bool jvm)
{
    const std::string root = GameTestSupport::makeTempFolder("bench-startup");
    const std::string data = root + "/";
    if (launchOnce(data, jvm) < 0.0) {
        state.SkipWithError("the launch did not reach the logo screen");
        GameTestSupport::removeFolder(root);
        return;
    }
    double fastest = 0.0;
    for (auto _ : state) {
        const double seconds = launchOnce(data, jvm);
        if (seconds < 0.0) {
            state.SkipWithError("the launch did not reach the logo screen");
            break;
        }
        state.SetIterationTime(seconds);
        fastest = fastest > 0.0 ? std::min(fastest, seconds) : seconds;
    }
    // The fastest launch: the others differ by what the machine did meanwhile.
    state.counters["min_ms"] = fastest * 1e3;
    GameTestSupport::removeFolder(root);
}
BENCHMARK_CAPTURE(BM_Startup, without_jvm, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_Startup, with_jvm, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], kChildFlag) == 0)
        return launchChild(argv);
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    g_self = n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string(argv[0]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
