// The frame driver: the order of one frame, stopping and ending, the
// notification node, and the test reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/actions/Call.h"
#include "platform/base/ReleasePool.h"
#include "platform/scene/Engine.h"
#include "platform/scene/HeadlessBackend.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/View.h"
#include "support/EngineFixture.h"
#include "support/RecordingScene.h"

using pf::Engine;
using pf::Node;

namespace {

// The same length that ViewSizesAndInterval expects the engine to report as its animation interval
// before one is set.
constexpr float kFrame = 1.0f / 30.0f;

class EngineTest : public EngineFixture {
protected:
    HookLog log;
};

// Logs a word when drawn, when updated and when destroyed.
class Probe : public Node {
public:
    // Hands out an autoreleased node, so it dies at the next pool drain unless something such as
    // addChild or setNotificationNode keeps it. The log is borrowed and the destructor writes to
    // it, so the log must outlive the node.
    static Probe* create(const std::string& name, HookLog* log)
    {
        auto* node = new Probe();
        node->init();
        node->m_label = name;
        node->m_log = log;
        node->autorelease();
        return node;
    }
    void draw(pf::RenderBackend&, const pf::AffineTransform&) override { m_log->push_back(m_label + ":draw"); }
    void update(float) override { m_log->push_back(m_label + ":update"); }
    ~Probe() override { m_log->push_back(m_label + ":dtor"); }

private:
    std::string m_label;
    HookLog* m_log = nullptr;
};

} // namespace

TEST_F(EngineTest, OneFrameInOrder)
{
    Engine* engine = Engine::getInstance();
    // The first step brings in a plain scene, so the frame under test contains a real scene
    // replacement and ends with a frame count of 2.
    engine->runWithScene(pf::Scene::create());
    engine->step(kFrame);

    RecordingScene* next = RecordingScene::create("next", &log);
    Probe* probe = Probe::create("scene", &log);
    next->addChild(probe);
    probe->scheduleUpdate();
    // No interval is given, so the timer fires on the next frame. The probe it creates gets no
    // owner besides the pool, which is why its destructor marks the moment the pool is drained.
    probe->schedule(
        [this](float) {
            log.push_back("timer");
            // Dies with the pool at the end of the frame.
            Probe::create("temp", &log);
        },
        "timer");
    probe->runAction(pf::Call::create([this] { log.push_back("action"); }));
    Probe* notification = Probe::create("notification", &log);
    engine->setNotificationNode(notification);
    notification->scheduleUpdate();
    // Only a request: next:onEnter appears in the log after the clear below, so the switch happens
    // inside the step.
    engine->replaceScene(next);
    log.clear();
    engine->step(kFrame);
    // The timer was scheduled before the notification's update and still runs after it, so
    // per-frame updates go ahead of timers whatever order they were set up in. Actions follow the
    // timers, drawing follows the actions, and the pool is drained last.
    EXPECT_EQ(log, (HookLog{"next:onEnter", "next:onEnterTransitionDidFinish", "scene:update", "notification:update",
                            "timer", "action", "scene:draw", "notification:draw", "temp:dtor"}));
    EXPECT_EQ(engine->getTotalFrames(), 2u);
    EXPECT_FLOAT_EQ(engine->getDeltaTime(), kFrame);
    EXPECT_EQ(engine->getHeadlessBackend()->getFrameCount(), 2u);
}

