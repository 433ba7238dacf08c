#include "RunDriver.h"

#include <box2d/box2d.h>

#include "SceneLogic/BrakmoorSceneLayer.h"
#include "SceneLogic/CoreScene.h"
#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"

#include "JumpPilot.h"

namespace {

// Every guide step passed: no tutorial holds the run.
constexpr unsigned kAllGuidesPassed = 0xFFFFu;
// Frames the game may take to bring the run's world up.
constexpr int kStartFrames = 30;

BrakmoorSceneLayer* findLayer(pf::Node* node)
{
    if (node == nullptr)
        return nullptr;
    if (auto* layer = dynamic_cast<BrakmoorSceneLayer*>(node))
        return layer;
    for (pf::Node* child : node->getChildren()) {
        if (BrakmoorSceneLayer* layer = findLayer(child))
            return layer;
    }
    return nullptr;
}

size_t countNodes(const pf::Node* node)
{
    size_t n = 1;
    for (const pf::Node* child : node->getChildren())
        n += countNodes(child);
    return n;
}

bool isStageCode(int code)
{
    return code == 7 || code == 8;
}

bool isWolfCode(int code)
{
    return code == 6 || code == 8 || code == 10;
}

int modeOf(int code)
{
    if (isStageCode(code))
        return GlobalData::GAME_MODE_STAGE;
    return code == 9 || code == 10 ? GlobalData::GAME_MODE_VERSUS : GlobalData::GAME_MODE_INFINITY;
}

} // namespace

RunDriver::~RunDriver()
{
    pf::Engine* engine = pf::Engine::peekInstance();
    if (engine == nullptr)
        return;
    engine->getEventDispatcher()->removeListener(m_reviveListener);
    engine->getEventDispatcher()->removeListener(m_endListener);
    // The run leaves the stage as a screen switch makes it (its layer lets go of
    // the hero it published), so a reset after this finds nothing of it.
    if (layer() != nullptr) {
        engine->replaceScene(pf::Scene::create());
        engine->step(0.0f);
    }
}

void RunDriver::listen()
{
    pf::EventDispatcher* events = pf::Engine::getInstance()->getEventDispatcher();
    m_reviveListener = events->addCustomListener(UserEvent::SHOW_REVIVE, [this](pf::EventCustom* event) {
        const auto* show = static_cast<const int*>(event->getUserData());
        if (show != nullptr && *show != 0)
            m_reviveAsked = true;
    });
    m_endListener = events->addCustomListener(UserEvent::STAGE_END, [this](pf::EventCustom*) { ++m_stageEnds; });
}

namespace {
constexpr int kRevivesInStock = 1000;
}

bool RunDriver::start(const tagRUN& run)
{
    GlobalData* data = GlobalData::getInstance();
    data->setWolfPlayer(isWolfCode(run.sceneCode));
    data->setGameMode(modeOf(run.sceneCode));
    GlobalData::setGuideFlags(kAllGuidesPassed);
    // Revives in stock: the pilot takes the offer on every death.
    data->setNumOfRevives(kRevivesInStock);
    if (isStageCode(run.sceneCode)) {
        data->setUnlockedLevel(run.stageLevel);
        data->setStageLevel(run.stageLevel);
    }
    if (modeOf(run.sceneCode) == GlobalData::GAME_MODE_VERSUS)
        VersusData::getInstance()->reset();
    pf::Random::seed(run.seed);
    listen();

    ZorvaneGame::getInstance()->changeScene(run.sceneCode);
    for (int i = 0; i < kStartFrames && (scene() == nullptr || scene()->getWorld() == nullptr); ++i)
        pf::Engine::getInstance()->step(kFrame);
    if (scene() == nullptr || scene()->getWorld() == nullptr)
        return false;
    // Past the start delay; a stage run held behind its condition panel starts
    // as the panel's start button does.
    for (int i = 0; i < 6; ++i)
        pf::Engine::getInstance()->step(kFrame);
    if (isStageCode(run.sceneCode) && GlobalData::anyPauseBitSet(3) && layer()->getConditionPanel() == nullptr) {
        GlobalData::clearPauseBits(3);
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::STAGE_BEGIN);
    }
    return true;
}

void RunDriver::frame()
{
    beforeStep();
    pf::Engine::getInstance()->step(kFrame);
    afterStep();
}

void RunDriver::beforeStep()
{
    // Without a revive panel the offer is taken at once; a shown one is the
    // pilot's to press, and the request is answered by it.
    if (m_reviveAsked && layer() != nullptr && layer()->getRevivePanel() != nullptr) {
        m_reviveAsked = false;
        return;
    }
    if (m_reviveAsked && layer() != nullptr && layer()->getRevivePanel() == nullptr) {
        m_reviveAsked = false;
        ++m_revives;
        pf::Engine::getInstance()->getEventDispatcher()->dispatchCustomEvent(UserEvent::REVIVE);
    }
}

void RunDriver::afterStep()
{
    ++m_frames;
    m_pilot.step();
}

void RunDriver::play(float seconds)
{
    const long long until = m_frames + static_cast<long long>(seconds / kFrame + 0.5f);
    while (m_frames < until && !ended())
        frame();
}

BrakmoorSceneLayer* RunDriver::layer() const
{
    pf::Engine* engine = pf::Engine::peekInstance();
    return engine != nullptr ? findLayer(engine->getRunningScene()) : nullptr;
}

CoreScene* RunDriver::scene() const
{
    BrakmoorSceneLayer* run = layer();
    return run != nullptr ? run->getSceneNode() : nullptr;
}

RunDriver::tagCOUNTS RunDriver::counts() const
{
    tagCOUNTS out;
    pf::Engine* engine = pf::Engine::getInstance();
    if (CoreScene* world = scene(); world != nullptr && world->getWorld() != nullptr)
        out.bodies = static_cast<size_t>(world->getWorld()->GetBodyCount());
    if (pf::Scene* running = engine->getRunningScene())
        out.nodes = countNodes(running);
    out.listeners = engine->getEventDispatcher()->getListenerCount();
    out.timers = engine->getScheduler()->getTimerCount();
    return out;
}
