/*
 * Each lifecycle hook passes through record(), which logs it and may run a pending edit, and then
 * goes on to the base class. Tests can thus change the tree in the middle of a hook.
 */
#include "support/RecordingNode.h"

RecordingNode* RecordingNode::create(const std::string& name, HookLog* log)
{
    auto* node = new RecordingNode();
    node->init();
    node->m_label = name;
    // The list is not owned: it must be non-null and outlive the node's last hook.
    node->m_log = log;
    node->autorelease();
    return node;
}

void RecordingNode::onEnter()
{
    record("onEnter");
    Node::onEnter();
}

void RecordingNode::onEnterTransitionDidFinish()
{
    record("onEnterTransitionDidFinish");
    Node::onEnterTransitionDidFinish();
}

void RecordingNode::onExitTransitionDidStart()
{
    record("onExitTransitionDidStart");
    Node::onExitTransitionDidStart();
}

void RecordingNode::onExit()
{
    record("onExit");
    Node::onExit();
}

void RecordingNode::cleanup()
{
    record("cleanup");
    Node::cleanup();
}

// Kept out of the hook log, so frames do not disturb a comparison of hook order.
void RecordingNode::update(float dt)
{
    m_updates.push_back(dt);
}

// Only one edit is pending at a time; a second call replaces the first.
void RecordingNode::editAt(const std::string& hook, std::function<void()> edit)
{
    m_editHook = hook;
    m_edit = std::move(edit);
}

void RecordingNode::record(const std::string& hook)
{
    m_log->push_back(m_label + ":" + hook);
    if (m_edit && hook == m_editHook) {
        // Taken out of the member before it runs, so an edit that triggers the same hook again is
        // not repeated, and one that calls editAt() keeps its new edit.
        std::function<void()> edit = std::move(m_edit);
        m_edit = nullptr;
        edit();
    }
}