TEST_F(EngineTest, StoppedAnimationAdvancesNothing)
{
    Engine* engine = Engine::getInstance();
    pf::Scene* scene = pf::Scene::create();
    int calls = 0;
    scene->schedule([&calls](float) { ++calls; }, "tick");
    engine->runWithScene(scene);
    engine->step(kFrame);
    // Fixes the baseline: the later check for 1 call means five stopped steps added nothing.
    ASSERT_EQ(calls, 1);

    engine->stopAnimation();
    EXPECT_FALSE(engine->isAnimationRunning());
    // Requested while stopped, so it stays pending. None of the five steps may enter the new
    // scene; the first step after startAnimation does.
    engine->replaceScene(RecordingScene::create("next", &log));
    for (int i = 0; i < 5; ++i) {
        engine->step(kFrame);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine->getRunningScene(), scene);
    EXPECT_EQ(engine->getTotalFrames(), 1u);
    EXPECT_TRUE(log.empty());

    engine->startAnimation();
    engine->step(kFrame);
    // The outgoing scene is a plain one that logs nothing, so only the hooks of the incoming scene
    // show up.
    EXPECT_EQ(log, (HookLog{"next:onEnter", "next:onEnterTransitionDidFinish"}));
    EXPECT_EQ(engine->getTotalFrames(), 2u);
}

// Traced sum: 0.25 + 0 + 0.5 = 0.75, the stopped step of 10 adds nothing, and the last 0.25 gives
// 1.0. These are binary fractions, so the sums carry no rounding error.
TEST_F(EngineTest, GameTimeSumsTheFramesThatAdvanced)
{
    Engine* engine = Engine::getInstance();
    engine->runWithScene(pf::Scene::create());
    EXPECT_EQ(engine->getGameTime(), 0.0);
    engine->step(0.25f);
    engine->step(-1.0f); // counts as 0
    engine->step(0.5f);
    EXPECT_DOUBLE_EQ(engine->getGameTime(), 0.75);
    engine->stopAnimation();
    engine->step(10.0f);
    EXPECT_DOUBLE_EQ(engine->getGameTime(), 0.75);
    engine->startAnimation();
    engine->step(0.25f);
    EXPECT_DOUBLE_EQ(engine->getGameTime(), 1.0);
    // The engine pointer is used again after the reset, which clears the state of the instance and
    // does not replace it.
    Engine::resetForTests();
    EXPECT_EQ(engine->getGameTime(), 0.0);
}

TEST_F(EngineTest, EndTerminatesCleanlyAtTheNextStep)
{
    Engine* engine = Engine::getInstance();
    int hookCalls = 0;
    Engine::addResetHook("engine-test-end", [&hookCalls] { ++hookCalls; });
    engine->runWithScene(RecordingScene::create("bottom", &log));
    engine->step(kFrame);
    // Two scenes are stacked so that one is on stage and the other covered when the engine ends.
    engine->pushScene(RecordingScene::create("top", &log));
    engine->step(kFrame);
    log.clear();

    // end() only marks the request; the engine still counts as running until the next step carries
    // it out.
    engine->end();
    EXPECT_FALSE(engine->isEnded());
    engine->step(kFrame);
    EXPECT_TRUE(engine->isEnded());
    // The top scene is on stage and gets its exit hooks before cleanup. The bottom one already
    // left the stage when it was covered, so it gets cleanup and destruction alone.
    EXPECT_EQ(log, (HookLog{"top:onExitTransitionDidStart", "top:onExit", "top:cleanup", "top:dtor",
                            "bottom:cleanup", "bottom:dtor"}));
    EXPECT_EQ(engine->getRunningScene(), nullptr);
    EXPECT_EQ(engine->getSceneCount(), 0u);
    EXPECT_EQ(hookCalls, 1);
    // Saved and not written as a number, because the check is only that steps after the end leave
    // the count alone.
    const unsigned framesAtEnd = engine->getTotalFrames();
    engine->step(kFrame);
    EXPECT_EQ(engine->getTotalFrames(), framesAtEnd);
    // Takes the place of the hook of that name, whose lambda refers to a local counter that is
    // gone once the test returns.
    Engine::addResetHook("engine-test-end", nullptr);
}

