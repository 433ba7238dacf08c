// The scheduler: how often and with which dt callbacks fire, and the changes a
// callback may make to the scheduler and to its own target.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/ReleasePool.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "support/EngineFixture.h"

using pf::Engine;
using pf::Scheduler;

namespace {

// Thirty of these steps make about one second, which the expected counts below rely on: an
// interval of 0.05 s gives 1 / 0.05 = 20 calls in 30 frames.
constexpr float kFrame = 1.0f / 30.0f;

// Drives a scheduler by hand, one update per frame, so time passes only when a test steps it. The
// targets are plain ints because the tests use just their addresses, to tell one target from
// another.
class SchedulerTest : public EngineFixture {
protected:
    // Each pass of the loop is a separate update. Passing one long dt instead is a different
    // situation, in which a timer may owe several calls within a single update.
    void stepAll(int frames, float dt = kFrame)
    {
        for (int i = 0; i < frames; ++i) {
            scheduler.update(dt);
        }
    }

    // This belongs to the fixture and is distinct from engine->getScheduler(). Schedules made
    // through a node's own methods land in the engine's scheduler and need engine->step() to run.
    Scheduler scheduler;
    int targetA = 0;
    int targetB = 0;
};

// Records the dt of every call and the frame it came in.
struct Calls {
    std::vector<float> dts;
    std::vector<int> frames;
    // The test that needs frame numbers sets this before each update; Calls does not advance it by
    // itself.
    int frame = 0;
    // The 0.0f start value makes the sum a float. An int 0 would cut off the fraction after every
    // addition.
    float total() const { return std::accumulate(dts.begin(), dts.end(), 0.0f); }
};

} // namespace

TEST_F(SchedulerTest, FiresTheRightNumberOfTimesOverSteppedTime)
{
    // With no delay, a timer waits one interval before its first call, so 1 s gives no call after
    // 29 frames and one after 30. The repeat value counts the calls after the first: 2 gives three
    // calls. With a delay, the first call comes at its end: 0.5 s, then 0.6, 0.7, 0.8 and 0.9 make
    // five. A single 0.35 s frame owes three calls of 0.1 s, and the repeat limit also caps such a
    // burst.
    const struct Case {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        float dt;
        int frames;
        size_t expected;
    } cases[] = {
        {"every frame", 0.0f, pf::kRepeatForever, 0.0f, kFrame, 30, 30},
        {"0.05 s, forever, at 30 fps", 0.05f, pf::kRepeatForever, 0.0f, kFrame, 30, 20},
        {"0.1 s, forever", 0.1f, pf::kRepeatForever, 0.0f, kFrame, 30, 10},
        {"1 s, forever, over 1 s", 1.0f, pf::kRepeatForever, 0.0f, kFrame, 30, 1},
        {"1 s, forever, just short of 1 s", 1.0f, pf::kRepeatForever, 0.0f, kFrame, 29, 0},
        {"repeat 2 means three calls", 0.05f, 2, 0.0f, kFrame, 30, 3},
        {"once after a delay", 0.0f, 0, 0.5f, kFrame, 30, 1},
        {"delay then interval, repeat 4", 0.1f, 4, 0.5f, kFrame, 30, 5},
        {"delay longer than the run", 0.1f, pf::kRepeatForever, 2.0f, kFrame, 30, 0},
        {"a long frame catches up", 0.1f, pf::kRepeatForever, 0.0f, 0.35f, 1, 3},
        {"a long frame catches up to the repeat limit", 0.1f, 1, 0.0f, 1.0f, 1, 2},
    };
    for (const Case& c : cases) {
        // The rows share the same assertion, so the trace is what tells which row failed.
        SCOPED_TRACE(c.name);
        Calls calls;
        scheduler.schedule([&calls](float dt) { calls.dts.push_back(dt); }, &targetA, c.interval, c.repeat,
                           c.delay, false, "timer");
        stepAll(c.frames, c.dt);
        EXPECT_EQ(calls.dts.size(), c.expected);
        // The callback holds a reference to this iteration's calls. A row with endless repeats
        // would otherwise leave a timer that outlives the object it writes to.
        scheduler.unscheduleAll();
    }
}

