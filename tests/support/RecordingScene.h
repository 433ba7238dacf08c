// A test scene that appends "name:hook" to a shared list for every lifecycle
// hook and "name:dtor" when it is destroyed.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Scene.h"
#include "support/RecordingNode.h"

class RecordingScene : public pf::Scene {
public:
    static RecordingScene* create(const std::string& name, HookLog* log);

    // Runs `edit` once, the next time `hook` ("onEnter", "onExit"…) is called,
    // after logging it and before the base hook.
    void editAt(const std::string& hook, std::function<void()> edit);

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
    std::string m_editHook;
    std::function<void()> m_edit;

    void record(const std::string& hook);
};
