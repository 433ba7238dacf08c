/*
 * Keeps one entry per target, reachable both through a list, which fixes the stepping order, and
 * through a map for lookup by node. The two must change together, which addAction() and
 * eraseEntry() see to. update() walks copies of the lists, because a step may add or remove
 * actions and targets, and checks the live entry before each step. Pause state lives in a separate
 * set, so a target can be paused without having an entry.
 */
#include "platform/scene/ActionRunner.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/Action.h"
#include "platform/scene/Node.h"

namespace pf {

ActionRunner::~ActionRunner()
{
    removeAll();
}

ActionRunner::Entry* ActionRunner::find(Node* target) const
{
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : it->second.get();
}

void ActionRunner::eraseEntry(Node* target)
{
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end()) {
        return;
    }
    // This copy keeps the entry alive once the map and the list have let go of it.
    std::shared_ptr<Entry> entry = it->second;
    m_byTarget.erase(it);
    // An update pass may still hold this entry in its copy; the flag tells it to stop stepping
    // there.
    entry->removed = true;
    m_entries.erase(std::find(m_entries.begin(), m_entries.end(), entry));
    std::vector<Action*> actions;
    // Actions are released after the entry is unlinked, so code run by their destruction finds the
    // tables consistent.
    actions.swap(entry->actions);
    for (Action* action : actions) {
        action->release();
    }
}

void ActionRunner::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) {
        logError("ActionRunner::addAction: an action and a target are required");
        return;
    }
    // The search covers every target, since an action has room for just one target and one
    // progress.
    for (const auto& entry : m_entries) {
        if (std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end()) {
            logError("ActionRunner::addAction: the action is already running; run a clone()");
            return;
        }
    }
    Entry* entry = find(target);
    if (!entry) {
        auto created = std::make_shared<Entry>();
        created->target = target;
        m_entries.push_back(created);
        m_byTarget[target] = created;
        entry = created.get();
    }
    if (paused) {
        m_pausedTargets.insert(target);
    }
    // Retained and listed before it starts, so startWithTarget() already finds the action
    // registered.
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionRunner::removeAction(Action* action)
{
    if (!action) {
        return;
    }
    for (const auto& entry : m_entries) {
        auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
        if (it != entry->actions.end()) {
            entry->actions.erase(it);
            // Read before eraseEntry(), which changes m_entries and so invalidates the loop's
            // reference; the return below ends the loop for the same reason.
            Node* target = entry->target;
            if (entry->actions.empty()) {
                eraseEntry(target);
            }
            action->release();
            return;
        }
    }
}

void ActionRunner::removeAllActionsFromTarget(Node* target)
{
    eraseEntry(target);
    m_pausedTargets.erase(target);
}

void ActionRunner::removeActionByTag(int tag, Node* target)
{
    if (Action* action = getActionByTag(tag, target)) {
        removeAction(action);
    }
}

Action* ActionRunner::getActionByTag(int tag, Node* target) const
{
    if (const Entry* entry = find(target)) {
        for (Action* action : entry->actions) {
            if (action->getTag() == tag) {
                return action;
            }
        }
    }
    return nullptr;
}

size_t ActionRunner::getNumberOfRunningActionsInTarget(Node* target) const
{
    const Entry* entry = find(target);
    return entry ? entry->actions.size() : 0;
}

void ActionRunner::pauseTarget(Node* target)
{
    if (target) {
        m_pausedTargets.insert(target);
    }
}

void ActionRunner::resumeTarget(Node* target)
{
    m_pausedTargets.erase(target);
}

bool ActionRunner::isTargetPaused(Node* target) const
{
    return m_pausedTargets.count(target) != 0;
}

void ActionRunner::removeAll()
{
    while (!m_entries.empty()) {
        // Each pass removes the front entry, so no iterator has to survive the change.
        eraseEntry(m_entries.front()->target);
    }
    m_pausedTargets.clear();
}

void ActionRunner::update(float dt)
{
    // Entries created during this pass are missing from the copy and wait for the next update.
    const std::vector<std::shared_ptr<Entry>> entries = m_entries;
    for (const auto& entry : entries) {
        if (entry->removed || isTargetPaused(entry->target)) {
            continue;
        }
        Node* target = entry->target;
        // An action may drop the last other reference to its target, which is still needed for the
        // pause test.
        target->retain();
        const std::vector<Action*> actions = entry->actions;
        for (Action* action : actions) {
            if (entry->removed || isTargetPaused(target)) {
                break;
            }
            // An earlier action in this pass may have removed this one and freed it, so the
            // pointer is only compared until it is found in the live list.
            if (std::find(entry->actions.begin(), entry->actions.end(), action) == entry->actions.end()) {
                continue;
            }
            action->retain();
            action->step(dt);
            // An action that removed itself during its step is no longer listed and gets no
            // stop().
            if (action->isDone() &&
                std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end()) {
                action->stop();
                removeAction(action);
            }
            action->release();
        }
        target->release();
    }
}

} // namespace pf
