// Two headless runs with the same seed, input script and frame count, the data
// clock pinned, leave byte-identical settings files.
#include "shell/LaunchedGameTest.h"

#include "foundation/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/window/InputScript.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char* const kScript = "# taps, a drag and keys across the run\n"
                            "0.5 tap 640 360\n"
                            "1.0 down 100 200\n"
                            "1.2 move 300 200\n"
                            "1.4 up 300 200\n"
                            "2.0 key up\n"
                            "3.0 key menu\n"
                            "4.0 key back\n";

class SeededRunTest : public LaunchedGameTest
{
protected:
    // Launches the game on its own data folder, steps `frames` frames with the
    // script's input, then exits through the confirmed exit; the settings file's bytes.
    std::vector<char> run(const std::string& name, uint32_t seed, int frames)
    {
        pf::setLogSink([](pf::LogLevel, const std::string&) {}); // each run resets the log
        pf::InputScript script;
        std::string error;
        EXPECT_TRUE(script.parse(kScript, error)) << error;
        launch(seed, m_dir + name + "/");
        pf::Engine* engine = pf::Engine::getInstance();
        const float dt = engine->getAnimationInterval();
        for (int frame = 0; frame < frames; ++frame) {
            script.dispatchDue(double(frame) * dt, *engine->getEventDispatcher());
            engine->step(dt);
        }
        EXPECT_TRUE(script.isFinished());
        const std::string settings = UserSetting::getInstance()->getFilePath();
        EXPECT_TRUE(exitCleanly());

        std::ifstream in(settings, std::ios::binary);
        EXPECT_TRUE(in.good()) << settings;
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        resetGame();
        return bytes;
    }
};

TEST_F(SeededRunTest, TheSameSeedScriptAndFramesGiveTheSameSettingsFile)
{
    const std::vector<char> first = run("first", 1234u, 150);
    const std::vector<char> second = run("second", 1234u, 150);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second) << "the two settings files differ";
}

} // namespace
