/*
 * Prepares a whole game environment in dependency order: folders and log sink, view, game data,
 * then a scene stepped once. The teardown resets everything before it deletes the folder.
 */
#include "support/SceneFixture.h"

#include "data/GlobalData.h"
#include "platform/scene/Engine.h"
#include "platform/io/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "support/GameTestSupport.h"

void SceneFixture::SetUp()
{
    const std::string folder = GameTestSupport::makeTempFolder(m_tag);
    // A failure here leaves set-up at once with `m_dir` still empty, which removeFolder() then
    // ignores in the teardown.
    ASSERT_FALSE(folder.empty());
    m_dir = folder + "/";
    pf::FileSystem::getInstance()->setAssetRoot(ZORVANE_RESOURCES);
    pf::FileSystem::getInstance()->setWritablePath(m_dir);
    pf::setLogSink([](pf::LogLevel, const std::string&) {});
    GameTestSupport::useDesignView();
    GlobalData::getInstance();
    m_scene = pf::Scene::create();
    pf::Engine::getInstance()->runWithScene(m_scene);
    frames(1);
}

void SceneFixture::TearDown()
{
    // Comes before the removal because the reset can still write a log file on the way out.
    GameTestSupport::resetAll();
    GameTestSupport::removeFolder(m_dir);
}

void SceneFixture::frames(int count, float dt)
{
    for (int i = 0; i < count; ++i)
        pf::Engine::getInstance()->step(dt);
}
