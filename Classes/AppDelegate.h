// The application delegate: the engine's way in. At launch it sets up the view,
// the frame rate and the audio engine, creates the long-lived singletons in
// their fixed order and runs the first scene; background and foreground stop
// and restart the frame loop and set or clear music pause flag 1.
#pragma once

#include "platform/scene/Application.h"

#include <vector>

namespace pf {
class Scene;
}

// The jump tutorial step has been taught in this process; cleared at launch,
// set and read by the run HUD.
extern bool ISTEACH_JUMP;

class AppDelegate : public pf::Application
{
public:
    // One singleton of the launch sequence, made by its first getInstance().
    struct tagLAUNCH_STEP
    {
        const char* name;
        void (*create)();
    };
    // The singletons in the order the launch creates them.
    static const std::vector<tagLAUNCH_STEP>& getLaunchSteps();
    // The bonus run the run layers push: kind 1 the boss run, any other the
    // rainbow run, of the given side. The launch installs it as their maker.
    static pf::Scene* createBonusRun(int kind, bool wolfSide);

    static constexpr float kDesignWidth = 1280.0f;
    static constexpr float kDesignHeight = 720.0f;

    AppDelegate() = default;
    ~AppDelegate() override = default;

    void initViewAttributes() override;
    // Game thread. Always true.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
