/*
 * Puts a screen layer on stage inside a scene wrapper and drives it with frames and events. The
 * base shell set-up runs first, because the design view and the game data build on it. Both send
 * helpers go through the engine's own dispatcher, so listeners get their events as they would in
 * the running game.
 */
#include "shell/ScreenTest.h"

#include "SceneLayerBase.h"
#include "SceneWrapper.h"
#include "data/GlobalData.h"
#include "foundation/ParamEvent.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/io/Json.h"
#include "support/GameTestSupport.h"

void ScreenTest::SetUp()
{
    ShellTest::SetUp();
    GameTestSupport::useDesignView();
    GlobalData* data = GlobalData::getInstance();
    data->setEnableSound(1);
    data->setEnableMusic(1);
}

SceneWrapper* ScreenTest::wrap(SceneLayerBase* layer)
{
    SceneWrapper* scene = SceneWrapper::create();
    scene->addChild(layer);
    return scene;
}

SceneWrapper* ScreenTest::show(SceneLayerBase* layer)
{
    SceneWrapper* scene = wrap(layer);
    pf::Engine* engine = pf::Engine::getInstance();
    // The first scene has to be run; a later call replaces it, so the scene stack does not grow.
    if (engine->getSceneCount() == 0)
        engine->runWithScene(scene);
    else
        engine->replaceScene(scene);
    engine->step(1.0f / 30.0f);
    return scene;
}

void ScreenTest::frames(int count, float dt)
{
    for (int i = 0; i < count; ++i)
        pf::Engine::getInstance()->step(dt);
}

pf::EventDispatcher* ScreenTest::dispatcher()
{
    return pf::Engine::getInstance()->getEventDispatcher();
}

void ScreenTest::send(const std::string& name, void* userData)
{
    dispatcher()->dispatchCustomEvent(name, userData);
}

void ScreenTest::sendReply(const std::string& name, const std::string& replyText)
{
    // An empty text gives a null root. The event and its tree end with this call, so a listener
    // must copy what it wants to keep.
    pf::Json* root = replyText.empty() ? nullptr : pf::Json::parse(replyText);
    ParamEvent event(name, nullptr, root);
    dispatcher()->dispatchEvent(&event);
    delete root;
}

std::vector<std::string> ScreenTest::playedFiles()
{
    std::vector<std::string> files;
    for (int id : pf::AudioEngine::getAudioIds())
        files.push_back(pf::AudioEngine::getFile(id));
    return files;
}
