#include "support/RecordingScene.h"

RecordingScene* RecordingScene::create(const std::string& name, HookLog* log)
{
    auto* scene = new RecordingScene();
    scene->init();
    scene->m_label = name;
    scene->m_log = log;
    scene->autorelease();
    return scene;
}

void RecordingScene::onEnter()
{
    m_log->push_back(m_label + ":onEnter");
    Scene::onEnter();
}

void RecordingScene::onEnterTransitionDidFinish()
{
    m_log->push_back(m_label + ":onEnterTransitionDidFinish");
    Scene::onEnterTransitionDidFinish();
}

void RecordingScene::onExitTransitionDidStart()
{
    m_log->push_back(m_label + ":onExitTransitionDidStart");
    Scene::onExitTransitionDidStart();
}

void RecordingScene::onExit()
{
    m_log->push_back(m_label + ":onExit");
    Scene::onExit();
}

void RecordingScene::cleanup()
{
    m_log->push_back(m_label + ":cleanup");
    Scene::cleanup();
}

RecordingScene::~RecordingScene()
{
    m_log->push_back(m_label + ":dtor");
}