TEST_F(SchedulerTest, DtIsTheTimeSinceThePreviousCall)
{
    // The times after frames 1 to 6 are about 0.033, 0.067, 0.100, 0.133, 0.167 and 0.200 s, and
    // the calls fall due at 0.05, 0.10, 0.15 and 0.20 s. They therefore fire in frames 2, 3, 5 and
    // 6. The overshoot of frame 2 has to be carried over: counting afresh from there would put the
    // second call in frame 4 instead of 3.
    Calls calls;
    scheduler.schedule(
        [&calls](float dt) {
            calls.dts.push_back(dt);
            calls.frames.push_back(calls.frame);
        },
        &targetA, 0.05f, pf::kRepeatForever, 0.0f, false, "tick");
    // The loop counts in calls.frame itself, so the callback can read the number of the frame it
    // runs in.
    for (calls.frame = 1; calls.frame <= 6; ++calls.frame) {
        scheduler.update(kFrame);
    }
    EXPECT_EQ(calls.frames, (std::vector<int>{2, 3, 5, 6}));
    // An assertion that stops the test, because the lines after it index into dts.
    ASSERT_EQ(calls.dts.size(), 4u);
    EXPECT_NEAR(calls.dts[0], 2 * kFrame, 1e-6f);
    EXPECT_NEAR(calls.dts[1], kFrame, 1e-6f);
    // No time is lost between calls: the four dts of 2, 1, 2 and 1 frames add up to the six frames
    // stepped.
    EXPECT_NEAR(calls.total(), 6 * kFrame, 1e-5f);
}

TEST_F(SchedulerTest, OnceGetsTheTimeSinceItWasScheduled)
{
    // Starts at a value no elapsed time can have, so a callback that did not run fails the
    // comparison.
    float got = -1.0f;
    scheduler.schedule([&got](float dt) { got = dt; }, &targetA, 0.0f, 0, 0.1f, false, "once");
    // The 0.1 s delay is over after three frames. The two further frames would overwrite the
    // result with another dt if the timer fired again.
    stepAll(5);
    EXPECT_NEAR(got, 3 * kFrame, 1e-6f);
    // A timer that has used up its calls removes itself, with no unschedule from the caller.
    EXPECT_FALSE(scheduler.isScheduled("once", &targetA));
}

TEST_F(SchedulerTest, PausedTimeDoesNotCount)
{
    Calls calls;
    scheduler.schedule([&calls](float dt) { calls.dts.push_back(dt); }, &targetA, 0.0f, pf::kRepeatForever, 0.0f,
                       false, "tick");
    stepAll(1);
    scheduler.pauseTarget(&targetA);
    EXPECT_TRUE(scheduler.isTargetPaused(&targetA));
    // Ten paused frames are a third of a second. If that time counted, the next call would receive
    // a dt of eleven frames instead of one.
    stepAll(10);
    EXPECT_EQ(calls.dts.size(), 1u);
    scheduler.resumeTarget(&targetA);
    stepAll(1);
    ASSERT_EQ(calls.dts.size(), 2u);
    EXPECT_FLOAT_EQ(calls.dts[1], kFrame);
}

