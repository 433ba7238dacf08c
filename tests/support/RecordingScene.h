// A test scene that appends "name:hook" to a shared list for every lifecycle
// hook and "name:dtor" when it is destroyed.
#pragma once

#include <string>

#include "platform/Scene.h"
#include "support/RecordingNode.h"

class RecordingScene : public pf::Scene {
public:
    static RecordingScene* create(const std::string& name, HookLog* log);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

    // Records "name:dtor" when destroyed, so a test sees a scene's release.
    ~RecordingScene() override;

private:
    RecordingScene() = default;
    std::string m_label;
    HookLog* m_log = nullptr;
};
