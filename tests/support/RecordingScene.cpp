/*
 * Works as the recording node does, with each hook logged and a pending edit run before the base
 * scene acts, and adds an entry at destruction so that the scene's lifetime shows in the same
 * ordered list.
 */
#include "support/RecordingScene.h"

RecordingScene* RecordingScene::create(const std::string& name, HookLog* log)
{
    auto* scene = new RecordingScene();
    scene->init();
    scene->m_label = name;
    // Set before the scene is handed out, since the hooks and the destructor use the list without
    // a null check.
    scene->m_log = log;
    scene->autorelease();
    return scene;
}

void RecordingScene::onEnter()
{
    record("onEnter");
    Scene::onEnter();
}

void RecordingScene::onEnterTransitionDidFinish()
{
    record("onEnterTransitionDidFinish");
    Scene::onEnterTransitionDidFinish();
}

void RecordingScene::onExitTransitionDidStart()
{
    record("onExitTransitionDidStart");
    Scene::onExitTransitionDidStart();
}

void RecordingScene::onExit()
{
    record("onExit");
    Scene::onExit();
}

void RecordingScene::cleanup()
{
    record("cleanup");
    Scene::cleanup();
}

RecordingScene::~RecordingScene()
{
    // The list must outlive the scene, also when the last reference is dropped only during an
    // engine reset.
    m_log->push_back(m_label + ":dtor");
}

void RecordingScene::editAt(const std::string& hook, std::function<void()> edit)
{
    // Replaces an edit that has not run yet.
    m_editHook = hook;
    m_edit = std::move(edit);
}

void RecordingScene::record(const std::string& hook)
{
    m_log->push_back(m_label + ":" + hook);
    if (m_edit && hook == m_editHook) {
        std::function<void()> edit = std::move(m_edit);
        // A moved-from function has no specified content, so it is cleared by hand to keep the
        // edit from running twice.
        m_edit = nullptr;
        edit();
    }
}
