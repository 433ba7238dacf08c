// Test nodes that append "name:hook" to a shared list for every lifecycle hook,
// so a test can compare the order of hooks with the expected list.
#pragma once

#include <string>
#include <vector>

#include "platform/Node.h"

using HookLog = std::vector<std::string>;

class RecordingNode : public pf::Node {
public:
    static RecordingNode* create(const std::string& name, HookLog* log);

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
    std::vector<float> m_updates;
};
