// Scene switching through the Engine: the hook order of every kind of switch,
// deferral, and what a covered scene gets.
#include <gtest/gtest.h>

#include <functional>

#include "platform/actions/MoveBy.h"
#include "platform/scene/ActionRunner.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FadeTransition.h"
#include "platform/scene/HeadlessBackend.h"
#include "support/EngineFixture.h"
#include "support/RecordingNode.h"
#include "support/RecordingScene.h"

using pf::Engine;

namespace {

// A one-second fade therefore lasts 30 frames, with its midpoint at frame 15.
constexpr float kFrame = 1.0f / 30.0f;

class SceneSwitchTest : public EngineFixture {
protected:
    // A scene with one recording child, so recursion shows in the log.
    RecordingScene* makeScene(const std::string& name)
    {
        RecordingScene* scene = RecordingScene::create(name, &log);
        scene->addChild(RecordingNode::create(name + ".child", &log));
        return scene;
    }

    // Shared by all the scenes and children of a test, so that their hooks appear in one sequence.
    HookLog log;
};

// One row of the switch table: setup brings the stack to its starting state, act requests the
// switch under test, and expected is the entire log from act onwards, so an extra hook fails the
// row as well.
struct SwitchCase {
    const char* name;
    // Runs before the log is cleared (frames stepped by the setup itself).
    std::function<void(SceneSwitchTest*, std::function<RecordingScene*(const std::string&)>)> setup;
    std::function<void(std::function<RecordingScene*(const std::string&)>)> act;
    // Steps to run after act: one settles a plain switch; a one-second fade takes 30 frames and
    // hands over in the next, so 32 leaves one to spare.
    int frames;
    HookLog expected;
};

// Cleanup is false for a scene that is merely covered by a push, since it will come back. The
// destructor entry is left to the caller, because its place depends on who still holds the scene.
HookLog exitOf(const std::string& s, bool cleanup)
{
    HookLog l = {s + ":onExitTransitionDidStart", s + ".child:onExitTransitionDidStart", s + ":onExit",
                 s + ".child:onExit"};
    if (cleanup) {
        l.push_back(s + ":cleanup");
        l.push_back(s + ".child:cleanup");
    }
    return l;
}

// A covered scene unwound: its cleanup, then its release.
HookLog cleanupOf(const std::string& s)
{
    // There are no exit hooks here, because a covered scene already ran them when it was covered.
    return {s + ":cleanup", s + ".child:cleanup", s + ":dtor"};
}

// Each enter hook goes through the scene and then its child before the next hook starts.
HookLog enterOf(const std::string& s)
{
    return {s + ":onEnter", s + ".child:onEnter", s + ":onEnterTransitionDidFinish",
            s + ".child:onEnterTransitionDidFinish"};
}

// Strings the parts together in the order given, so a row reads as the sequence of departures and
// arrivals.
HookLog join(std::initializer_list<HookLog> parts)
{
    HookLog all;
    for (const HookLog& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

} // namespace

TEST_F(SceneSwitchTest, HookOrderOfEverySwitch)
{
    using Make = std::function<RecordingScene*(const std::string&)>;
    // The step settles the first scene, so that its enter hooks are logged before the log is
    // cleared.
    auto runA = [](SceneSwitchTest*, Make make) {
        Engine::getInstance()->runWithScene(make("A"));
        SceneSwitchTest::steps(1);
    };
    auto runAPushB = [](SceneSwitchTest*, Make make) {
        Engine::getInstance()->runWithScene(make("A"));
        SceneSwitchTest::steps(1);
        // Each request gets its own step; made in the same frame, the two would be settled
        // together and A would not have entered first.
        Engine::getInstance()->pushScene(make("B"));
        SceneSwitchTest::steps(1);
    };
    auto runAPushBPushC = [](SceneSwitchTest*, Make make) {
        Engine::getInstance()->runWithScene(make("A"));
        SceneSwitchTest::steps(1);
        Engine::getInstance()->pushScene(make("B"));
        SceneSwitchTest::steps(1);
        Engine::getInstance()->pushScene(make("C"));
        SceneSwitchTest::steps(1);
    };
    auto nothing = [](SceneSwitchTest*, Make) {};

    // In the plain rows the old scene has left completely before the new one enters, including its
    // destructor if it is dropped. A push leaves A without cleanup or destructor, and a pop lets A
    // enter again.
    const SwitchCase cases[] = {
        {"run first", nothing, [](Make make) { Engine::getInstance()->runWithScene(make("A")); }, 1,
         enterOf("A")},
        {"replace", runA, [](Make make) { Engine::getInstance()->replaceScene(make("B")); }, 1,
         join({exitOf("A", true), {"A:dtor"}, enterOf("B")})},
        {"push", runA, [](Make make) { Engine::getInstance()->pushScene(make("B")); }, 1,
         join({exitOf("A", false), enterOf("B")})},
        {"pop", runAPushB, [](Make) { Engine::getInstance()->popScene(); }, 1,
         join({exitOf("B", true), {"B:dtor"}, enterOf("A")})},
        {"fade push", runA,
         [](Make make) {
             // A keeps its place under the fade, so it exits without cleanup, and B enters only
             // after A has gone.
             Engine::getInstance()->pushScene(pf::FadeTransition::create(1.0f, make("B"), pf::Color3B::BLACK));
         },
         32,
         {"A:onExitTransitionDidStart", "A.child:onExitTransitionDidStart", "A:onExit", "A.child:onExit",
          "B:onEnter", "B.child:onEnter", "B:onEnterTransitionDidFinish", "B.child:onEnterTransitionDidFinish"}},
        {"fade replace", runA,
         [](Make make) {
             // Here A leaves the stack, so its cleanup and destructor come between its exit and
             // B's entry.
             Engine::getInstance()->replaceScene(
                 pf::FadeTransition::create(1.0f, make("B"), pf::Color3B::BLACK));
         },
         32,
         {"A:onExitTransitionDidStart", "A.child:onExitTransitionDidStart", "A:onExit", "A.child:onExit",
          "A:cleanup", "A.child:cleanup", "A:dtor", "B:onEnter", "B.child:onEnter", "B:onEnterTransitionDidFinish",
          "B.child:onEnterTransitionDidFinish"}},
        {"several replaces in one frame: the last wins, the others die unseen", runA,
         [](Make make) {
             // B and C are dropped before they enter, so all they log is their destructors, and
             // those come after D is in.
             Engine::getInstance()->replaceScene(make("B"));
             Engine::getInstance()->replaceScene(make("C"));
             Engine::getInstance()->replaceScene(make("D"));
         },
         1, join({exitOf("A", true), {"A:dtor"}, enterOf("D"), {"B:dtor", "C:dtor"}})},
        {"push then replace in one frame covers the old scene", runA,
         [](Make make) {
             // The push has already covered A when the replace swaps B for C, so A exits without
             // cleanup and stays below.
             Engine::getInstance()->pushScene(make("B"));
             Engine::getInstance()->replaceScene(make("C"));
         },
         1, join({exitOf("A", false), enterOf("C"), {"B:dtor"}})},
        {"replace the stack of one", runA, [](Make make) { Engine::getInstance()->replaceStack(make("B")); }, 1,
         join({exitOf("A", true), {"A:dtor"}, enterOf("B")})},
        {"replace the stack: the covered scene is cleaned after the running one leaves", runAPushB,
         [](Make make) { Engine::getInstance()->replaceStack(make("C")); }, 1,
         join({exitOf("B", true), {"B:dtor"}, cleanupOf("A"), enterOf("C")})},
        {"replace the stack of three: covered scenes top first", runAPushBPushC,
         [](Make make) { Engine::getInstance()->replaceStack(make("D")); }, 1,
         join({exitOf("C", true), {"C:dtor"}, cleanupOf("B"), cleanupOf("A"), enterOf("D")})},
        {"push then replace the stack in one frame: the pushed scene dies unseen", runA,
         [](Make make) {
             // B is on the stack when the stack is unwound, so it is cleaned up although it did
             // not enter; compare the several replaces above, where dropped scenes get no cleanup.
             Engine::getInstance()->pushScene(make("B"));
             Engine::getInstance()->replaceStack(make("C"));
         },
         1, join({exitOf("A", true), {"A:dtor"}, {"B:cleanup", "B.child:cleanup"}, enterOf("C"), {"B:dtor"}})},
        {"replace the stack then push in one frame", runAPushB,
         [](Make make) {
             // C ends up covered by D before it has entered, so it logs nothing at all, while D
             // goes straight on stage.
             Engine::getInstance()->replaceStack(make("C"));
             Engine::getInstance()->pushScene(make("D"));
         },
         1, join({exitOf("B", true), {"B:dtor"}, cleanupOf("A"), enterOf("D")})},
    };

    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Make make = [this](const std::string& n) { return makeScene(n); };
        c.setup(this, make);
        // Drops the hooks of the setup, leaving only what act causes.
        log.clear();
        c.act(make);
        steps(c.frames);
        EXPECT_EQ(log, c.expected);
        // Takes down the scenes still on the stack, which can add hooks to the log, hence the
        // clear after it.
        Engine::resetForTests();
        log.clear();
    }
}

TEST_F(SceneSwitchTest, SwitchWaitsForTheNextFrame)
{
    Engine* engine = Engine::getInstance();
    RecordingScene* a = makeScene("A");
    engine->runWithScene(a);
    // Even the first scene is only queued by the call: there is no running scene until a step.
    EXPECT_EQ(engine->getRunningScene(), nullptr);
    steps(1);
    EXPECT_EQ(engine->getRunningScene(), a);

    RecordingScene* b = makeScene("B");
    log.clear();
    engine->replaceScene(b);
    // The request changes nothing yet: A is still running and no hook has fired.
    EXPECT_EQ(engine->getRunningScene(), a);
    EXPECT_TRUE(log.empty());
    steps(1);
    EXPECT_EQ(engine->getRunningScene(), b);
    EXPECT_EQ(engine->getSceneCount(), 1u);
}

TEST_F(SceneSwitchTest, PushAndPopKeepTheStack)
{
    Engine* engine = Engine::getInstance();
    RecordingScene* a = makeScene("A");
    engine->runWithScene(a);
    steps(1);
    RecordingScene* b = makeScene("B");
    engine->pushScene(b);
    steps(1);
    EXPECT_EQ(engine->getSceneCount(), 2u);
    EXPECT_EQ(engine->getRunningScene(), b);
    // Index 0 is the bottom of the stack; an index past the top gives null.
    EXPECT_EQ(engine->getScene(0), a);
    EXPECT_EQ(engine->getScene(1), b);
    EXPECT_EQ(engine->getScene(2), nullptr);
    engine->popScene();
    steps(1);
    EXPECT_EQ(engine->getSceneCount(), 1u);
    EXPECT_EQ(engine->getRunningScene(), a);
    EXPECT_EQ(engine->getScene(1), nullptr);
    EXPECT_TRUE(a->isRunning());

    log.clear();
    // A pop that would empty the stack is ignored: A keeps running and gets no hooks.
    engine->popScene();  // the last scene stays
    steps(1);
    EXPECT_EQ(engine->getRunningScene(), a);
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneSwitchTest, CoveredSceneGetsNoFramesAndItsActionsWait)
{
    Engine* engine = Engine::getInstance();
    RecordingScene* a = makeScene("A");
    RecordingNode* mover = RecordingNode::create("mover", &log);
    a->addChild(mover);
    mover->scheduleUpdate();
    mover->runAction(pf::MoveBy::create(1.0f, pf::Vec2(30.0f, 0.0f)));
    engine->runWithScene(a);
    // Three frames at one unit each put the mover at 3, with one update per frame, counting the
    // frame in which the scene enters.
    steps(3);
    ASSERT_EQ(mover->getUpdates().size(), 3u);
    const float xBefore = mover->getPositionX();
    EXPECT_FLOAT_EQ(xBefore, 3.0f);

    engine->pushScene(makeScene("B"));
    // Long enough to move the node ten units if it were still running, yet both the update count
    // and the position stay as they were.
    steps(10);
    EXPECT_EQ(mover->getUpdates().size(), 3u);
    EXPECT_FLOAT_EQ(mover->getPositionX(), xBefore);
    EXPECT_FALSE(mover->isRunning());

    engine->popScene();
    steps(1);
    ASSERT_EQ(mover->getUpdates().size(), 4u);
    // The time spent covered does not reach the update.
    EXPECT_FLOAT_EQ(mover->getUpdates().back(), kFrame);
    // One unit past the 3 it had before it was covered.
    EXPECT_FLOAT_EQ(mover->getPositionX(), 4.0f);
}

TEST_F(SceneSwitchTest, FadeSwitchesHooksAtTheMidpointAndDrawsTheColour)
{
    Engine* engine = Engine::getInstance();
    engine->runWithScene(makeScene("A"));
    steps(1);
    log.clear();
    RecordingScene* b = makeScene("B");
    pf::FadeTransition* fade = pf::FadeTransition::create(1.0f, b, pf::Color3B::BLACK);
    // The fade is itself the running scene until it hands over to B.
    engine->pushScene(fade);
    recordDraws();
    // One frame short of the midpoint, A has started to leave but has not exited. The colour's
    // alpha rises from 0 to 1 over the 15 frames of the first half, so it is 14/15 here; the
    // fade's colour is the last primitive drawn.
    steps(14);
    EXPECT_EQ(log, (HookLog{"A:onExitTransitionDidStart", "A.child:onExitTransitionDidStart"}));
    EXPECT_EQ(engine->getRunningScene(), fade);
    const pf::HeadlessBackend* backend = engine->getHeadlessBackend();
    ASSERT_FALSE(backend->getPrimitives().empty());
    EXPECT_NEAR(backend->getPrimitives().back().color.a, 14.0f / 15.0f, 0.01f);
    steps(1);  // 0.5 s: the midpoint, all colour
    // The two entries from before plus A's two onExit and B's two onEnter. B's closing enter hooks
    // wait for the end of the fade.
    EXPECT_EQ(log.size(), 6u);
    EXPECT_TRUE(b->isRunning());
    EXPECT_FLOAT_EQ(backend->getPrimitives().back().color.a, 1.0f);
    steps(15);  // 1 s: the end
    EXPECT_EQ(log.back(), "B.child:onEnterTransitionDidFinish");
    // The fade still draws in its last frame, now fully transparent.
    EXPECT_FLOAT_EQ(backend->getPrimitives().back().color.a, 0.0f);
    steps(1);
    // The hand-over happens one frame after the end. B takes the fade's place on the stack, so the
    // count is 2, A and B, and a single pop returns to A.
    EXPECT_EQ(engine->getRunningScene(), b);
    EXPECT_EQ(engine->getSceneCount(), 2u);
    engine->popScene();
    steps(1);
    EXPECT_EQ(engine->getSceneCount(), 1u);
}

TEST_F(SceneSwitchTest, ReplaceDuringAFadeFinishesItFirst)
{
    struct Case {
        const char* name;
        // A member pointer lets both replace functions go through the same steps.
        void (Engine::*replace)(pf::Scene*);
        HookLog covered;  // what A gets after B left
        // Scenes left at the end: A and C when the top is replaced, C alone when the whole stack
        // is.
        size_t depth;
    };
    const Case cases[] = {
        {"replace the top", &Engine::replaceScene, {}, 2u},
        {"replace the stack", &Engine::replaceStack, cleanupOf("A"), 1u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine* engine = Engine::getInstance();
        engine->runWithScene(makeScene("A"));
        steps(1);
        engine->pushScene(pf::FadeTransition::create(1.0f, makeScene("B"), pf::Color3B::BLACK));
        // Well before the midpoint at frame 15, so A has begun its exit but not finished it, and B
        // has not entered.
        steps(3);
        // Drops A's onExitTransitionDidStart, which is why the expected log begins at onExit.
        log.clear();
        RecordingScene* scene = makeScene("C");
        (engine->*c.replace)(scene);
        // A single step both completes the cut fade and carries out the replace.
        steps(1);
        // A owed its exit hooks to the cut fade; B entered at the cut and leaves at once.
        EXPECT_EQ(log, join({{"A:onExit", "A.child:onExit"}, enterOf("B"), exitOf("B", true), {"B:dtor"}, c.covered,
                             enterOf("C")}));
        EXPECT_EQ(engine->getRunningScene(), scene);
        EXPECT_EQ(engine->getSceneCount(), c.depth);
        Engine::resetForTests();
        log.clear();
    }
}

TEST_F(SceneSwitchTest, ReplaceFromACallbackWaitsForTheNextFrame)
{
    Engine* engine = Engine::getInstance();
    RecordingScene* a = makeScene("A");
    RecordingScene* b = makeScene("B");
    // The engine does not know b until the callback runs, so the test keeps it alive through the
    // first frame.
    b->retain();
    // The delay of 0.01 s is shorter than a frame of about 0.033 s, so the callback fires in the
    // scene's first frame.
    a->scheduleOnce([engine, b](float) { engine->replaceScene(b); }, 0.01f, "go");
    engine->runWithScene(a);
    steps(1);
    // The callback has already asked for b during this step, but a switch requested inside a frame
    // waits for the following one.
    EXPECT_EQ(engine->getRunningScene(), a);
    steps(1);
    EXPECT_EQ(engine->getRunningScene(), b);
    b->release();
}

TEST_F(SceneSwitchTest, ReplaceStackLeavesOneSceneAndNothingToPop)
{
    Engine* engine = Engine::getInstance();
    engine->runWithScene(makeScene("A"));
    steps(1);
    engine->pushScene(makeScene("B"));
    steps(1);
    ASSERT_EQ(engine->getSceneCount(), 2u);
    RecordingScene* c = makeScene("C");
    engine->replaceStack(c);
    // The stack shrinks as soon as the call is made, while the running scene changes only with the
    // step.
    EXPECT_EQ(engine->getSceneCount(), 1u);
    steps(1);
    EXPECT_EQ(engine->getRunningScene(), c);
    EXPECT_EQ(engine->getSceneCount(), 1u);
    log.clear();
    engine->popScene();  // nothing below: refused
    steps(1);
    EXPECT_EQ(engine->getRunningScene(), c);
    EXPECT_TRUE(log.empty());
    // A null scene is ignored, so C keeps running.
    engine->replaceStack(nullptr);
    steps(1);
    EXPECT_EQ(engine->getRunningScene(), c);
}

TEST_F(SceneSwitchTest, EndCleansScenesUnwoundInTheSameFrame)
{
    Engine* engine = Engine::getInstance();
    engine->runWithScene(makeScene("A"));
    steps(1);
    engine->pushScene(makeScene("B"));
    steps(1);
    log.clear();
    engine->replaceStack(makeScene("C"));
    // Requested in the same frame as the replace, so C is dropped before it can enter.
    engine->end();
    steps(1);
    // B leaves as the running scene, with exit hooks and cleanup. A and C were not on stage, so
    // they get cleanup and destruction without exit hooks, and C logs no enter hooks either.
    EXPECT_EQ(log, join({exitOf("B", true), {"B:dtor"}, cleanupOf("A"), cleanupOf("C")}));
    EXPECT_EQ(engine->getSceneCount(), 0u);
}