TEST_F(EngineTest, NotificationNodeIsUpdatedAndDrawnAboveTheScene)
{
    Engine* engine = Engine::getInstance();
    pf::Scene* scene = pf::Scene::create();
    scene->addChild(Probe::create("scene", &log));
    engine->runWithScene(scene);
    Probe* notification = Probe::create("notification", &log);
    int ticks = 0;
    notification->schedule([&ticks](float) { ++ticks; }, "tick");
    engine->setNotificationNode(notification);
    // Setting the node puts it on stage at once, with no frame in between.
    EXPECT_TRUE(notification->isRunning());
    engine->step(kFrame);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(log, (HookLog{"scene:draw", "notification:draw"}));

    // Replacing it takes the old one off stage.
    notification->retain();
    // The retain above keeps the node readable after the engine lets go of it. Its timer must be
    // gone too, so the old node is cleaned up and not merely paused.
    engine->setNotificationNode(nullptr);
    EXPECT_FALSE(notification->isRunning());
    EXPECT_FALSE(notification->isScheduled("tick"));
    notification->release();
}

TEST_F(EngineTest, ViewSizesAndInterval)
{
    Engine* engine = Engine::getInstance();
    EXPECT_EQ(engine->getVisibleSize(), pf::Size::ZERO);
    pf::View* view = pf::View::createWithRect("Zorvane", pf::Rect(0, 0, 1920, 1080));
    // 1920/1280 and 1080/720 are both 1.5, so the design area fills the view without borders and
    // the visible origin stays at zero.
    view->setDesignResolutionSize(1280, 720, pf::ResolutionPolicy::SHOW_ALL);
    engine->setView(view);
    EXPECT_EQ(engine->getVisibleSize(), pf::Size(1280, 720));
    EXPECT_EQ(engine->getWinSize(), pf::Size(1280, 720));
    EXPECT_EQ(engine->getVisibleOrigin(), pf::Vec2::ZERO);
    // A new scene takes its content size from the engine, so it has to be created after the view
    // is set.
    EXPECT_EQ(pf::Scene::create()->getContentSize(), pf::Size(1280, 720));
    EXPECT_FLOAT_EQ(engine->getAnimationInterval(), 1.0f / 30.0f);
    engine->setAnimationInterval(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(engine->getAnimationInterval(), 1.0f / 60.0f);
}

TEST_F(EngineTest, ResetForTestsClearsEverything)
{
    Engine* engine = Engine::getInstance();
    int named = 0;
    int replaced = 0;
    Engine::addResetHook("engine-test-reset", [&replaced] { ++replaced; });
    // Same name as the hook above, so it replaces that one: the reset must call this one once and
    // the first not at all.
    Engine::addResetHook("engine-test-reset", [&named] { ++named; });
    engine->setView(pf::View::create("x", pf::Rect(0, 0, 10, 10)));
    engine->runWithScene(RecordingScene::create("s", &log));
    engine->step(kFrame);
    int stray = 0;
    // Targets the address of a local and not a node, so taking the scene down would not remove it;
    // the reset has to clear the scheduler itself.
    engine->getScheduler()->schedule([&stray](float) { ++stray; }, &stray, 0, pf::kRepeatForever, 0, false, "stray");
    // Leaves the engine stopped, so the reset has to switch animation back on.
    engine->stopAnimation();

    Engine::resetForTests();
    EXPECT_EQ(named, 1);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(engine->getRunningScene(), nullptr);
    EXPECT_EQ(engine->getView(), nullptr);
    EXPECT_EQ(engine->getTotalFrames(), 0u);
    EXPECT_TRUE(engine->isAnimationRunning());
    EXPECT_EQ(engine->getScheduler()->getTimerCount(), 0u);
    EXPECT_EQ(pf::ReleasePool::getInstance()->getObjectCount(), 0u);
    EXPECT_EQ(log.back(), "s:dtor");
    // Steps with no scene running, which must work, and shows that the stray timer is really gone
    // and not just uncounted.
    engine->step(kFrame);
    EXPECT_EQ(stray, 0);
    Engine::addResetHook("engine-test-reset", nullptr);
}
