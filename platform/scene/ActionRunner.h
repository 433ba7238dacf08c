// Runs the actions of every node: each frame it steps the running actions of
// unpaused targets in the order they were added, stops and drops the finished
// ones. It holds a reference on each action it runs and on the target while the
// target's actions step (so an action may remove its own target).
#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace pf {

class Action;
class Node;

class ActionRunner {
public:
    ActionRunner() = default;
    ~ActionRunner();
    ActionRunner(const ActionRunner&) = delete;
    ActionRunner& operator=(const ActionRunner&) = delete;

    // Starts `action` on `target` at once (startWithTarget) and steps it from the
    // next update. An action runs on one target at a time: adding one that is
    // already running is refused (logged) — add a clone. `paused` true pauses
    // the target (as pauseTarget); false leaves its pause state as it is.
    void addAction(Action* action, Node* target, bool paused);
    // Drops the action without calling stop() (it may be mid-step).
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    // The first action of the target with that tag.
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, Node* target) const;
    size_t getNumberOfRunningActionsInTarget(Node* target) const;

    // Pause state is per target and outlives its actions until
    // removeAllActionsFromTarget or removeAll.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    // Drops every action and pause state.
    void removeAll();

    // Actions added during the pass start stepping next frame.
    void update(float dt);

private:
    struct Entry {
        Node* target = nullptr;
        std::vector<Action*> actions;
        bool removed = false;
    };
    Entry* find(Node* target) const;
    void eraseEntry(Node* target);

    std::vector<std::shared_ptr<Entry>> m_entries;
    std::unordered_map<Node*, std::shared_ptr<Entry>> m_byTarget;
    std::unordered_set<Node*> m_pausedTargets;
};

} // namespace pf
