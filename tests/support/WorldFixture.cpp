/*
 * Prepares a test's writable folder, random seed, log capture and game data, and cleans up after
 * the test; countEvent's listeners fill the slots that countOf later adds up.
 */
#include "support/WorldFixture.h"

#include "SceneLogic/XWorld.h"
#include "data/GlobalData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/io/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"
#include "support/GameTestSupport.h"

void WorldFixture::SetUp()
{
    const std::string folder = GameTestSupport::makeTempFolder(m_folderName);
    ASSERT_FALSE(folder.empty());
    m_dir = folder + "/";
    pf::FileSystem::getInstance()->setWritablePath(m_dir);
    GameTestSupport::useDesignView();
    pf::Random::seed(1234);
    // Set before GlobalData is asked for below, so warnings from that call are caught too; lines
    // under Warn are dropped.
    pf::setLogSink([this](pf::LogLevel level, const std::string& line) {
        if (level >= pf::LogLevel::Warn)
            m_warnings.push_back(line);
    });
    GlobalData::getInstance();
}

void WorldFixture::TearDown()
{
    XWorld::removeAllBodies();
    GameTestSupport::resetAll();
    pf::Random::resetForTests();
    GameTestSupport::removeFolder(m_dir);
}

pf::Scene* WorldFixture::runScene()
{
    m_scene = pf::Scene::create();
    pf::Engine::getInstance()->runWithScene(m_scene);
    pf::Engine::getInstance()->step(0.0f);
    return m_scene;
}

void WorldFixture::countEvent(const std::string& name)
{
    m_counts.emplace_back(name, 0);
    // The listener keeps the index and not a reference, since a later emplace_back may move the
    // vector's storage.
    const size_t slot = m_counts.size() - 1;
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
        name, [this, slot](pf::EventCustom*) { ++m_counts[slot].second; });
}

int WorldFixture::countOf(const std::string& name) const
{
    // A name registered twice has two slots, and one dispatch counts in both.
    int total = 0;
    for (const auto& entry : m_counts)
    {
        if (entry.first == name)
            total += entry.second;
    }
    return total;
}
