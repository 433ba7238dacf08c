/*
 * Prepares and clears the shared state that gameplay-world tests run on: a temporary writable
 * folder, the design view, a fixed random seed and a log sink that collects warnings. A test then
 * starts a scene, registers the events it wants counted before causing them, and reads the totals
 * by name. Tear-down empties the body list and resets the game state before it removes the folder.
 */
#include "WorldTestFixture.h"

#include "SceneLogic/XWorld.h"
#include "data/GlobalData.h"
#include "platform/Engine.h"
#include "platform/EventDispatcher.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "support/GameTestSupport.h"

void WorldTest::SetUp()
{
    const std::string folder = GameTestSupport::makeTempFolder("world");
    ASSERT_FALSE(folder.empty());
    m_dir = folder + "/";
    pf::FileSystem::getInstance()->setWritablePath(m_dir);
    GameTestSupport::useDesignView();
    pf::Random::seed(1234);
    pf::setLogSink([this](pf::LogLevel level, const std::string& line) {
        if (level >= pf::LogLevel::Warn)
            m_warnings.push_back(line);
    });
    GlobalData::getInstance();
}

void WorldTest::TearDown()
{
    XWorld::removeAllBodies();
    GameTestSupport::resetAll();
    pf::Random::resetForTests();
    GameTestSupport::removeFolder(m_dir);
}

pf::Scene* WorldTest::runScene()
{
    m_scene = pf::Scene::create();
    pf::Engine::getInstance()->runWithScene(m_scene);
    pf::Engine::getInstance()->step(0.0f);
    return m_scene;
}

void WorldTest::countEvent(const std::string& name)
{
    m_counts.emplace_back(name, 0);
    // The listener keeps an index, not a reference, because a later countEvent() can grow the
    // vector and move its entries.
    const size_t slot = m_counts.size() - 1;
    pf::Engine::getInstance()->getEventDispatcher()->addCustomListener(
        name, [this, slot](pf::EventCustom*) { ++m_counts[slot].second; });
}

int WorldTest::countOf(const std::string& name) const
{
    int total = 0;
    for (const auto& entry : m_counts)
    {
        if (entry.first == name)
            total += entry.second;
    }
    return total;
}
