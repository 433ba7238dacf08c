#include "support/RecordingNode.h"

RecordingNode* RecordingNode::create(const std::string& name, HookLog* log)
{
    auto* node = new RecordingNode();
    node->init();
    node->m_label = name;
    node->m_log = log;
    node->autorelease();
    return node;
}

void RecordingNode::onEnter()
{
    m_log->push_back(m_label + ":onEnter");
    Node::onEnter();
}

void RecordingNode::onEnterTransitionDidFinish()
{
    m_log->push_back(m_label + ":onEnterTransitionDidFinish");
    Node::onEnterTransitionDidFinish();
}

void RecordingNode::onExitTransitionDidStart()
{
    m_log->push_back(m_label + ":onExitTransitionDidStart");
    Node::onExitTransitionDidStart();
}

void RecordingNode::onExit()
{
    m_log->push_back(m_label + ":onExit");
    Node::onExit();
}

void RecordingNode::cleanup()
{
    m_log->push_back(m_label + ":cleanup");
    Node::cleanup();
}

void RecordingNode::update(float dt)
{
    m_updates.push_back(dt);
}
