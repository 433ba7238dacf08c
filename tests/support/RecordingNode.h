// Test nodes that append "name:hook" to a shared list for every lifecycle hook,
// so a test can compare the order of hooks with the expected list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Node.h"

using HookLog = std::vector<std::string>;

class RecordingNode : public pf::Node {
public:
    static RecordingNode* create(const std::string& name, HookLog* log);

    // Runs `edit` once, the next time `hook` ("onEnter", "onExit"…) is called,
    // after logging it and before the base hook.
    void editAt(const std::string& hook, std::function<void()> edit);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;

    // Every update's dt, in order.
    const std::vector<float>& getUpdates() const { return m_updates; }

private:
    RecordingNode() = default;
    std::string m_label;
    HookLog* m_log = nullptr;
    std::string m_editHook;
    std::function<void()> m_edit;

    void record(const std::string& hook);
    std::vector<float> m_updates;
};