TEST_F(SchedulerTest, ChangesFromInsideCallbacks)
{
    // In each row the order of the schedule calls matters: a callback scheduled first runs first
    // within the frame, so it can affect one that has yet to have its turn in the same pass. The
    // expected list covers both frames, which shows whether a change took effect at once or a
    // frame later.
    const struct Case {
        const char* name;
        // Given the scheduler and the two targets, schedules the scene of the case.
        std::function<void(Scheduler&, int*, int*, std::vector<std::string>&)> arrange;
        std::vector<std::string> expected;  // calls over two frames
    } cases[] = {
        {"a callback unschedules itself",
         [](Scheduler& s, int* a, int*, std::vector<std::string>& out) {
             // The timer is dropped while its own function is still running. The function uses
             // none of its captures after the unschedule.
             s.schedule([&s, a, &out](float) { out.push_back("self"); s.unschedule("self", a); }, a, 0, pf::kRepeatForever,
                        0, false, "self");
         },
         {"self"}},
        {"a callback unschedules a later one",
         [](Scheduler& s, int* a, int* b, std::vector<std::string>& out) {
             // The second timer is gone before its first turn, so it is missing even from frame
             // one. In frame two the same unschedule finds nothing to remove, which has to be
             // harmless.
             s.schedule([&s, b, &out](float) { out.push_back("first"); s.unschedule("second", b); }, a, 0,
                        pf::kRepeatForever, 0, false, "first");
             s.schedule([&out](float) { out.push_back("second"); }, b, 0, pf::kRepeatForever, 0, false, "second");
         },
         {"first", "first"}},
        {"a callback unschedules all of its target",
         [](Scheduler& s, int* a, int*, std::vector<std::string>& out) {
             // Dropping the whole target also stops its timer "y", which was due later in the same
             // pass.
             s.schedule([&s, a, &out](float) { out.push_back("x"); s.unscheduleAllForTarget(a); }, a, 0,
                        pf::kRepeatForever, 0, false, "x");
             s.schedule([&out](float) { out.push_back("y"); }, a, 0, pf::kRepeatForever, 0, false, "y");
         },
         {"x"}},
        {"a timer added during the pass waits for the next frame",
         [](Scheduler& s, int* a, int* b, std::vector<std::string>& out) {
             s.schedule(
                 [&s, b, &out](float) {
                     out.push_back("adder");
                     // Without this check the second frame would schedule the key again before
                     // "late" had its turn. Frame one gives "adder" alone, frame two "adder" and
                     // then "late".
                     if (!s.isScheduled("late", b)) {
                         s.schedule([&out](float) { out.push_back("late"); }, b, 0, pf::kRepeatForever, 0, false,
                                    "late");
                     }
                 },
                 a, 0, pf::kRepeatForever, 0, false, "adder");
         },
         {"adder", "adder", "late"}},
        {"a once-timer schedules its own key again",
         [](Scheduler& s, int* a, int*, std::vector<std::string>& out) {
             // std::function may copy the closure, and the shared pointer lets every copy see the
             // same count.
             auto count = std::make_shared<int>(0);
             s.schedule(
                 [&s, a, &out, count](float) {
                     out.push_back("once");
                     if (++*count == 1) {
                         // The new timer takes the key of the one that is just making its last
                         // call. Clearing away the finished timer must not take its replacement
                         // along, or "again" would be missing from frame two.
                         s.schedule([&out](float) { out.push_back("again"); }, a, 0, 0, 0, false, "once");
                     }
                 },
                 a, 0, 0, 0, false, "once");
         },
         {"once", "again"}},
        {"a callback pauses a later target",
         [](Scheduler& s, int* a, int* b, std::vector<std::string>& out) {
             // The pause holds from this moment, within the same pass, so the later target gets no
             // call even in the first frame.
             s.schedule([&s, b, &out](float) { out.push_back("pauser"); s.pauseTarget(b); }, a, 0, pf::kRepeatForever,
                        0, false, "pauser");
             s.schedule([&out](float) { out.push_back("paused"); }, b, 0, pf::kRepeatForever, 0, false, "paused");
         },
         {"pauser", "pauser"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> out;
        c.arrange(scheduler, &targetA, &targetB, out);
        stepAll(2);
        EXPECT_EQ(out, c.expected);
        // The callbacks refer to out, which ends with this iteration, so no timer may be carried
        // into the next row.
        scheduler.unscheduleAll();
    }
}

TEST_F(SchedulerTest, SameKeyReplacesTheTimer)
{
    // A timer is identified by key and target together. The second schedule replaces the first on
    // target A, while the same key on target B is a timer of its own, which leaves two.
    std::vector<int> out;
    scheduler.schedule([&out](float) { out.push_back(1); }, &targetA, 0, pf::kRepeatForever, 0, false, "k");
    scheduler.schedule([&out](float) { out.push_back(2); }, &targetA, 0, pf::kRepeatForever, 0, false, "k");
    scheduler.schedule([&out](float) { out.push_back(3); }, &targetB, 0, pf::kRepeatForever, 0, false, "k");
    stepAll(1);
    EXPECT_EQ(out, (std::vector<int>{2, 3}));
    EXPECT_EQ(scheduler.getTimerCount(), 2u);
}

namespace {
// Appends its id to a shared list on each update, so the list shows the order in which nodes were
// updated. It can also take itself off its parent during the update and report its own
// destruction.
class UpdateRecorder : public pf::Node {
public:
    // The returned node is autoreleased, so a caller that keeps it past the next pool drain needs
    // a parent or a retain. The list and the flag are borrowed and must outlive the node.
    static UpdateRecorder* create(int id, std::vector<int>* out, bool* destroyed = nullptr)
    {
        auto* node = new UpdateRecorder();
        node->init();
        node->m_id = id;
        node->m_out = out;
        node->m_destroyed = destroyed;
        node->autorelease();
        return node;
    }
    ~UpdateRecorder() override
    {
        if (m_destroyed) {
            *m_destroyed = true;
        }
    }
    void update(float) override
    {
        m_out->push_back(m_id);
        if (m_removeSelf) {
            removeFromParent();
            // Still alive: the scheduler holds the node through its update.
            ++m_updatesAfterRemoval;
        }
    }
    bool m_removeSelf = false;
    int m_updatesAfterRemoval = 0;

private:
    int m_id = 0;
    std::vector<int>* m_out = nullptr;
    bool* m_destroyed = nullptr;
};
} // namespace

TEST_F(SchedulerTest, UpdatesRunByPriorityThenOrder)
{
    std::vector<int> out;
    std::vector<UpdateRecorder*> nodes;
    // Lower priorities run first, and equal ones in the order they were scheduled: nodes 1 and 4
    // at -5, then 0 and 3 at 0, then 2 at 3.
    const int priorities[] = {0, -5, 3, 0, -5};
    for (int i = 0; i < 5; ++i) {
        UpdateRecorder* node = UpdateRecorder::create(i, &out);
        // Keeps the node valid for the raw pointer in the list, whatever happens to the pool; the
        // release at the end of the test matches it.
        node->retain();
        nodes.push_back(node);
        scheduler.scheduleUpdate(node, priorities[i], false);
    }
    stepAll(1);
    EXPECT_EQ(out, (std::vector<int>{1, 4, 0, 3, 2}));
    // Unschedule, then schedule again.
    out.clear();
    // The first step runs without node 1 and gives 4, 0, 3, 2. Scheduled again at -5, node 1 goes
    // behind node 4, which kept its place, so the second step gives 4, 1, 0, 3, 2.
    scheduler.unscheduleUpdate(nodes[1]);
    stepAll(1);
    scheduler.scheduleUpdate(nodes[1], -5, false);
    stepAll(1);
    EXPECT_EQ(out, (std::vector<int>{4, 0, 3, 2, 4, 1, 0, 3, 2}));
    for (UpdateRecorder* node : nodes) {
        // Comes before the release, so the scheduler has let go of the node by the time its last
        // reference may go.
        scheduler.unscheduleAllForTarget(node);
        node->release();
    }
}

TEST_F(SchedulerTest, ATargetReleasedInItsOwnCallbackIsSafe)
{
    Engine* engine = Engine::getInstance();
    pf::Scene* scene = pf::Scene::create();
    engine->runWithScene(scene);
    engine->step(kFrame);

    // A keyed callback and an update that each remove their own node while the
    // parent holds the last reference: the nodes die inside the scheduler's pass.
    std::vector<int> out;
    bool keyedGone = false;
    bool updaterGone = false;
    UpdateRecorder* keyed = UpdateRecorder::create(1, &out, &keyedGone);
    UpdateRecorder* updater = UpdateRecorder::create(7, &out, &updaterGone);
    updater->m_removeSelf = true;
    scene->addChild(keyed);
    scene->addChild(updater);
    engine->step(kFrame);  // drains the pool
    int calls = 0;
    int tagAfterRemoval = 0;
    keyed->schedule(
        [keyed, &calls, &tagAfterRemoval](float) {
            ++calls;
            keyed->removeFromParent();
            tagAfterRemoval = keyed->getTag();  // still alive until the callback returns
        },
        "bye");
    updater->scheduleUpdate();
    // This is the precondition of the whole test. A reference left in the pool would keep the
    // nodes alive past the callback, and they would die in a later drain instead of inside the
    // pass.
    ASSERT_EQ(pf::ReleasePool::getInstance()->getObjectCount(), 0u);
    engine->step(kFrame);
    EXPECT_TRUE(keyedGone);
    EXPECT_TRUE(updaterGone);
    // No tag was set, so the default is expected. The read goes through the node after its parent
    // has dropped it.
    EXPECT_EQ(tagAfterRemoval, pf::Node::INVALID_TAG);
    // A second frame exposes a schedule that outlived its node: it would raise calls above 1 or
    // add another 7 to the list.
    engine->step(kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(out, (std::vector<int>{7}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(engine->getScheduler()->getTimerCount(), 0u);
}

TEST_F(SchedulerTest, FunctionsFromAnotherThreadRunOnTheNextUpdate)
{
    std::vector<int> out;
    std::thread worker([this, &out] {
        for (int i = 0; i < 3; ++i) {
            // The loop variable is captured by value, since the function runs long after the loop
            // has moved on.
            scheduler.performFunctionInGameThread([&out, i] { out.push_back(i); });
        }
    });
    // Joining first means that the list is not touched by two threads, and that all three
    // functions are queued before the check that none has run yet.
    worker.join();
    EXPECT_TRUE(out.empty());
    stepAll(1);
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2}));
}

// A target's pause state reaches every timer and update it has or gets later,
// until it is resumed or all of the target's schedules are dropped.
TEST_F(SchedulerTest, APauseReachesEveryScheduleOfItsTargetWhenEverMade)
{
    // Each row runs twice: two frames as arranged, then two frames with a resume before each. The
    // first list shows what the pause held back, the second that the timers survived it.
    const struct Case {
        const char* name;
        // Arranges the case on target A.
        std::function<void(Scheduler&, int*, std::vector<std::string>&)> arrange;
        std::vector<std::string> paused;  // calls over two frames after the arrangement
        std::vector<std::string> resumed; // calls of the two frames after resumeTarget(A)
    } cases[] = {
        {"paused before the timer was scheduled",
         [](Scheduler& s, int* a, std::vector<std::string>& out) {
             // The target has no schedule yet, so the pause has to be remembered for the target
             // itself, not just set on existing timers.
             s.pauseTarget(a);
             s.schedule([&out](float) { out.push_back("t"); }, a, 0, pf::kRepeatForever, 0, false, "t");
         },
         {},
         {"t", "t"}},
        {"a paused schedule pauses the target's other timers",
         [](Scheduler& s, int* a, std::vector<std::string>& out) {
             s.schedule([&out](float) { out.push_back("old"); }, a, 0, pf::kRepeatForever, 0, false, "old");
             // The paused argument acts on the whole target, so the "old" timer, which was
             // running, stops as well.
             s.schedule([&out](float) { out.push_back("new"); }, a, 0, pf::kRepeatForever, 0, true, "new");
         },
         {},
         {"old", "new", "old", "new"}},
        {"the same key scheduled again stays paused",
         [](Scheduler& s, int* a, std::vector<std::string>& out) {
             s.schedule([&out](float) { out.push_back("first"); }, a, 0, pf::kRepeatForever, 0, false, "k");
             s.pauseTarget(a);
             s.schedule([&out](float) { out.push_back("second"); }, a, 0, pf::kRepeatForever, 0, false, "k");
         },
         {},
         {"second", "second"}},
        {"dropping all of the target's schedules drops its pause",
         [](Scheduler& s, int* a, std::vector<std::string>& out) {
             s.pauseTarget(a);
             s.unscheduleAllForTarget(a);
             s.schedule([&out](float) { out.push_back("t"); }, a, 0, pf::kRepeatForever, 0, false, "t");
         },
         {"t", "t"},
         {"t", "t"}},
        {"a timer that pauses its target stops catching up",
         [](Scheduler& s, int* a, std::vector<std::string>& out) {
             // With an interval of a quarter frame, four calls are due in one update. The first
             // one pauses the target, and the other three must not follow.
             s.schedule(
                 [&s, a, &out](float) {
                     out.push_back("tick");
                     s.pauseTarget(a);
                 },
                 a, kFrame / 4, pf::kRepeatForever, 0, false, "tick");
         },
         {"tick"},
         {"tick", "tick"}}, // one catch-up per frame again: it pauses itself each time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> out;
        c.arrange(scheduler, &targetA, out);
        stepAll(2);
        EXPECT_EQ(out, c.paused);
        out.clear();
        for (int frame = 0; frame < 2; ++frame) {
            // Resuming before every frame is needed for the row that pauses itself on each call.
            // For the other rows the second resume changes nothing.
            scheduler.resumeTarget(&targetA);
            stepAll(1);
        }
        EXPECT_EQ(out, c.resumed);
        scheduler.unscheduleAll();
    }

    // Updates follow the same state: scheduled while paused, they wait for the resume.
    std::vector<int> updates;
    UpdateRecorder* node = UpdateRecorder::create(7, &updates);
    node->retain();
    scheduler.pauseTarget(node);
    scheduler.scheduleUpdate(node, 0, false);
    stepAll(2);
    EXPECT_TRUE(updates.empty());
    scheduler.resumeTarget(node);
    stepAll(1);
    EXPECT_EQ(updates, std::vector<int>{7});
    // Scheduling the update again changes its priority and, through the last argument, pauses the
    // target, so the list stays at a single 7.
    scheduler.scheduleUpdate(node, 3, true); // a new priority, paused
    stepAll(1);
    EXPECT_EQ(updates, std::vector<int>{7});
    scheduler.unscheduleAllForTarget(node);
    node->release();
}

TEST_F(SchedulerTest, RefusesBadSchedulesAndNestedUpdates)
{
    // One call is expected in all, from the "nested" timer. The null target is refused, and the
    // update made from inside the callback returns without running a pass; otherwise the callback
    // would enter itself again and again.
    int calls = 0;
    scheduler.schedule([&calls](float) { ++calls; }, nullptr, 0, 0, 0, false, "k");
    scheduler.schedule([&calls](float) { ++calls; }, &targetA, 0, 0, 0, false, "");
    scheduler.schedule(
        [this, &calls](float) {
            ++calls;
            scheduler.update(1.0f);
        },
        &targetA, 0, pf::kRepeatForever, 0, false, "nested");
    stepAll(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scheduler.getTimerCount(), 1u);
}
